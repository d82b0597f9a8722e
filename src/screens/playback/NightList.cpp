/*
 * Shows stories_ as rows under a night sky and keeps track of which one was played last. A derived
 * list fills stories_ and then calls showStories, which ends the wait and loads the rows. A tap
 * opens its story through openStory, while step hands a neighbour to the audio player that is
 * already open. Both move playingIndex_, a position in stories_ that decides which row is lit.
 */
#include "screens/playback/NightList.h"

#include <numeric>

#include "items/StoryCover.h"
#include "model/ListFormats.h"
#include "screens/playback/AbsoluteMusicLayer.h"
#include "screens/playback/StoryOpening.h"
#include "screens/playback/StoryVisit.h"
#include "ui/Kit.h"
#include "ui/ListView.h"

namespace {

constexpr Vec2 kClosePosition{1838, 1000};
constexpr Size kListSize{1160, 880};
constexpr Vec2 kListPosition{70, 30};
constexpr Size kRowSize{kListSize.width, 200};
constexpr float kRowMiddle = kRowSize.height / 2;
constexpr Size kCoverSize{256, 144};
constexpr float kCoverX = 160;
constexpr float kTextX = 320;
constexpr float kTextWidth = 670;
constexpr float kButtonX = 1070;

constexpr Color kMoonlight{255, 240, 190};
// The screen's name stands on the coral ribbon over the list, as every panel's.
constexpr TextStyle kTitleStyle = kRibbonStyle.fit(340);
constexpr Vec2 kRibbonPosition{kListPosition.x + kListSize.width / 2, 980};
constexpr float kRibbonNameRise = 8;
constexpr TextStyle kNameStyle = TextStyle{52, Palette::kBrown}.left().fit(kTextWidth, 70);
constexpr TextStyle kFactStyle = TextStyle{36, Palette::kQuietBrown}.left().fit(kTextWidth, 50);

constexpr Vec2 kStars[] = {{820, 1030}, {1130, 975}, {1300, 1040}, {1290, 860}, {1740, 890}, {1885, 810}, {30, 930}};

// "Olive  ·  1:05"
std::string factsOf(const Record::StoryInfo& story) {
    const auto pages = Global::analyzeRecordDuration(story.durationInfo);
    // The 64-bit start value makes the whole sum 64-bit. Pages of 40 and 25 seconds give 65, shown
    // as 1:05; an hour and more stays in minutes, as 62:05.
    const auto seconds = std::accumulate(pages.begin(), pages.end(), std::int64_t{0});
    if (story.type == StoryType::StorySet || seconds <= 0) return story.name;
    return fmt::format("{}  ·  {}:{:02}", story.name, seconds / 60, seconds % 60);
}

void addTwinklingStars(Node* sky) {
    float seconds = 1.4f;
    for (const Vec2 position : kStars) {
        // The stars fade over different times, 1.63 seconds each way for the first and 1.86 for
        // the second, so they drift out of step.
        seconds += 0.23f;
        sky->add(makeSprite("nightstar.png"), position)
            ->runAction(Act::forever(Act::sequence(Act::fadeTo(seconds, 60), Act::fadeIn(seconds))));
    }
}

}  // namespace

NightList::NightList(std::string_view title, std::string_view backPicture) : PanelLayer(Backdrop::None) {
    skipEntrance();
    Global::setHeadScale(panel_->add(makeSprite("mybook/night.png"), kWinCenter), kWinSize);
    addTwinklingStars(panel_);
    auto* ribbon = panel_->add(makeSprite("titlebox.png"), kRibbonPosition);
    ribbon->add(makeLabel(title, kTitleStyle), ribbon->getCenter() + Vec2{0, kRibbonNameRise});
    // The list is given the address of stories_, so later changes go into that same vector and are
    // followed by a reload.
    list_ = ListView::create(kListSize, kRowSize.height, &stories_, std::bind_front(&NightList::buildRow, this));
    panel_->add(list_, kListPosition);
    emptyNote_ = panel_->add(makeLabel(Text::noStoriesFound, kBodyStyle.colored(kMoonlight)),
                             kListPosition + kListSize.center());
    // Hidden until showStories, or the list would claim to be empty while its stories are still on
    // their way.
    emptyNote_->setVisible(false);
    if (backPicture.empty())
        addCloseButton(panel_, kWholeScreenFrame, [this] { close(); });
    else
        addButton(panel_, backPicture, kClosePosition, [this] { close(); });
}

void NightList::showStories() {
    Global::removeWaitTip();
    emptyNote_->setVisible(stories_.empty());
    list_->reloadData();
}

void NightList::buildRow(Node* row, int index) {
    const StoryInfo& story = stories_[index];
    const bool isSet = story.type == StoryType::StorySet;
    auto* card = Node::create();
    card->setContentSize(kRowSize);
    const auto ground = index == playingIndex_ ? "nightrowlit.png" : "nightrow.png";
    card->add(makeNineSlice(ground, {kRowSize.width - 8, kRowSize.height - 16}), card->getCenter());
    card->add(StoryCover::create(story, kCoverSize), {kCoverX, kRowMiddle});
    card->add(makeLabel(story.storyName, kNameStyle), {kTextX, kRowMiddle + 30});
    card->add(makeLabel(factsOf(story), kFactStyle), {kTextX, kRowMiddle - 36});
    card->add(makeSprite(isSet ? "nightset.png" : "nightplay.png"), {kButtonX, kRowMiddle});
    // A set gets no lock of its own. The lock is just a picture: the row can still be tapped, and
    // playStoryCallback opens the story without asking canReadStory.
    if (!isSet && !canReadStory(story)) card->add(makeSprite("lock.png", 0.55f), {kButtonX + 42, kRowMiddle - 42});
    addButton(row, MyButton::createWithNode(card), row->getCenter(), [this, index] { playStoryCallback(index); });
}

void NightList::playStoryCallback(int index) {
    playingIndex_ = index;
    list_->reloadKeepingPlace();
    openStory(stories_[index]);
}

void NightList::step(int direction) {
    auto* player = findLayer<AbsoluteMusicLayer>();
    if (!player) return;
    const int count = static_cast<int>(stories_.size());
    // With nothing played yet the index is -1, from which a step forward reaches row 0. A step
    // back has to start from 0 instead: among 5 stories that gives 4, the last, where -1 would
    // give 3.
    int index = playingIndex_ == kNoStory && direction < 0 ? 0 : playingIndex_;
    // The last try comes back to the starting row, so a sole playable story is played again. An
    // empty list skips the loop and with it the division by zero. If nothing fits, the player and
    // the lit row stay as they were.
    for (int tried = 0; tried < count; ++tried) {
        index = (index + direction + count) % count;
        if (!isAudioStory(stories_[index].type) || !canReadStory(stories_[index])) continue;
        playingIndex_ = index;
        player->resetAndPlay(stories_[index]);
        list_->reloadKeepingPlace();
        list_->scrollToRow(index);
        return;
    }
}
