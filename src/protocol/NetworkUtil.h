// The app's only client of the story server. A request returns at once. It is tagged with its function's name, and
// its reply or failure comes back on the main thread through the row of that tag in the ReplyTable.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "model/UserInfo.h"
#include "protocol/wire/FriendEvent.h"

class ReplyTable;
struct HttpResponse;

class NetworkUtil {
public:
    using FriendEvent = ::FriendEvent;
    using UserNexus = ::UserNexus;
    using SendProgress = std::function<void(std::int64_t sent, std::int64_t total)>;

    static NetworkUtil* getInstance();
    static void destroyInstance();
    ~NetworkUtil();

    // Hands the reply to its row, and says whether the request was granted: it arrived with status 200 and its row, if
    // it has one, took it for no failure.
    bool onHttpRequestCompleted(const HttpResponse& response);
    // Tells whoever waits for the request with this tag that it has failed.
    void connectFail(std::string_view tag);
    // A failed reachability check. Defined in routing/.
    void connectFail();
    ReplyTable& replies() { return *replies_; }

    // The server itself.
    void getNetTime();
    void getVersion();
    void checkNet();
    void checkHotUpdateNet();

    // Signing in. The pending values are what the latest WeChat result or checkUser brought.
    void wxCallBack(const std::string& uid, const std::string& name, const std::string& headUrl);
    void checkUser(const std::string& uid, const std::string& name);
    const std::string& pendingLoginUid() const { return pendingLoginUid_; }
    const std::string& pendingLoginName() const { return pendingLoginName_; }

    // Users. The four lookups ask the same; they differ in who hears the answer.
    void saveUser(const UserInfo::UserData& record);
    void getUserById(const std::string& uid);
    void getFriendInfoById(const std::string& uid);
    void getOtherInfoByUid(const std::string& uid);
    void getOnlineStatusByUid(const std::string& uid);
    void getIsSecondNameOnly(const std::string& name);

    // Files, by their plain name with its extension.
    void uploadHead(const std::string& fileName, std::string_view bytes, SendProgress onProgress = {});
    void uploadRecord(const std::string& fileName, std::string_view bytes, SendProgress onProgress = {},
                      std::function<void(bool isAccepted)> onDone = {});
    // The same upload, for a chat's voice message, which no upload screen waits for.
    void uploadChatVoice(const std::string& fileName, std::string_view bytes);
    void getHead(const std::string& fileName);
    void getHeadZip();
    void getRecord(const std::string& fileName);
    void getPicture(const std::string& fileName);
    // The text book is stored before `onDone` hears.
    void getReadFile(const std::string& fileId, std::function<void(bool isAccepted)> onDone = {});
    void getReadZip(const std::string& fileId);
    void getImageBookCover(const std::string& fileId);

    // One story. Every change to a story travels as the whole record.
    void saveStory(const UserInfo::StoryInfo& story);
    void getStoryInfoById(const std::string& storyId);
    void getStoryInfoByIdOther(const std::string& storyId);
    void getVideoTutorial();
    void setStoryShow(const std::string& storyId, int isShow);
    void deleteStoryById(const std::string& storyId);

    // Lists of stories, and the searches.
    void getUserStoryList(const std::string& uid);
    void getStoryListByName(const std::string& name);
    void getUserListByName(const std::string& name);
    void getRecommendedDaily();
    void getBoutiqueStoryList(const std::string& mark);
    void getCheckStoryList(const std::string& uid);
    void getClassifyList();
    // `tags` are tag ids joined by commas; `startPos` is the number of stories received so far.
    void getClassifySearchList(const std::string& tags, int startPos);
    void getMyStoryList(const std::string& uid);

    // Rankings. `type` is one of RankType, and these two are tagged with it.
    void userTop(const std::string& type, int startPos);
    void userTopPos(const std::string& type, const std::string& uid);

    // Comments and rewards.
    void saveComment(const UserInfo::CommentInfo& comment);
    void updateComment(const std::string& commentId, int tipoffStatus, const std::string& tipoffDesc);
    void getCommentListByStoryId(const std::string& storyId);
    void getCommentListBySendUid(const std::string& uid);
    void getCommentListByStoryUid(const std::string& uid);
    void saveReward(const UserInfo::RewardInfo& reward);
    // The rewards whose field named `type` holds `data`.
    void getRewardList(const std::string& type, const std::string& data);

