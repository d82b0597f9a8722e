/*
 * Shows the user's own recordings of one book as an open book of ten entries at a time, and plays
 * the one that is tapped. The list is read once, when the layer is built; page_ then picks the
 * slice that addReadStory turns into nodes under entries_. A page turn and a new score both go
 * through fadeInOutReadStory, which fades the old entries out, rebuilds them on a timer and blocks
 * touches until the new ones have faded in.
 */
#include "screens/reading/ReviewReadLayer.h"

#include <fmt/format.h>

#include "model/ReadStoryLink.h"
#include "screens/playback/PlayStory.h"
#include "storage/MySqlite.h"
#include "ui/EmptyNote.h"
#include "ui/Kit.h"
#include "ui/PageSwipe.h"
#include "ui/RollingLabel.h"
#include "ui/ScreenRegistry.h"
#include "ui/SideTabs.h"

namespace {

constexpr int kRows = 5;
// Five rows on the left page and five on the right.
constexpr int kEntriesPerPage = 2 * kRows;
constexpr float kTopRow = 680;
constexpr float kRowPitch = 100;
constexpr float kColumns[] = {145, 720};

// The entries' light orange stands on the dark plaque of the rows whose words are light. The name and the score run
// from end to end of an entry, so its card reaches further left than the shelf's, and shows its face beside the plaque.
constexpr Color kEntryColor{233, 157, 70};
constexpr Size kPlaqueSize{640, 118};
constexpr Vec2 kPlaqueCenter{230, -2};
// The heading's orange stands on a name plate, as the names under it do.
constexpr TextStyle kReviewHeadingStyle = TextStyle{75, {233, 157, 70}}.fit(300);
// A score of the left column ends before the fold of the book.
constexpr TextStyle kScoreStyle = TextStyle{55, kEntryColor}.left().fit(110);
constexpr float kNameWidth = 370;
constexpr float kNameSize = 55;

// A right page without entries says what will stand there, in the middle of its room.
constexpr Vec2 kNoteCenter{970, 470};
constexpr float kNoteWidth = 440;

constexpr float kFadeSeconds = 0.2f;
// Slightly longer than the fade, so the old entries have faded out before they are replaced.
constexpr float kExchangeSeconds = 0.22f;

}  // namespace

REGISTER_SCREEN(ReviewReadLayer, {.open = [] { showLayer(ReviewReadLayer::create(6)); }});

ReviewReadLayer::ReviewReadLayer(int readId) : PanelLayer(Backdrop::Shade) {
    recordings_ = MySqlite::user()->getStoryListByReadId(UserInfo::getInstance()->uid, readId);
    // One title serves all entries, as they are readings of the same book. It comes from the first
    // recording, and stays as it was when there is none or its link cannot be parsed.
    if (!recordings_.empty())
        if (const auto link = ReadStoryLink::parse(recordings_.front().storyInfo)) bookTitle_ = link->title;

    book_ = panel_->add(makeSprite("bookbg.png"), kWinCenter);
    book_->add(makeSprite("feather01.png"), {0, 300}, 1);
    // The entries have a node of their own, so a page can be cleared without touching the buttons
    // and the feather.
    entries_ = book_->add(Node::create());
    const Size size = book_->getContentSize();
    Menu* menu = addMenuTo(book_);
    backButton = addButton(menu, "buttonleft.png", {20, 480}, [this] { turnPage(-1); });
    backButton->setVisible(false);
    aheadButton = addButton(menu, "buttonright.png", {size.width - 20, 480}, [this] { turnPage(1); });
    aheadButton->setVisible(page_ < pageCount());
    addCloseButton(menu, Rect{{}, size}, [this] { close(); });
    addReadStory();

    blockListener = add(Node::create(), {}, 100)->swallowTouches();
    blockListener->isEnabled = false;
    addPageSwipe(panel_, book_, [this](int step) {
        // The same test as in turnPage, made first so that a swipe past either end makes no sound.
        if (step < 0 ? page_ <= 1 : page_ >= pageCount()) return;
        Global::playButtonEffect();
        turnPage(step);
    });
}

// Rounds up: 10 recordings fill one page, 11 need two, and none gives 0, which keeps the ahead
// button hidden.
int ReviewReadLayer::pageCount() const {
    return static_cast<int>((recordings_.size() + kEntriesPerPage - 1) / kEntriesPerPage);
}

void ReviewReadLayer::turnPage(int step) {
    if (step < 0 ? page_ <= 1 : page_ >= pageCount()) return;
    page_ += step;
    fadeInOutReadStory();
    backButton->setVisible(page_ > 1);
    aheadButton->setVisible(page_ < pageCount());
}

