/*
 * Asks the server once for the day's stories and lays them out in a table that shows one row at a
 * time. The constructor puts up the wait overlay and an empty table; getStoryCollectListSuccess or
 * getStoryCollectListFail takes the overlay down. The table draws from stories_ through countRows
 * and buildRow, so the list is replaced first and the table reloaded after. The side buttons
 * shrink the panel, open their screen and remove this one.
 */
#include "screens/discovery/RecommendedDailyLayer.h"

#include "engine/text/Font.h"
#include "engine/text/TextBreaks.h"
#include "items/StoryCover.h"
#include "model/AppConstants.h"
#include "model/Dates.h"
#include "model/Prices.h"
#include "model/Strings.h"
#include "protocol/NetworkUtil.h"
#include "screens/discovery/SearchLayer.h"
#include "screens/discovery/StoryDetailPopup.h"
#include "screens/playback/BedtimeStoryLayer.h"
#include "storage/MySqlite.h"
#include "ui/Kit.h"
#include "ui/ListView.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScrollHint.h"

namespace {

constexpr Vec2 kFramePosition{kWinCenter.x, kWinCenter.y - 50};
constexpr float kRowHeight = 480;
// One whole row in the middle of the well, which holds 700, and the arrow below it when more follow.
constexpr Size kListSize{1350, kRowHeight};
// Centres the row in the well: 50 + (700 - 480) / 2 = 160.
constexpr Vec2 kListPosition{30, 50 + (700 - kRowHeight) / 2};
// Added to each x of the left column for the right one: the second cover stands at 360 + 620 =
// 980.
constexpr float kColumnWidth = 620;
constexpr Size kCoverSize{450, 300};
constexpr float kCoverX = 360;
constexpr float kCoverY = 320;

constexpr TextStyle kTitleStyle = TextStyle{38, {0, 71, 128}}.fit(560, 60);
constexpr float kBriefWidth = 450;
constexpr TextStyle kBriefStyle = TextStyle{44, {0, 181, 220}}.topLeft().wrap(kBriefWidth);
constexpr Vec2 kBriefCorner{130, 115};
// The light blue brief stands on a dark well, as a page of light words does: its thin rim leaves room above the first
// line, whose letters begin right under the title's, and the well reaches a little beyond the words on every side.
constexpr float kPlaqueSide = 24;
constexpr float kPlaqueTop = 4;
constexpr float kPlaqueFoot = 12;
// A brief of more than two lines ends after the first beginning that is this wide on one line.
constexpr float kBriefCutWidth = 780;
constexpr TextStyle kBadgeStyle = TextStyle{30, kWhite}.fit(70, 40);
constexpr float kPriceTilt = -30;

std::string cutBrief(const std::string& brief) {
    if (makeLabel(brief, kBriefStyle)->getLineCount() <= 2) return brief;
    // Counted in characters, not bytes, so that none is split. Two lines hold at most 2 * 450 =
    // 900, so stopping just past 780 leaves room for the dots and for words that wrap early.
    const std::size_t length = decodeUtf8(brief).size();
    for (unsigned count = 0; count <= length; ++count) {
        const std::string start = firstCharactersWhole(brief, count);
        if (Font::get(AppConstants::kFont).measure(start, kBriefStyle.size) > kBriefCutWidth) return start + "...";
    }
    // Reached when line breaks in the text, not its width, make more than two lines: no beginning
    // is wide enough to cut at.
    return brief + "...";
}

}  // namespace

RecommendedDailyLayer::RecommendedDailyLayer(int, int, int, bool isModal)
    // Over the calendar, the blurred hub hides the calendar while the picks are up.
    : PanelLayer(isModal ? Backdrop::BlurredHubOrShade : Backdrop::BlurredHub) {
    Global::getWaitTip();
    scheduleOnce(
        "daily picks", [](float) { NetworkUtil::getInstance()->getRecommendedDaily(); }, kFirstRequestSeconds);
    catalogue_ = MySqlite::catalogue()->getAllItemInfo();

    frame_ = panel_->add(makeSprite("shopbg.png"), kFramePosition);
    const Size size = frame_->getContentSize();
    addRibbon(frame_, "remmondlabel.png");
    addCloseButton(
        frame_, [this] { close(); }, 1);
    addButton(
        frame_, "bedtimebtn.png", {size.width - 100, 270}, [this] { bedtimeCallback(); }, 1);
    addButton(
        frame_, "searchbutton.png", {size.width - 100, 100}, [this] { searchCallback(); }, 1);
    table_ = frame_->add(ListView::create(
                             kListSize, kRowHeight, [this] { return countRows(); },
                             [this](Node* row, int index) { buildRow(row, index); }),
                         kListPosition);
    addScrollHint(table_);
}

