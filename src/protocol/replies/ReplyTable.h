// The table of the reply dispatcher and of the failure router: a row for each tag, saying how its replies are read.
// routing/ gives the rows their receivers. A request without a row only writes: its reply and its failure are dropped.
#pragma once

#include "protocol/replies/Readers.h"
#include "protocol/replies/ReplyRow.h"
#include "protocol/wire/FriendEvent.h"

// Each row is a public member whose constructor pushes its own address into rows_, so declaring
// the member is enough for find() to know its tag. Those addresses must not change: rows can't be
// copied, and so neither can the table. Dispatch runs from find() to receive(), which calls the
// row's reader and then onReply, onFailure or neither. Reply<X> accepts only a reader that returns
// Reading<X>, so a mismatch doesn't compile.
class ReplyTable {
    template <class Element>
    using List = std::vector<Element>;
    using File = std::optional<Download>;
    using Book = UserInfo::ReadStoryInfo;
    using Comment = UserInfo::CommentInfo;
    using Invitation = UserInfo::InviteTeacherInfo;
    using Like = UserInfo::UpInfo;
    using Order = UserInfo::OrderInfo;
    using Prize = UserInfo::PrizeInfo;
    using Project = UserInfo::CrowdfundingStrInfo;
    using Prop = UserInfo::PropInfo;
    using Purchase = UserInfo::BuyStoryInfo;
    using Queue = UserInfo::WaitPeopleInfo;
    using Reward = UserInfo::RewardInfo;
    using SignIn = UserInfo::SignInInfo;
    using Story = UserInfo::StoryInfo;
    using Support = UserInfo::CrowdfundingSupportInfo;
    using Tag = UserInfo::StoryTagInfo;
    using User = UserInfo::UserData;
    using Visit = UserInfo::BrowseStoryInfo;

    // Comes first, because each row enters itself here.
    std::vector<ReplyRow*> rows_;

public:
    // A new table has its rows entered but no receivers. A row without them still reads its reply
    // and returns the verdict.
    ReplyTable();
    // rows_ only points at the members below, so nothing is deleted through it.
    ~ReplyTable();

    // In declaration order. The pointers are not to const, so receivers can be set through this
    // list.
    const std::vector<ReplyRow*>& rows() const { return rows_; }
    // Null for a tag without a row.
    ReplyRow* find(std::string_view tag) const;

    // The server itself.
    Reply<std::string> getNetTime{rows_, "getNetTime", Read::text};
    // Here "-1" reaches onReply as plain text; no reply with status 200 runs onFailure.
    Reply<std::string> getVersion{rows_, "getVersion", Read::anyText};
    // Only the exact text Wire::kReachable counts, so some other page that answers with status 200
    // runs onFailure.
    Confirmation checkNet{rows_, "checkNet", Read::isReachable};
    Confirmation checkHotUpdateNet{rows_, "checkHotUpdateNet", Read::isReachable};

    // Users.
    Reply<std::optional<User>> getUserById{rows_, "getUserById", Read::login, "getUserByIdBack"};
    // A reply that is no record is a failure: the screens that wait for the user's own state show the stored one.
    Reply<User> getFriendInfoById{rows_, "getFriendInfoById", Read::awaitedUser};
    // Read like getFriendInfoById; a tag of its own gives the answer its own receivers.
    Reply<User> getOtherInfoByUid{rows_, "getOtherInfoByUid", Read::awaitedUser};
    // Unlike in the two rows above, an unreadable record runs neither receiver here; "-1" still
    // runs onFailure.
    Reply<User> getOnlineStatusByUid{rows_, "getOnlineStatusByUid", Read::encryptedUser};
    // A body that doesn't begin with a number runs onFailure, just as "-1" does.
    Reply<int> getIsSecondNameOnly{rows_, "getIsSecondNameOnly", Read::number};

    // Files.
    Reply<std::string> getWXHead{rows_, "getWXHead", Read::anyText};
    // In the File rows "-1" runs onReply with an empty optional, not onFailure, so a receiver must
    // check for a file before using it.
    Reply<File> getHead{rows_, "getHead", Read::pngFile};
    Reply<std::string> getHeadZip{rows_, "getHeadZip", Read::text};
    Confirmation uploadRecord{rows_, "uploadRecord", Read::isNoRefusal};
    // Kept apart from uploadRecord, so that a voice message doesn't set off that row's receivers.
    Confirmation uploadChatVoice{rows_, "uploadChatVoice", Read::isNoRefusal};
    Reply<File> getRecord{rows_, "getRecord", Read::mp3File};
    Reply<File> getPicture{rows_, "getPicture", Read::pngFile};
    Reply<File> getReadFile{rows_, "getReadFile", Read::txtFile};
    Reply<File> getReadZip{rows_, "getReadZip", Read::txtFile};  // The server names an archive ".txt" too.
    Reply<File> getImageBookCover{rows_, "getImageBookCover", Read::jpgFile};

