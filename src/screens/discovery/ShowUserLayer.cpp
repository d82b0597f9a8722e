/*
 * Builds a framed page about one user and fills its list once the server has answered. The
 * constructor draws the head, name and story count from the record it was given, then asks for the
 * user's stories. The success reply sorts out which stories get a row, adds the total time and
 * creates the list, while a failure leaves the page without one. Playing a row opens a set's list
 * or the story player, depending on the story's type. The selected index ties the parts together:
 * a play button sets it, the player's previous and next move it, and the rows are rebuilt to show
 * it.
 */
#include "screens/discovery/ShowUserLayer.h"

#include <algorithm>

#include "engine/graphics/TextureCache.h"
#include "items/StoryCover.h"
#include "model/AppConstants.h"
#include "protocol/NetworkUtil.h"
#include "screens/discovery/StoryFacts.h"
#include "screens/playback/AbsoluteMusicLayer.h"
#include "screens/playback/BedtimeStorySetLayer.h"
#include "screens/playback/PlayStory.h"
#include "screens/playback/StoryVisit.h"
#include "ui/HeadPicture.h"
#include "ui/Kit.h"
#include "ui/ListView.h"
#include "ui/RollingLabel.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScrollHint.h"

namespace {

constexpr Size kFrameSize{790, 715};
constexpr Color kTextColor{0, 97, 153};
constexpr Color kRowColor{117, 93, 86};
constexpr Color kSelectedRow{255, 255, 0};
constexpr TextStyle kTextStyle{46, kTextColor};

constexpr Vec2 kHeadPosition{140, 605};
constexpr Size kHeadSize{130, 130};
constexpr Size kListSize{760, 400};
// With a width of 760 in a frame of 790, this leaves 15 on either side.
constexpr Vec2 kListPosition{15, 55};
// Three whole rows fill the list at rest, and their cards stay clear of the frame's border at the sides.
constexpr Size kRowSize{760, kListSize.height / 3};
constexpr float kRowMargin = 15;
constexpr float kRowSideMargin = 24;
constexpr Size kCoverSize{180, 110};

}  // namespace

ShowUserLayer::ShowUserLayer(const UserInfo::UserData& user, Texture* head,
                             const std::vector<UserInfo::ItemInfo>& catalogue)
    : PanelLayer(Backdrop::Shade), user_(user), catalogue_(catalogue) {
    frame_ = panel_->add(makeNineSlice("setstorybg.png", kFrameSize), kWinCenter);
    // The blue words want a pale ground.
    frame_->add(makeNineSlice("setcellbg.png", {kFrameSize.width - 40, kFrameSize.height - 40}), frame_->getCenter());
    addCloseButton(frame_, [this] { close(); });

    if (!head) head = TextureCache::load(AppConstants::kDefaultHead);
    frame_->add(makeHeadPicture(head, kHeadSize, user_.isVIP, user_.isHallOfFameUser), kHeadPosition);
    frame_->add(makeLabel(user_.shownName(), kTextStyle.left().fit(500)), {256, 640});
    frame_->add(makeLabel(Text::storyCountCaption, kTextStyle.fit(110)), {302, 575});
    frame_->add(makeLabel(fmt::format("{}", user_.uploadStoryNum), kTextStyle.left().fit(380)), {370, 575});

    // The wait tip goes up before the request, and both replies take it down again.
    Global::getWaitTip();
    NetworkUtil::getInstance()->getUserStoryList(user_.uid);
}

