/*
 * Follows a story from its first moment of play to the report of how long it ran.
 * saveBrowseStoryInfo() notes the start, decides on the trial and counts the read; buy() can lift
 * the trial. changeTo() and end() close the play with a report. The start time doubles as the mark
 * that a play is under way, so a new one can begin only after the old one was reported.
 */
#include "screens/playback/StoryVisit.h"

#include <algorithm>

#include "model/AppConstants.h"
#include "model/Counts.h"
#include "model/Dates.h"
#include "model/LocalFileLayout.h"
#include "protocol/NetworkUtil.h"
#include "protocol/Request.h"
#include "screens/playback/PlayStory.h"
#include "storage/MySqlite.h"
#include "storage/Wallet.h"
#include "ui/Analytics.h"
#include "ui/Kit.h"
#include "ui/ShopTipLayer.h"

namespace {

constexpr int kTrialShare = 3;
constexpr int kLongestTrialSeconds = 60;

bool isOwn(const Record::StoryInfo& story) {
    return story.uid == UserInfo::getInstance()->uid;
}

}  // namespace

// The purchase table is asked only for a charged story by someone else.
bool canReadStory(const Record::StoryInfo& story) {
    return isOwn(story) || story.isCharge != 1 ||
           MySqlite::user()->isBuyStory(story.storyId, UserInfo::getInstance()->uid);
}

std::string mediaSourceOf(const Record::StoryInfo& story) {
    const std::string name = story.type == StoryType::Video ? LocalFileLayout::videoName(story.storyId)
                                                            : LocalFileLayout::narrationName(story.storyId, 1);
    return MySqlite::needsStreaming(story) ? Request::mediaAddress(name) : LocalFileLayout::recordFile(name);
}

std::optional<int> nextNarration(std::span<const Record::StoryInfo> stories, int at, int direction) {
    const int count = static_cast<int>(stories.size());
    // Without a choice, a step back must start from 0 to land on the last entry: with five stories
    // (0 - 1 + 5) % 5 = 4, where -1 would give 3. A step forward from -1 gives 5 % 5 = 0.
    int index = at < 0 && direction < 0 ? 0 : at;
    // As many tries as entries, so the last one returns to the starting story. A list whose only
    // playable story is the current one gives that story again.
    for (int tried = 0; tried < count; ++tried) {
        index = (index + direction + count) % count;
        if (isAudioStory(stories[index].type) && canReadStory(stories[index])) return index;
    }
    return std::nullopt;
}

int trialSecondsOf(int seconds) {
    // A third of the length, within bounds: 90 seconds give 30, 600 give 60 rather than 200, and 2
    // give 1 rather than 0.
    return std::clamp(seconds / kTrialShare, 1, kLongestTrialSeconds);
}

void StoryVisit::saveBrowseStoryInfo() {
    // Without a controller nothing is recorded and the trial stays off, so the editor's preview
    // plays in full.
    if (begunAt_ || !controller_) return;
    begunAt_ = Global::milliSecondNow();
    isTrial_ = !canReadStory(story_);
    if (!isOwn(story_)) countRead();
}

// Runs only for other people's stories. Each play raises the read number, but the history keeps
// one entry per story and user: a known story just gets a new time, on the device and on the
// server.
void StoryVisit::countRead() {
    auto* network = NetworkUtil::getInstance();
    story_.readNum = Global::oneMore(story_.readNum);
    network->saveStory(story_);

    const std::string& uid = UserInfo::getInstance()->uid;
    const std::string now = Global::getCompleteCurrentTime();
    const auto database = MySqlite::user();
    if (database->isBrowseStory(story_.storyId, uid)) {
        database->updateBrowseStoryTime(story_.storyId, uid, now);
        return network->modBrowseStoryTime(story_.storyId, uid, now);
    }
    const Record::BrowseStoryInfo entry{.storyId = story_.storyId,
                                        .storyName = story_.storyName,
                                        .storyInfo = story_.storyInfo,
                                        .storyBgId = story_.storyBgId,
                                        .storyType = story_.type,
                                        .browseUid = uid,
                                        .browseTime = now,
                                        .status = story_.status,
                                        .isCharge = story_.isCharge,
                                        .designResolution = story_.designResolution,
                                        .imageBookInfo = story_.imageBookInfo};
    database->insertBrowseStory(entry);
    network->saveBrowseStoryInfo(entry);
    // Reached only when the history has gained an entry, since the branch for a known story
    // returns earlier. The weak reference may be empty by now, and the cast then gives null.
    if (auto* controller = dynamic_cast<PlayStory*>(controller_.get()))
        controller->changeBrowseListAndTable(story_.storyId);
}

void StoryVisit::offerPurchase() const {
    TipLayer::create(TipKind::BuyStory, story_.price)->show();
}

// The order, the stored purchase and the report go to the wallet in one call. A price of 3 yuan
// becomes 300 fen for both the order and the report. In the purchase, uid is the story's author
// and buyUid the user who pays.
bool StoryVisit::buy(PayType payType) {
    const std::string& uid = UserInfo::getInstance()->uid;
    const std::string now = Global::getCompleteCurrentTime();
    const int fen = story_.price * kFenPerYuan;
    const Record::BuyStoryInfo purchase{.storyId = story_.storyId, .uid = story_.uid, .buyUid = uid, .buyTime = now};
    const bool isBought = Wallet::apply({
        .alsoStore = [&] { return MySqlite::user()->insertBuyStory(purchase); },
        .alsoSend = [&] { NetworkUtil::getInstance()->saveBuyStoryInfo(purchase); },
        .order = Wallet::newStoryOrder(story_, OrderType::Story, fen, payType, now),
        .isPaid = true,
        .sendsUserRecord = false,
        .report = {.kind = Wallet::Report::Kind::Pay,
                   .item = Text::analyticsStoryPurchase.str() + ":" + story_.storyName,
                   .price = double(fen),
                   .cash = double(fen),
                   .source = toInt(payType)},
    });
    Global::showInfo(isBought ? Text::purchaseDone : Text::paymentFailed);
    if (isBought) isTrial_ = false;
    return isBought;
}

void StoryVisit::changeTo(Record::StoryInfo story) {
    // Must come before the story is replaced, since the report reads the old one's type and
    // background. It also clears the start time, so that saveBrowseStoryInfo() counts the next
    // story.
    reportPlay();
    story_ = std::move(story);
    isTrial_ = false;
}

void StoryVisit::end(bool reportsPlay) {
    if (reportsPlay) reportPlay();
    if (controller_) controller_->removeFromParent();
}

void StoryVisit::reportPlay() {
    // Taking the start time out makes a second call do nothing, as does a play that never began.
    if (const auto begunAt = std::exchange(begunAt_, std::nullopt))
        reportLongVisit(AppConstants::kPlayStoryEvent, *begunAt, story_.type, story_.storyBgId);
}
