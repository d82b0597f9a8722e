/*
 * Shows a list of stories beside the detail of the selected one. Rows are counted from 1 in the
 * selection and from 0 in the table, and a user's list has an extra first row for the user's
 * brief. A tap, the next button and a new set of stories all lead to showRow, which marks the row
 * and replaces what stands under the detail node. storyOfRow is the one place that turns a row
 * into a story.
 */
#include "screens/discovery/StoryListLayer.h"

#include <algorithm>

#include "items/StoryCover.h"
#include "screens/discovery/ShowStoryLayer.h"
#include "screens/discovery/StoryListFrame.h"
#include "screens/playback/PlayStory.h"
#include "storage/MySqlite.h"
#include "ui/Kit.h"
#include "ui/ListView.h"
#include "ui/RollingLabel.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScrollHint.h"
#include "ui/SideTabs.h"

namespace {

using namespace StoryListFrame;

constexpr Color kBriefColor{0, 97, 153};
constexpr TextStyle kBriefStyle = TextStyle{46, kBriefColor}.topLeft().wrap(700).fit(700, 560);

}  // namespace

StoryListLayer::StoryListLayer(const std::vector<StoryInfo>& stories, std::string brief, bool isUserList,
                               const TextId& title)
    : PanelLayer(Backdrop::BlurredHubOrShade),
      stories_(stories),
      userBrief_(std::move(brief)),
      isUserList_(isUserList) {
    const UserInfo* user = UserInfo::getInstance();
    browsedIds_ = MySqlite::user()->getAllBrowseStoryId(user->uid);
    catalogue_ = MySqlite::catalogue()->getAllItemInfo();

    background_ = panel_->add(makeSprite("ranklistbg.png"), kBackgroundPosition);
    // The list's one header is the ribbon over the frame; the hollow below it holds the rows alone.
    addTextRibbon(background_, title);
    detailNode_ = background_->add(Node::create());
    nextButton_ = addButton(background_, kNextRowPicture, kNextPosition, [this] { nextCallback(); });
    // The button stays hidden while the first row is shown by itself, and appears with the first
    // tap on a row that has another after it.
    nextButton_->setVisible(false);
    addCloseButton(background_, [this] { close(); });

    table_ = background_->add(ListView::create(
                                  kListSize, kRowSize.height, [this] { return countRows(); },
                                  [this](Node* row, int index) { buildRow(row, index); }),
                              kListPosition);
    // The list is 588 high and a row 170, so without this a fourth row would be cut off after
    // three whole ones.
    table_->setShowsWholeRowsAtRest(true);
    addScrollHint(table_);
    table_->onRowTapped = [this](int row) { selectRow(row + 1); };
    // This comes last because showing a row uses the table, the detail node and the catalogue.
    if (countRows() > 0) showRow(1);
}

void StoryListLayer::setStories(const std::vector<StoryInfo>& stories) {
    stories_ = stories;
    // Zero means that no row is selected. The old detail goes too, so that an empty list doesn't
    // leave the detail of a story it no longer holds.
    selectedIndex_ = 0;
    detailNode_->removeAllChildren();
    table_->reloadData();
    if (countRows() > 0) showRow(1);
}

void StoryListLayer::setEmptyNote(std::string_view picture, std::string_view line) {
    table_->setEmptyNote(picture, line);
}

int StoryListLayer::countRows() const {
    return static_cast<int>(stories_.size()) + (isUserList_ ? 1 : 0);
}

// Gives null for the brief's row. In a user's list row 1 is the brief and row 2 is stories_[0]; in
// other lists row 1 is stories_[0]. The upper end is not checked, so the row must not exceed
// countRows().
const StoryListLayer::StoryInfo* StoryListLayer::storyOfRow(int row) const {
    const int index = row - 1 - (isUserList_ ? 1 : 0);
    return index < 0 ? nullptr : &stories_[index];
}

void StoryListLayer::buildRow(Node* row, int index) {
    // The table's index is one less than the selection, hence the added 1.
    addSideListRowGround(row, kRowSize, selectedIndex_ == index + 1);
    const StoryInfo* story = storyOfRow(index + 1);
    if (!story) {
        row->add(makeLabel(Text::userBriefCaption, TextStyle{46, kNameBlue}.fit(560)),
                 {kRowSize.width / 2, kRowMiddle});
        return addNamePlate(row);
    }
    const Color color = isBrowseStory(story->storyId) ? Palette::kGrey : kNameBlue;
    row->add(RollingLabel::create(story->storyName, 390, 46, color), {440, kRowMiddle});
    row->add(StoryCover::create(*story, kCoverSize), {140, kRowMiddle});
    addNamePlate(row);
}

void StoryListLayer::selectRow(int row) {
    // A tap on the row already shown leaves its detail standing instead of building it anew.
    if (row != selectedIndex_) showRow(row);
    nextButton_->setVisible(selectedIndex_ < countRows());
}

void StoryListLayer::nextCallback() {
    if (selectedIndex_ >= countRows()) return;
    showRow(selectedIndex_ + 1);
    // The row may lie below the view, or have been scrolled out of it.
    table_->scrollToRow(selectedIndex_ - 1);
    nextButton_->setVisible(selectedIndex_ < countRows());
}

void StoryListLayer::showRow(int row) {
    // The index is set before the reload, because buildRow compares against it to mark the
    // selected row.
    selectedIndex_ = row;
    table_->reloadKeepingPlace();
    if (const StoryInfo* story = storyOfRow(row)) return showStoryInfo(*story);
    showUserBrief();
}

void StoryListLayer::showStoryInfo(const StoryInfo& story) {
    detailNode_->removeAllChildren();
    detailNode_->add(ShowStoryLayer::create(story, catalogue_, heads_.get(story.uid)));
}

void StoryListLayer::showUserBrief() {
    detailNode_->removeAllChildren();
    const TextStyle caption = TextStyle{46, kBriefColor}.left().fit(700);
    detailNode_->add(makeLabel(Text::userBriefCaption + ":", caption), {800, 725});
    detailNode_->add(makeLabel(userBrief_, kBriefStyle), {800, 685});
}

bool StoryListLayer::isBrowseStory(const std::string& storyId) const {
    return std::ranges::find(browsedIds_, storyId) != browsedIds_.end();
}

void StoryListLayer::handBrowseListTo(PlayStory& player) {
    // The player gets the address of browsedIds_ and not a copy, so an id added through it turns
    // the story's name grey when its row is next built.
    player.setBrowseListAndTable(this, &browsedIds_, {table_});
}

REGISTER_SCREEN(StoryListLayer, {.open = [] {
                    UserInfo::StoryInfo story;
                    story.uid = "olive";
                    story.name = "Olive Owl";
                    story.storyId = "moon";
                    story.storyName = "The Moon Mouse";
                    showLayer(StoryListLayer::create({story}, "I tell quiet stories for sleepy heads."));
                }});