    // Friends and user events. An event comes again with every poll until unUserEvent acknowledges it.
    void friendList(const std::string& uid);
    void friendAdd(const UserNexus& nexus);
    void unfriend(const UserNexus& nexus);
    void getFriendEvent(const std::string& uid);
    void userEvent(const FriendEvent& event);
    void unUserEvent(const std::string& msgId);
    void modEvent(const FriendEvent& event);
    // The black list is that of `uid`; `byUid` is the other user.
    void setBlackListUser(const std::string& uid, const std::string& byUid);
    void isBlackListUser(const std::string& uid, const std::string& byUid);

    // Teachers and their invitations.
    void getHallofameList();
    void getPsychologyTeacherList();
    void getCommentTeacherList();
    void saveInviteTeacherInfo(const UserInfo::InviteTeacherInfo& invitation);
    // The invitation that the server has not confirmed yet, if there is one.
    void resendInvitation();
    void getWaitPeopleList();
    void updateWaitCount(const std::string& teacherUid, int count);
    void waitCountAddOne(const std::string& teacherUid);
    void getInviteList(const std::string& teacherUid);
    void updateInviteStatus(const std::string& inviteId, InviteStatus status);
    void getInviteEvent(const std::string& parentUid);
    void getExpertCommentList(const std::string& expertUid);

    // Orders and the shop.
    void saveOrder(const UserInfo::OrderInfo& order);
    void getOrderListByUid(const std::string& uid);
    void getOrderListByIncomeUid(const std::string& uid);
    void saveBuyStoryInfo(const UserInfo::BuyStoryInfo& purchase);
    void getBuyStoryList(const std::string& uid);
    // The cash-out password goes beside the withdrawal, for the server to check; it is stored nowhere.
    void fundsTask(const UserInfo::FundsInfo& withdrawal, const std::string& cashPassword);
    void getGoodsList();
    void saveShopPropId(const std::string& uid, int shopPropId);
    void getShopPropListByUid(const std::string& uid);
    void changeMoney(const std::string& uid, int money);

    // Crowdfunding and likes.
    void getAllCrowdList();
    void getCrowdListByUid(const std::string& uid);
    void saveCrowd(const UserInfo::CrowdfundingStrInfo& project);
    void updateCrowd(const UserInfo::CrowdfundingStrInfo& project);
    void getCrowdStatusById(const std::string& crowdfundingId);
    void getCrowdInfoById(const std::string& crowdfundingId);
    void saveCrowdSupport(const UserInfo::CrowdfundingSupportInfo& support);
    void getCrowdSupportListBySupportUid(const std::string& uid);
    void saveUpInfo(const UserInfo::UpInfo& like);
    void getUpListByUpUid(const std::string& uid);

    // Browse history, sign-in days, books, tips and prizes.
    void saveBrowseStoryInfo(const UserInfo::BrowseStoryInfo& entry);
    void modBrowseStoryTime(const std::string& storyId, const std::string& browseUid, const std::string& browseTime);
    void deleteBrowseStory(const std::string& storyId, const std::string& browseUid);
    void getBrowseStoryList(const std::string& uid);
    void saveSignInInfo(const UserInfo::SignInInfo& day, std::function<void(bool isAccepted)> onDone = {});
    void getSignInListByUid(const std::string& uid);
    void getReadStoryList();
    void getReadStoryById(int readId);
    void getDailyTipList();
    void activityInfo();
    void saveUserPrize(const std::string& uid, int prizeId);
    void getPrizeHistory(const std::string& uid);

    // Grants what a finished WeChat share earns. Defined in routing/.
    void shareReward();

private:
    NetworkUtil();
    // Gives the table's rows their receivers. Defined in routing/.
    void routeReplies();

    std::unique_ptr<ReplyTable> replies_;
    std::string pendingLoginUid_;
    std::string pendingLoginName_;
};
