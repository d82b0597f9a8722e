// How each list from the server is merged into the user database.
#include "model/ListFormats.h"
#include "screens/startup/SynchroDataScene.h"
#include "storage/MySqlite.h"
#include "storage/StoryMerge.h"

namespace {

// Kinds of entry that receiveActivityInfo() passes over, whether or not their id is among the
// user's prizes.
bool isMessage(PrizeType type) {
    return type == PrizeType::Announcement || type == PrizeType::SystemMessage || type == PrizeType::StoryPublished;
}

}  // namespace

// The downloads are added to the total inside the loop and this reply is counted only at the end,
// so the counters cannot meet before the downloads are included.
void SynchroDataScene::receiveStoryInfo(const std::vector<UserInfo::StoryInfo>& stories) {
    const auto database = MySqlite::user();
    for (const auto& story : stories) {
        // A story that the merge turns down gets neither its recordings nor its cover.
        if (!mergeStoryFromServer(story, friends_)) continue;
        // Adds the call's result, which may stand for several downloads, while a cover adds one at
        // most.
        expectedReplies_ += MySqlite::getRecordFromServer(story);
        if (MySqlite::getStoryCoverFromServer(story.storyId, story.type)) ++expectedReplies_;
    }
    // The number is counted afresh from the table once all the stories are merged, not added up in
    // the loop, so stories that were there before are not counted twice. Memory, database and
    // server then receive it in that order.
    UserInfo* user = UserInfo::getInstance();
    user->storyNum = database->getStoryNumFromStoryTable(user->uid);
    database->setStoryNum(user->storyNum);
    database->sendUserInfoToServer();
    countReply();
}

// Asking before inserting makes the merge repeatable: the same list at the next login adds no
// second row. The browsed and bought stories are merged in the same way.
void SynchroDataScene::receiveUpStoryInfo(const std::vector<UserInfo::UpInfo>& likes) {
    const auto database = MySqlite::user();
    for (const auto& like : likes)
        if (!database->isUpStory(like.storyId, like.upUid)) database->insertUpStory(like.storyId, like.upUid);
    countReply();
}

void SynchroDataScene::receiveBrowseStoryInfo(const std::vector<UserInfo::BrowseStoryInfo>& entries) {
    const auto database = MySqlite::user();
    for (const auto& entry : entries)
        if (!database->isBrowseStory(entry.storyId, entry.browseUid)) database->insertBrowseStory(entry);
    countReply();
}

// Only adds: a purchase stored on the device stays even when the server's list lacks it, and one
// already stored is not rewritten.
void SynchroDataScene::receiveBuyStoryInfo(const std::vector<UserInfo::BuyStoryInfo>& purchases) {
    const auto database = MySqlite::user();
    for (const auto& purchase : purchases)
        if (!database->isBuyStory(purchase.storyId, purchase.buyUid)) database->insertBuyStory(purchase);
    countReply();
}

// A project new to the device is converted to its stored form and inserted whole. For a known one,
// only the fields that can change on the server are written, one by one.
void SynchroDataScene::receiveCrowdfundingInfo(const std::vector<UserInfo::CrowdfundingStrInfo>& projects) {
    const auto database = MySqlite::user();
    for (const auto& project : projects) {
        const std::string& id = project.crowdfundingId;
        if (!database->haveCrowdfunding(id)) {
            database->insertCrowdfundingInfo(Global::toStoredForm(project));
            continue;
        }
        // The verdict is written only together with a changed status; while the status is the
        // same, the stored verdict is left alone.
        if (database->getCrowdfundingStatus(id) != project.status) {
            database->setCrowdfundingStatus(id, project.status);
            database->setCrowdfundingVerdict(id, project.verdict);
        }
        // Money and times are taken from the server each time, whatever the status.
        database->setCrowdfundingMoney(id, project.money);
        database->setCrowdStartAndEndTime(id, project.startTime, project.endTime);
    }
    countReply();
}

// The result of a known support only ever rises: 0 on the device and 1 from the server gives 1,
// while 2 on the device and 1 from the server stays 2.
void SynchroDataScene::receiveSupportCrowdfundingInfo(const std::vector<UserInfo::CrowdfundingSupportInfo>& supports) {
    const auto database = MySqlite::user();
    const std::string& uid = UserInfo::getInstance()->uid;
    for (const auto& support : supports) {
        const std::string& id = support.crowdfundingId;
        // A settled support stays settled, or the hub would pay for it again.
        if (!database->isSupportCrowdfunding(id, support.supportUid))
            database->insertSupportCrowdfundingInfo(support);
        else if (support.result > database->getSupportCrowdfundingResult(id, uid))
            database->setSupportCrowdfundingResult(id, uid, support.result);
    }
    countReply();
}

// The row is built from the user's own uid and the day alone, the same pair that the check looks
// for.
void SynchroDataScene::receiveSignInInfo(const std::vector<UserInfo::SignInInfo>& days) {
    const auto database = MySqlite::user();
    const std::string& uid = UserInfo::getInstance()->uid;
    for (const auto& day : days)
        if (!database->isSomeDaySignIn(uid, day.signInTime)) database->insertSignInInfo({uid, day.signInTime});
    countReply();
}

void SynchroDataScene::receiveShopPropInfo(const std::vector<int>& shopPropIds) {
    const auto database = MySqlite::user();
    auto* user = UserInfo::getInstance();
    const std::string& uid = user->uid;
    for (const int id : shopPropIds) {
        // The insert is tried only when the row is missing. If it fails, the prop is skipped in
        // memory too, so the shop does not show as owned something the database lacks.
        if (!database->isHaveShopPropById(uid, id) && !database->insertShopProp(uid, id)) continue;
        // Bought on another device: the shop shows it owned from now on, not only after the next start.
        if (!user->isShopPropOwn(id)) user->ownedShopProps.push_back(id);
    }
    countReply();
}

// The user's record lists the prizes that have been collected, on whichever device.
void SynchroDataScene::receiveActivityInfo(const std::vector<UserInfo::PrizeInfo>& prizes) {
    const auto database = MySqlite::user();
    // Taken by value, since isGet is changed for storing and the list itself is const.
    for (UserInfo::PrizeInfo prize : prizes) {
        // What is left after this line is a prize that the user has collected, which is why it can
        // be marked as such without asking the server again.
        if (isMessage(prize.type) || !UserInfo::getInstance()->isPrizeOwn(prize.id)) continue;
        prize.isGet = 1;
        // A prize already in the table is left as it is, its isGet included.
        if (!database->havePrize(prize.id)) database->insertPrizeInfo(prize);
    }
    countReply();
}

// Answers one getFriendInfoById() request, so it is called once for each stored friend request.
// Only the number of uploaded stories is refreshed.
void SynchroDataScene::receiveFriendReceiveInfo(const UserInfo::UserData& requester) {
    MySqlite::user()->setFriendReceiveUploadStoryNum(requester.uid, requester.uploadStoryNum);
    countReply();
}