    // One story.
    Confirmation saveStory{rows_, "saveStory", Read::isNoRefusal};
    Reply<Story> getStoryInfoById{rows_, "getStoryInfoById", Read::record<Story, Read::Failure>};
    Reply<Story> getStoryInfoByIdOther{rows_, "getStoryInfoByIdOther", Read::record<Story, Read::Failure>};
    // Without Read::Failure an unreadable record is dropped in silence, while the two rows above
    // report it.
    Reply<Story> getVideoTutorial{rows_, "getVideoTutorial", Read::record<Story>};
    Confirmation setStoryShow{rows_, "setStoryShow", Read::isNoRefusal};
    Confirmation deleteStoryById{rows_, "deleteStoryById", Read::isNoRefusal};

    // Lists of stories, and the searches.
    Reply<List<Story>> getUserStoryList{rows_, "getUserStoryList", Read::passedStories};
    // A plain list row passes on an empty list for "-1" and for an unreadable body, so its
    // receiver can't tell these from a search without hits.
    Reply<List<Story>> getStoryListByName{rows_, "getStoryListByName", Read::list<Story>};
    Reply<List<User>> getUserListByName{rows_, "getUserListByName", Read::list<User>};
    Reply<List<Story>> getRecommendedDaily{rows_, "getRecommendedDaily", Read::list<Story>};
    // Only "-1" runs onFailure; an unreadable body still arrives as an empty list.
    Reply<List<Story>> getBoutiqueStoryList{rows_, "getBoutiqueStoryList", Read::list<Story, Read::Failure>};
    Reply<List<Story>> getCheckStoryList{rows_, "getCheckStoryList", Read::list<Story>};
    Reply<List<Tag>> getClassifyList{rows_, "getClassifyList", Read::list<Tag>};
    Reply<List<Story>> getClassifySearchList{rows_, "getClassifySearchList", Read::list<Story>};
    // Not filtered, unlike getUserStoryList: stories whose status is not Passed stay in the list.
    Reply<List<Story>> getMyStoryList{rows_, "getMyStoryList", Read::list<Story>};

    // Rankings.
    Reply<RankingPage> nominate{rows_, "nominate", Read::rankingPage, "storyRecommendCallback"};
    // userTop and userTopPos are both tagged with the ranking type, so replies to either arrive at
    // the same row. A refusal comes to onReply as a page of Kind::Refused. The last argument
    // replaces the default log name, which would be "upNumCallback" here.
    Reply<RankingPage> upNum{rows_, "upNum", Read::rankingPage, "storyUpCallback"};
    Reply<RankingPage> updateTime{rows_, "updateTime", Read::rankingPage, "storyUpdateCallback"};
    Reply<RankingPage> reward{rows_, "reward", Read::rankingPage, "storyRewardCallback"};

    // Comments and rewards.
    Confirmation saveComment{rows_, "saveComment", Read::isNoRefusal};
    Confirmation updateComment{rows_, "updateComment", Read::isNoRefusal};
    // With Nothing given twice, "-1" and an unreadable body run neither receiver, yet receive()
    // returns true.
    Reply<List<Comment>> getCommentListByStoryId{rows_, "getCommentListByStoryId",
                                                 Read::list<Comment, Read::Nothing, Read::Nothing>};
    Reply<List<Comment>> getCommentListBySendUid{rows_, "getCommentListBySendUid", Read::list<Comment>};
    Reply<List<Comment>> getCommentListByStoryUid{rows_, "getCommentListByStoryUid", Read::list<Comment>};
    Reply<List<Reward>> getRewardList{rows_, "getRewardList", Read::list<Reward, Read::Nothing, Read::Nothing>};

    // Friends and user events.
    Reply<List<User>> friendList{rows_, "friendList", Read::list<User>, "friendListCallBack"};
    // A refused or unreadable poll looks like one without events.
    Reply<List<FriendEvent>> getFriendEvent{rows_, "getFriendEvent", Read::list<FriendEvent>, "getFriendEventCallBack"};
    Reply<bool> isBlackListUser{rows_, "isBlackListUser", Read::isBlocked};

