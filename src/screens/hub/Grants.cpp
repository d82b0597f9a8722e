/*
 * Works out which rewards are due to the current user and books them through Wallet::apply,
 * passing the step that marks a reward as paid along with the change. Stories and the user's own
 * projects are settled from the local database at once. Supported projects need their status from
 * the server first, and each answer comes back through settleSupport. The wallet is told not to
 * send the user record, because both public functions send it at their end.
 */
#include "screens/hub/Grants.h"

#include "protocol/NetworkUtil.h"
#include "storage/MySqlite.h"
#include "storage/Wallet.h"

namespace Grants {
namespace {

constexpr int kGrantDiamonds = 5;
// The `result` of a story or a support whose grant has been made.
constexpr int kSettled = 1;

// The caller sends the user record once, after all of its grants.
bool payDiamonds(const std::function<bool()>& markAsPaid) {
    // The result tells the caller whether to report the payment to the server.
    return Wallet::apply({.diamonds = kGrantDiamonds, .alsoStore = markAsPaid, .sendsUserRecord = false});
}

// Gives the project's background and its items. A background that is owned or free brings nothing.
bool crowdfundingSuccess(const std::string& crowdfundingId, const std::function<bool()>& markAsPaid = {}) {
    const UserInfo* user = UserInfo::getInstance();
    const auto catalogue = MySqlite::catalogue();
    const int background = catalogue->getStoryBgIdByCrowdfundingId(crowdfundingId);
    Wallet::Change change{.alsoStore = markAsPaid, .sendsUserRecord = false};
    // Ownership is what keeps a project's goods from being given twice when no mark is passed.
    if (!user->isStoryBgIdOwn(background) && user->isStoryBgCharge(background)) {
        change.owned.push_back(propListId(PropListId::StoryBg, background));
        for (const int item : catalogue->getItemIdListByStoryBgId(background))
            if (user->isItemCharge(item)) change.owned.push_back(propListId(PropListId::Item, item));
    }
    // With a mark to store, the change goes through even when it brings no goods; otherwise the
    // support would stay open and be asked about at each check.
    if (change.owned.empty() && !markAsPaid) return true;
    return Wallet::apply(change);
}

bool grantSupport(const UserInfo::CrowdfundingStrInfo& project, const std::string& uid) {
    const auto database = MySqlite::user();
    // A result other than 0 means that this support is settled. False then also keeps
    // settleSupport from reporting it again.
    if (database->getSupportCrowdfundingResult(project.crowdfundingId, uid) != 0) return false;
    // Captures locals by reference, so it must not be kept beyond this call.
    const auto markAsPaid = [&] {
        return database->setSupportCrowdfundingResult(project.crowdfundingId, uid, kSettled);
    };
    switch (project.status) {
        case CrowdfundingStatus::Succeeded: return crowdfundingSuccess(project.crowdfundingId, markAsPaid);
        case CrowdfundingStatus::Closed: return payDiamonds(markAsPaid);
        // The result stays 0, so the next check asks the server again.
        default: return false;
    }
}

}  // namespace

void checkSupportCrowdfundingInfo() {
    const std::string& uid = UserInfo::getInstance()->uid;
    NetworkUtil* network = NetworkUtil::getInstance();
    const auto database = MySqlite::user();

    for (UserInfo::StoryInfo& story : database->getAllStoryInfo(uid)) {
        if (story.recommendStatus != RecommendStatus::Rewarded || story.result != 0) continue;
        // Set on the record before paying so that saveStory sends it as settled. If the payment
        // fails, nothing is sent. Two unpaid stories bring 2 x 5 = 10 diamonds and one user
        // record.
        story.result = kSettled;
        if (payDiamonds([&] { return database->setStoryResult(story.storyId, kSettled); })) network->saveStory(story);
    }
    for (const auto& project : database->getAllCrowdfundingInfoByUid(uid))
        if (project.status == CrowdfundingStatus::Closed) crowdfundingSuccess(project.crowdfundingId);
    // This only asks; nothing is paid for a support until its answer arrives.
    for (const auto& support : database->getAllSupportCrowdfundingInfo(uid))
        if (support.result == 0) network->getCrowdStatusById(support.crowdfundingId);
    database->sendUserInfoToServer();
}

void settleSupport(const UserInfo::CrowdfundingStrInfo& project) {
    const std::string& uid = UserInfo::getInstance()->uid;
    const auto database = MySqlite::user();
    // The user who asked may have given way to another since.
    if (!database->isSupportCrowdfunding(project.crowdfundingId, uid)) return;
    if (grantSupport(project, uid)) {
        // Reported only after the grant and its mark have been stored.
        NetworkUtil::getInstance()->saveCrowdSupport({.supportUid = uid,
                                                      .crowdfundingId = project.crowdfundingId,
                                                      .crowdfundingTitle = project.title,
                                                      .crowdfundingUid = project.uid,
                                                      .crowdfundingName = project.name,
                                                      .result = kSettled});
    }
    database->sendUserInfoToServer();
}

}  // namespace Grants
