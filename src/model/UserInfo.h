// The signed-in user: the account's fields, what it owns, and what holds for one run of the app.
#pragma once

#include <string>
#include <vector>

#include "engine/base/RefCounted.h"
#include "model/Enums.h"
#include "model/GuideId.h"
#include "model/Settings.h"
#include "model/records/Activities.h"
#include "model/records/Catalogue.h"
#include "model/records/Crowdfunding.h"
#include "model/records/Device.h"
#include "model/records/Shop.h"
#include "model/records/Social.h"
#include "model/records/StoryInfo.h"
#include "model/records/StoryRelations.h"
#include "model/records/UserData.h"

class LivePages;
class ShowStoryLayer;
class UploadStoryAddLayer;

class UserInfo : public Record::Account, public Settings {
public:
    using BrowseStoryInfo = Record::BrowseStoryInfo;
    using BuyStoryInfo = Record::BuyStoryInfo;
    using ChatInfo = Record::ChatInfo;
    using ChatNotRead = Record::ChatNotRead;
    using CommentInfo = Record::CommentInfo;
    using CrowdfundingInfo = Record::CrowdfundingInfo;
    using CrowdfundingItemInfo = Record::CrowdfundingItemInfo;
    using CrowdfundingStrInfo = Record::CrowdfundingStrInfo;
    using CrowdfundingSupportInfo = Record::CrowdfundingSupportInfo;
    using DailyTipInfo = Record::DailyTipInfo;
    using FileInfo = Record::FileInfo;
    using FriendReceiveInfo = Record::FriendReceiveInfo;
    using FundsInfo = Record::FundsInfo;
    using Head = Record::Head;
    using InviteTeacherInfo = Record::InviteTeacherInfo;
    using ItemInfo = Record::ItemInfo;
    using OrderInfo = Record::OrderInfo;
    using PinyinInfo = Record::PinyinInfo;
    using PrizeInfo = Record::PrizeInfo;
    using PropInfo = Record::PropInfo;
    using ReadStoryInfo = Record::ReadStoryInfo;
    using RewardInfo = Record::RewardInfo;
    using ShopPropInfo = Record::ShopPropInfo;
    using SignInInfo = Record::SignInInfo;
    using SqliteInfo = Record::SqliteInfo;
    using StoryBgInfo = Record::StoryBgInfo;
    using StoryInfo = Record::StoryInfo;
    using StoryTagInfo = Record::StoryTagInfo;
    using UpInfo = Record::UpInfo;
    using UserData = Record::UserData;
    using WaitPeopleInfo = Record::WaitPeopleInfo;

    static UserInfo* getInstance();
    // The next getInstance starts afresh.
    static void destroyInstance();

    bool isVisitor() const { return loginKind == LoginKind::Visitor; }
    int getMaxRecordDuration() const { return maxRecordDuration; }
    int getMaxStoryPage() const { return maxStoryPage; }
    int getMaxUploadStoryNum() const { return maxUploadStoryNum; }

    bool isShopPropOwn(int shopPropId) const;
    bool isPropOwn(int propId) const;
    bool isItemOwn(int itemId) const;
    bool isStoryBgIdOwn(int storyBgId) const;
    bool isReadStoryOwn(int readId) const;
    bool isHelpOwn(GuideId guide) const;
    bool isPrizeOwn(int prizeId) const;
    bool isItemCharge(int itemId) const;
    bool isStoryBgCharge(int storyBgId) const;
    // Whether the thing that a PropListId stands for is in its list.
    bool isOwned(int propListId) const;
    // Puts the thing that a PropListId stands for into its list, once.
    void addOwned(int propListId);
    // Empties the nine lists below.
    void clearList();

    // Loading a stored account. Defined in storage/.
    void readVisitorUserData();
    void readVisitorUserData(const std::string& visitorName);
    void readWeixinUserData();
    [[nodiscard]] bool readWeixinUserData(const std::string& weixinUid, const std::string& weixinName);

    // The online state and the poll for teacher invitations. Defined in routing/.
    void setOnLine(int online);
    void checkIsInvite();
    void checkIsInviteUpdate(float seconds);
    void cancelInvite();

    std::vector<int> ownedShopProps;
    std::vector<int> ownedProps;
    std::vector<int> ownedItems;
    std::vector<int> ownedStoryBgs;
    std::vector<int> ownedReadStories;
    std::vector<GuideId> seenGuides;
    std::vector<int> ownedPrizes;
    std::vector<int> chargedItems;
    std::vector<int> chargedStoryBgs;

    LoginKind loginKind = LoginKind::WeChat;

    std::vector<StoryInfo> rankNominateList;
    std::vector<StoryInfo> rankUpNumList;
    std::vector<StoryInfo> rankUpdateTimeList;
    std::vector<StoryInfo> rankRewardList;

    bool isVisitorDataLoaded = false;
    bool isFirstLogin = true;                       // The version and the notices are yet to be checked.
    bool isStartGaussDone = false;                  // The hub's blurred picture has been made.
    LoginKind checkNetPurpose = LoginKind::WeChat;  // The login that follows once the server has answered.
    WxShareScene shareScene = WxShareScene::Favourites;
    bool isHeadChanged = false;
    bool isAllHeadLoaded = false;
    bool isShowDailyRecommend = true;
    // The invitation poll's events that have been acted on: one comes again until its acknowledgement has landed.
    std::vector<std::string> handledInviteEvents;
    // The friends' uids, as the last friend list said: only they bring news of their stories.
    std::vector<std::string> friendUids;

    // Each of these screens enters itself here while it lives, so that replies can find it. They are weak, so that
    // none of them outlives its screen: a screen that has been destroyed reads as null.
    Weak<ShowStoryLayer> showStoryLayer;
    Weak<ShowStoryLayer> showStorySetLayer;
    Weak<UploadStoryAddLayer> uploadStoryAddLayer;
    // The story player, from before its pages are built until it is destroyed.
    Weak<LivePages> playingStoryLayer;
};
