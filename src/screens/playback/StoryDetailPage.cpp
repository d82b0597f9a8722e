/*
 * Builds one story's page from nothing each time it is shown. show() clears the page and lays out
 * title, cover, play button, date and text; the caller then adds the status and the actions that
 * apply. The buttons share one menu, where their tags let getButton() find them again.
 */
#include "screens/playback/StoryDetailPage.h"

#include <algorithm>

#include "items/StoryCover.h"
#include "model/Strings.h"
#include "ui/Kit.h"
#include "ui/StoryStatusText.h"

namespace {

constexpr float kTextWidth = 680;
constexpr Vec2 kTitlePosition{0, 915};
constexpr Size kCoverSize{640, 360};
constexpr Vec2 kCoverPosition{0, 665};
// Leaves a border of 18 on each side of the cover.
constexpr Size kFrameSize{kCoverSize.width + 36, kCoverSize.height + 36};
constexpr Vec2 kPlayPosition{0, 478};
constexpr float kFactsY = 432;
constexpr float kBriefY = 350;
constexpr float kActionsY = 222;
constexpr float kActionSpacing = 175;
constexpr TextStyle kActionCaptionStyle = TextStyle{32}.fit(kActionSpacing - 10);
constexpr std::size_t kDateLength = 10;
constexpr TextStyle kFactStyle = TextStyle{32, Palette::kQuietBrown}.fit(200);

using Button = StoryDetailPage::Button;

struct ActionLook {
    Button button;
    std::string_view picture;
    TextId caption;
};

// Holds the look of the buttons in the row. Play is absent, since show() makes it itself.
constexpr ActionLook kActions[] = {
    {Button::Delete, "replaydelebtn.png", Text::bookDelete},
    {Button::Edit, "mybookedit.png", Text::editStory},
    {Button::Upload, "uploadbtn.png", Text::upload},
    {Button::Recommend, "recommendbtn.png", Text::bookRecommend},
    {Button::Share, "mybookshare.png", Text::bookShare},
};

// One size for every button's word: the size at which the longest of them fits its place.
float actionCaptionSize() {
    // Measured once, on first use, by making a label for each caption and keeping the smallest
    // size that came out. Later pages reuse the result.
    static const float size = [] {
        float smallest = kActionCaptionStyle.size;
        for (const ActionLook& look : kActions)
            smallest = std::min(smallest, makeLabel(look.caption, kActionCaptionStyle)->getFontSize());
        return smallest;
    }();
    return size;
}

}  // namespace

void StoryDetailPage::clear() {
    removeAllChildren();
    // These point to children that have just been removed, and the next addAction() would
    // otherwise try to place them.
    actions_.clear();
    menu_ = addMenuTo(this, 1);
}

void StoryDetailPage::show(const Record::StoryInfo& story, std::function<void()> onPlay) {
    clear();
    add(makeLabel(story.storyName, kHeadingStyle.fit(kTextWidth, 80)), kTitlePosition);

    auto* frame = makeNineSlice("mybookframe.png", kFrameSize);
    frame->add(StoryCover::create(story, kCoverSize), frame->getCenter());
    // The cover plays the story as the button below it does, but only the latter gets the Play
    // tag.
    addButton(menu_, MyButton::createWithNode(frame), kCoverPosition, onPlay);
    auto* play = addButton(menu_, MyButton::createWithNode(makeSprite("mybookplay.png")), kPlayPosition, onPlay);
    play->setTag(Button::Play);

    // Keeps the first ten characters, the length of a date written YYYY-MM-DD. A shorter text is
    // kept whole, and an empty one gives an empty label.
    add(makeLabel(story.updateTime.substr(0, kDateLength), kFactStyle.left()), {-kCoverSize.width / 2, kFactsY});
    // The reviewer's words matter more than the brief.
    const std::string verdict = story.status == StoryStatus::Rejected ? Global::simplified(story.verdict) : "";
    const TextStyle briefStyle = TextStyle{36}.wrap(kTextWidth).fit(kTextWidth, 90);
    // A rejected story without a verdict falls back to its brief.
    add(makeLabel(verdict.empty() ? story.storyBrief : verdict, briefStyle), {0, kBriefY});
}

void StoryDetailPage::addStatus(const Record::StoryInfo& story) {
    add(makeLabel(statusText(story), kFactStyle.colored(statusColor(story)).right().fit(230)),
        {kCoverSize.width / 2, kFactsY});
}

// The button must be one listed in kActions, because the search result is used without a test for
// "not found". Play is therefore not allowed here.
Node* StoryDetailPage::addAction(Button button, std::function<void()> onTap) {
    const ActionLook& look = *std::ranges::find(kActions, button, &ActionLook::button);
    auto* action = addButton(menu_, look.picture, {}, std::move(onTap));
    action->setTag(button);
    action->add(makeLabel(look.caption, kActionCaptionStyle.sized(actionCaptionSize())), {action->getWidth() / 2, -22});
    actions_.push_back(action);

    // Every button is placed again, because each new one shifts the row. With three buttons x
    // starts at -175 * 2 / 2 = -175, giving -175, 0 and 175; exchange() hands out the old x while
    // stepping it on.
    float x = -kActionSpacing * static_cast<float>(actions_.size() - 1) / 2;
    for (Node* placed : actions_) placed->setPosition({std::exchange(x, x + kActionSpacing), kActionsY});
    return action;
}

void StoryDetailPage::showNoStory() {
    clear();
    add(makeSprite("mybookempty.png"), {0, kWinCenter.y});
}

Node* StoryDetailPage::getButton(Button button) const {
    // There is no menu until show() or showNoStory() has run once.
    return menu_ ? menu_->getChildByTag(button) : nullptr;
}