// The new stories replace the old ones. They must be in place before the reload, which counts and
// builds the rows from them.
void RecommendedDailyLayer::getStoryCollectListSuccess(const std::vector<StoryInfo>& stories) {
    stories_ = stories;
    for (const StoryInfo& story : stories_) heads_.get(story.uid);
    table_->reloadData();
    Global::removeWaitTip();
}

void RecommendedDailyLayer::getStoryCollectListFail() {
    Global::removeWaitTip();
    Global::showInfo(Text::dailyPicksFailed);
}

void RecommendedDailyLayer::buildRow(Node* row, int index) {
    // The first child is what a tap between the columns would hit: nothing.
    row->add(Node::create());
    for (int column = 0; column < 2; ++column) {
        // With 5 stories countRows gives (5 + 1) / 2 = 3 rows. The last has story 4 on the left; 5
        // is past the end, so its right half stays empty.
        const std::size_t at = static_cast<std::size_t>(index) * 2 + column;
        if (at < stories_.size()) addStoryColumn(row, column, stories_[at]);
    }
}

void RecommendedDailyLayer::addStoryColumn(Node* row, int column, const StoryInfo& story) {
    const float offset = kColumnWidth * static_cast<float>(column);
    const Vec2 coverPosition{kCoverX + offset, kCoverY};
    // Cover and brief each keep a copy of the story, so a tap does not depend on stories_ staying
    // as it was.
    auto* cover = addButton(row, MyButton::createWithNode(StoryCover::create(story, kCoverSize)), coverPosition,
                            [this, story] { showStoryInfoCallback(story); });
    row->add(makeLabel(story.storyName, kTitleStyle), {kCoverX + offset, 140});
    auto* brief = MenuItem::create(makeLabel(cutBrief(story.storyBrief), kBriefStyle));
    // Hung by its top left corner, a longer brief grows downwards and its first line stays where
    // it is.
    brief->setAnchorPoint(kAnchorTopLeft);
    const Vec2 corner = kBriefCorner + Vec2{offset, 0};
    const float briefHeight = brief->getHeight();
    // A brief 100 high gets a plaque of 498 by 116. Its centre lies at 115 + 4 - 58 = 61, so it
    // reaches from 119 down to 3: 4 above the words and 12 below them.
    const Size shown{kBriefWidth + 2 * kPlaqueSide, kPlaqueTop + briefHeight + kPlaqueFoot};
    row->add(makeNineSlice("readwell.png", shown), corner + Vec2{kBriefWidth / 2, kPlaqueTop - shown.height / 2});
    addButton(row, brief, corner, [this, story] { showStoryInfoCallback(story); });

    auto* badge = makeSprite("pricesp01.png", 1.4f);
    const Size coverSize = cover->getContentSize();
    const Size badgeSize = badge->getBoundingBox().size;
    // The badge laps 40 over the cover's left edge, and its top lies 10 below the cover's top.
    row->add(badge,
             {coverPosition.x - coverSize.width / 2 - badgeSize.width / 2 + 40,
              coverPosition.y + coverSize.height / 2 - badgeSize.height / 2 - 10},
             1);
    // Only an isCharge of 1 shows the price; with another value the story reads as free, whatever
    // its price holds.
    const std::string price = story.isCharge == 1 ? Global::yuanText(story.price) : std::string(Text::free);
    badge->add(makeLabel(price, kBadgeStyle), badge->getCenter())->setRotation(kPriceTilt);
}

void RecommendedDailyLayer::showStoryInfoCallback(const StoryInfo& story) {
    // Cover and brief both lead here; while a detail is open, a further tap does nothing.
    if (hasLayer<StoryDetailPopup>()) return;
    showLayer(StoryDetailPopup::create(story, catalogue_, heads_.get(story.uid)));
}

void RecommendedDailyLayer::bedtimeCallback() {
    // The next screen is put up once the panel has shrunk, and before this one goes.
    // removeFromParent stands last because it may destroy the layer that the callback works on.
    panel_->runAction(Act::sequence(Act::scaleTo(0.2f, 0.02f, Ease::BackIn), Act::call([this] {
                                        showLayer(BedtimeStoryLayer::create());
                                        removeFromParent();
                                    })));
}

void RecommendedDailyLayer::searchCallback() {
    // The same order as in bedtimeCallback, for the same reason.
    panel_->runAction(Act::sequence(Act::scaleTo(0.2f, 0.02f, Ease::BackIn), Act::call([this] {
                                        showLayer(SearchLayer::create());
                                        removeFromParent();
                                    })));
}

REGISTER_SCREEN(RecommendedDailyLayer, {.open = [] {
                    const auto today = Global::currentDateTime();
                    showLayer(RecommendedDailyLayer::create(today.day, today.month, today.year, false));
                }});