// Pages count from 1. With 23 recordings, page 3 starts at index 20 and holds three entries, at
// heights 680, 580 and 480 of the left column; a sixth entry would begin the right column at 680.
void ReviewReadLayer::addReadStory() {
    const int first = (page_ - 1) * kEntriesPerPage;
    const int count = std::min<int>(kEntriesPerPage, static_cast<int>(recordings_.size()) - first);
    for (int i = 0; i < count; ++i)
        entries_->add(makeEntry(first + i), {kColumns[i / kRows], kTopRow - kRowPitch * (i % kRows)});
    // With five entries or fewer the right page is empty and has room for the note.
    if (count <= kRows)
        entries_->add(makeEmptyNote("emptyreadings.png",
                                    recordings_.empty() ? Text::noReadingsYet : Text::moreReadingsHere, kNoteWidth),
                      kNoteCenter);
}

// `index` counts through the whole list, not the page, so the numbering runs on: the second page
// begins with 11.
Node* ReviewReadLayer::makeEntry(int index) {
    const Record::StoryInfo& recording = recordings_[index];
    auto* entry = Node::create();
    entry->add(makeNineSlice("cellbg.png", kPlaqueSize), kPlaqueCenter, -2);
    auto* name = entry->add(
        RollingLabel::create(fmt::format("{} {}", bookTitle_, index + 1), kNameWidth, kNameSize, kEntryColor),
        {185, 0});
    // The button is an empty area of the name's size laid over it, so the rolling label itself
    // stays outside the menu.
    auto* area = Node::create();
    area->setContentSize(name->getContentSize());
    // The button holds its own copy of the recording, so a new score reaches it only when the
    // entries are built again.
    auto* button = addButton(addMenuTo(entry), MenuItem::create(area), {},
                             [this, recording] { replayReadStoryCallback(recording); });
    button->setAnchorPoint(kAnchorLeft);
    // A score of 0 stands for a reading not scored yet.
    const std::string score =
        recording.score == 0 ? Text::notScored.str() : std::to_string(recording.score) + Text::scoreUnit.str();
    entry->add(makeLabel(score, kScoreStyle), {400, 0});
    addNamePlate(entry);
    // The heading hangs on the very first recording, so later pages have none.
    if (index == 0)
        addNamePlateUnder(entry, entry->add(makeLabel(Text::recordingsHeading, kReviewHeadingStyle), {220, 105}, 1));
    return entry;
}

void ReviewReadLayer::fadeInOutReadStory() {
    blockListener->isEnabled = true;
    for (Node* entry : entries_->getChildren()) {
        Global::cascadeOpacity(entry);
        // An entry may still be fading in when a new score arrives; the two fades would work
        // against each other.
        entry->stopAllActions();
        entry->runAction(Act::sequence(Act::fadeOut(kFadeSeconds), Act::removeSelf()));
    }
    // Restarts the wait, so the rebuild comes a full 0.22 seconds after the latest request.
    unschedule(&ReviewReadLayer::fadeInOutStoryUpdate);
    scheduleOnce(&ReviewReadLayer::fadeInOutStoryUpdate, kExchangeSeconds);
}

// Builds from page_ and recordings_ as they are now, so changes made during the fade are shown
// too.
void ReviewReadLayer::fadeInOutStoryUpdate(float) {
    entries_->removeAllChildren();
    addReadStory();
    for (Node* entry : entries_->getChildren()) {
        Global::cascadeOpacity(entry);
        entry->setOpacity(0);
        entry->runAction(Act::fadeIn(kFadeSeconds));
    }
    // Touches come back only when the new entries are fully visible, about 0.42 seconds after the
    // turn began.
    scheduleOnce(
        "unblock", [this](float) { blockListener->isEnabled = false; }, kFadeSeconds);
}

void ReviewReadLayer::replayReadStoryCallback(const Record::StoryInfo& recording) {
    if (hasLayer<PlayStory>()) return;
    showLayer(PlayStory::create(recording));
}

// Updates the layer's own copy of the list and rebuilds the entries only if a score really
// differs: 80 over 80 causes no fade, and an unknown id changes nothing.
void ReviewReadLayer::updateStoryScore(const std::string& storyId, int score) {
    bool isChanged = false;
    for (Record::StoryInfo& recording : recordings_)
        if (recording.storyId == storyId) isChanged = std::exchange(recording.score, score) != score || isChanged;
    if (isChanged) fadeInOutReadStory();
}