void ShowUserLayer::showPlayerInfoSuccess(const std::vector<StoryInfo>& stories) {
    Global::removeWaitTip();
    // A second reply changes nothing. The list reads stories_ through a pointer and the play
    // buttons hold indices into it, so its contents must stay as they are once the list exists.
    if (table_) return;
    // A set stands for its members, which get no rows of their own; the newest come first.
    std::vector<std::string> members;
    // The members of all sets are gathered before any row is chosen, because a member may come
    // before its set in the reply. From a, b, a set of a and b, then c, the rows become c and the
    // set.
    for (const StoryInfo& story : stories)
        if (story.type == StoryType::StorySet)
            std::ranges::move(StoryFacts::setMembers(story.storyInfo), std::back_inserter(members));
    stories_.clear();
    for (auto story = stories.rbegin(); story != stories.rend(); ++story)
        if (std::ranges::find(members, story->storyId) == members.end()) stories_.push_back(*story);

    frame_->add(makeLabel(Text::totalTimeField, kTextStyle.fit(300)), {270, 505});
    // The time is summed over the whole reply, so members without a row of their own still count.
    frame_->add(makeLabel(StoryFacts::hoursMinutesAndSeconds(stories), kTextStyle.left().fit(340)), {436, 505});
    table_ = frame_->add(
        ListView::create(kListSize, kRowSize.height, &stories_, std::bind_front(&ShowUserLayer::buildRow, this)),
        kListPosition);
    addScrollHint(table_);
}

void ShowUserLayer::showPlayerInfoFail() {
    Global::removeWaitTip();
    Global::showInfo(Text::userStoriesFailed);
}

void ShowUserLayer::buildRow(Node* row, int index) {
    const StoryInfo& story = stories_[index];
    // The margin is left free below the card: in a row about 133 high the card is about 118 high
    // and centred at about 74, so it reaches from 15 to the row's top edge.
    const float middle = (kRowSize.height + kRowMargin) / 2;
    auto* ground =
        row->add(makeNineSlice("setcellbg.png", {kRowSize.width - kRowSideMargin, kRowSize.height - kRowMargin}),
                 {kRowSize.width / 2, middle});
    // The index starts at -1, so no row is coloured until a story has been played.
    if (index == selectedIndex_) ground->setColor(kSelectedRow);
    row->add(StoryCover::create(story, kCoverSize), {140, middle});
    row->add(RollingLabel::create(story.storyName, 360, 46, kRowColor), {430, middle + 30});
    row->add(makeLabel(StoryFacts::dateOf(story.updateTime), kTextStyle.colored(kRowColor).left().fit(330)),
             {250, middle - 30});
    addButton(row, "playbutton01.png", {680, middle}, [this, index] { playStoryCallback(index); });
}

void ShowUserLayer::playStoryCallback(int index) {
    const StoryInfo& story = stories_[index];
    if (story.type == StoryType::StorySet) {
        // While a player of the kind is already open, a further tap neither opens another nor
        // moves the selection.
        if (hasLayer<BedtimeStorySetLayer>()) return;
        showLayer(BedtimeStorySetLayer::create(story));
    } else {
        if (hasLayer<PlayStory>()) return;
        showLayer(PlayStory::create(story, catalogue_));
    }
    selectedIndex_ = index;
    showSelected();
}

// The rows take their colour when they are built, so they are rebuilt after each change of the
// index. This needs the list, which exists only after a successful reply.
void ShowUserLayer::showSelected() {
    table_->reloadKeepingPlace();
    table_->scrollToRow(selectedIndex_);
}

void ShowUserLayer::playPreviousStory() {
    if (auto* set = findLayer<BedtimeStorySetLayer>()) return set->playPreviousStory();
    step(-1);
}

void ShowUserLayer::playNextStory() {
    if (auto* set = findLayer<BedtimeStorySetLayer>()) return set->playNextStory();
    step(1);
}

// Steps from the selected row to the next narration in the given direction. The selection moves
// only if there is such a story and a narration player to play it, so the coloured row doesn't run
// ahead of what is heard.
void ShowUserLayer::step(int direction) {
    if (!table_) return;
    const auto next = nextNarration(stories_, selectedIndex_, direction);
    auto* player = findLayer<AbsoluteMusicLayer>();
    if (!next || !player) return;
    selectedIndex_ = *next;
    player->resetAndPlay(stories_[selectedIndex_]);
    showSelected();
}

REGISTER_SCREEN(ShowUserLayer, {.open = [] {
                    UserInfo::UserData olive;
                    olive.uid = "olive";
                    olive.name = "Olive Owl";
                    showLayer(ShowUserLayer::create(olive, nullptr));
                }});