    // Teachers and their invitations.
    Reply<List<User>> getHallofameList{rows_, "getHallofameList", Read::list<User>};
    // Silent on "-1" and on an unreadable body, where getHallofameList passes on an empty list.
    Reply<List<User>> getPsychologyTeacherList{rows_, "getPsychologyTeacherList",
                                               Read::list<User, Read::Nothing, Read::Nothing>};
    Reply<List<User>> getCommentTeacherList{rows_, "getCommentTeacherList",
                                            Read::list<User, Read::Nothing, Read::Nothing>};
    Confirmation saveInviteTeacherInfo{rows_, "saveInviteTeacherInfo", Read::isNoRefusal};
    Reply<List<Queue>> getWaitPeopleList{rows_, "getWaitPeopleList", Read::list<Queue>};
    Reply<List<Invitation>> getInviteList{rows_, "getInviteList", Read::list<Invitation, Read::Nothing, Read::Nothing>};
    Reply<List<FriendEvent>> getInviteEvent{rows_, "getInviteEvent", Read::list<FriendEvent>};
    Reply<List<Comment>> getExpertCommentList{rows_, "getExpertCommentList",
                                              Read::list<Comment, Read::Nothing, Read::Nothing>};

    // Orders and the shop.
    Reply<List<Order>> getOrderListByUid{rows_, "getOrderListByUid", Read::list<Order>};
    Reply<List<Order>> getOrderListByIncomeUid{rows_, "getOrderListByIncomeUid", Read::list<Order>};
    // Three ways out: a list, even an empty one, runs onReply, "-1" runs onFailure, and an
    // unreadable body runs neither.
    Reply<List<Purchase>> getBuyStoryList{rows_, "getBuyStoryList", Read::list<Purchase, Read::Failure, Read::Nothing>};
    Confirmation fundsTask{rows_, "fundsTask", Read::isNoRefusal};
    Reply<List<Prop>> getGoodsList{rows_, "getGoodsList", Read::list<Prop>};
    // The records are reduced to their ids. "-1" runs onFailure; an unreadable body gives an empty
    // list.
    Reply<List<int>> getShopPropListByUid{rows_, "getShopPropListByUid", Read::shopPropIds};
    Confirmation changeMoney{rows_, "changeMoney", Read::isNoRefusal};

    // Crowdfunding and likes.
    Reply<List<Project>> getAllCrowdList{rows_, "getAllCrowdList", Read::list<Project>};
    Reply<List<Project>> getCrowdListByUid{rows_, "getCrowdListByUid",
                                           Read::list<Project, Read::Failure, Read::Nothing>};
    Confirmation saveCrowd{rows_, "saveCrowd", Read::isNoRefusal};
    Reply<Project> getCrowdStatusById{rows_, "getCrowdStatusById", Read::record<Project>};
    Reply<Project> getCrowdInfoById{rows_, "getCrowdInfoById", Read::record<Project>};
    Reply<List<Support>> getCrowdSupportListBySupportUid{rows_, "getCrowdSupportListBySupportUid",
                                                         Read::list<Support, Read::Failure, Read::Nothing>};
    Confirmation saveUpInfo{rows_, "saveUpInfo", Read::isNoRefusal};
    Reply<List<Like>> getUpListByUpUid{rows_, "getUpListByUpUid", Read::list<Like, Read::Failure, Read::Nothing>};

    // Browse history, sign-in days, books, tips and prizes.
    Reply<List<Visit>> getBrowseStoryList{rows_, "getBrowseStoryList", Read::list<Visit, Read::Failure, Read::Nothing>};
    Confirmation saveSignInInfo{rows_, "saveSignInInfo", Read::isNoRefusal};
    Reply<List<SignIn>> getSignInListByUid{rows_, "getSignInListByUid", Read::list<SignIn>};
    Reply<List<Book>> getReadStoryList{rows_, "getReadStoryList", Read::list<Book>};
    // Both "-1" and an unreadable book run onFailure, so whoever waits for the book gets an answer
    // either way.
    Reply<Book> getReadStoryById{rows_, "getReadStoryById", Read::record<Book, Read::Failure>};
    Reply<List<std::string>> getDailyTipList{rows_, "getDailyTipList", Read::tipTexts};
    Reply<List<Prize>> activityInfo{rows_, "activityInfo", Read::list<Prize>, "activityInfoBack"};
    // Nobody hears of "-1", but a body without numbers still brings onReply an empty list.
    Reply<List<int>> getPrizeHistory{rows_, "getPrizeHistory", Read::prizeIds, "getPrizeHistoryBack"};
};
