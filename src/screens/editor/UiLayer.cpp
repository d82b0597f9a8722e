// The overlay's parts, its preview and its way out.
#include "screens/editor/UiLayer.h"

#include "model/Strings.h"
#include "model/UserInfo.h"
#include "protocol/NetworkUtil.h"
#include "screens/editor/ChooseMusicLayer.h"
#include "screens/editor/DurationBar.h"
#include "screens/editor/EditorHost.h"
#include "screens/editor/GameLayer.h"
#include "screens/hub/StartScene.h"
#include "screens/playback/PlayStoryLayer.h"
#include "ui/BackgroundMusic.h"
#include "ui/GuideLayer.h"
#include "ui/Kit.h"

namespace {

// No narration is stored under it, so the preview is silent.
constexpr char kPreviewStoryId[] = "review";
constexpr int kDefaultTagId = 22;
constexpr int kNamedPages = 10;
constexpr float kMenuY = 100;
constexpr float kButtonScale = 0.8f;
// The guide to the preview waits until the editor has been drawn once, with its buttons in place.
constexpr float kGuideDelay = 0.2f;
constexpr Vec2 kBarPosition{kWinCenter.x + 20, kWinSize.height - 100};
constexpr TextStyle kPageStyle = TextStyle{50, {131, 36, 5}}.outlined(kWhite, 3);

}  // namespace

// The longest recording is at least one second, because the bar's percentages are divided by it.
// Lengths and tags are not read here but in `onEnter()`, when the canvas can be found.
UiLayer::UiLayer(bool isNewStory)
    : isNewStory_(isNewStory), maxRecordDuration_(std::max(1, UserInfo::getInstance()->getMaxRecordDuration())) {
    addUi();
    addMenu();
    if (isNewStory)
        scheduleOnce(
            "previewGuide", [this](float) { addPreviewGuide(); }, kGuideDelay);
}

GameLayer* UiLayer::getGameLayer() {
    return findGameLayer();
}

void UiLayer::addUi() {
    add(makeSprite("duration01.png"), {kWinCenter.x - 430, kBarPosition.y});
    durationBar = add(DurationBar::create(), kBarPosition);
    pageLabel = add(makeLabel(Text::page1, kPageStyle), {kBarPosition.x, kWinSize.height - 45});
}

void UiLayer::addMenu() {
    menu_ = addMenuTo(this);
    // Lets the grey of `setMenuEnable()` reach the buttons; each button passes it on to its own
    // parts in the same way.
    menu_->setCascadeColorEnabled(true);
    const auto place = [this](MenuItem* button, Button tag, float fromRight, MenuItem::Callback onTap) {
        // Places are counted from the window's right edge, and the tag is what `getButton()`
        // searches for.
        addButton(menu_, button, {kWinSize.width - fromRight, kMenuY}, std::move(onTap))->setTag(tag);
        button->setCascadeColorEnabled(true);
    };
    const auto small = [](std::string_view picture) {
        auto* button = MyButton::create(picture);
        button->setScale(kButtonScale);
        return button;
    };
    recordToggle_ = makeToggle("speechbutton01.png", "speechbutton02.png");
    place(recordToggle_, Button::Record, 1070, [this] { recordCallback(); });
    // The canvas is looked up at the tap, not while the menu is built, when it cannot be found
    // yet.
    place(small("subtitlebtn.png"), Button::Subtitle, 770, [] { getGameLayer()->toggleSubtitle(); });
    place(small("musicbtn.png"), Button::Music, 520, ChooseMusicLayer::open);
    place(small("savebutton01.png"), Button::Save, 310, [this] { createStoryNameCallback(); });
    place(small("storyreviewbtn.png"), Button::Preview, 1370, [this] { reviewCallback(); });
    place(small("back01.png"), Button::Back, 100, [this] { backCallback(); });
}

// Only from now on can the overlay find the canvas, and a reply the overlay.
void UiLayer::onEnter() {
    // The list is filled on the first entry, as a story has pages. Entering again must not run
    // this block, which would replace the lengths of new recordings and the chosen tags with the
    // old story's.
    if (pageDurations.empty()) {
        NetworkUtil::getInstance()->getClassifyList();
        initRecordDurationList();
        // A new story starts with one default tag, a saved one with its own.
        chosenTagIds_ = isNewStory_ ? std::vector{kDefaultTagId} : getGameLayer()->getOldStoryInfo().tagList;
    }
    BackgroundMusic::playChosenTune();
}

void UiLayer::onExit() {
    // A recording still running must not go on without the overlay whose bar ends it.
    finishRecording();
    BackgroundMusic::restore();
}

Node* UiLayer::getButton(Button button) const {
    return menu_->getChildByTag(button);
}

Node* UiLayer::getDurationBar() const {
    return durationBar;
}

void UiLayer::setMenuEnable(bool enable) {
    menu_->setEnabled(enable);
    menu_->setColor(enable ? kWhite : Palette::kGrey);
}

// Page 3 takes the text two after `page1`, so these texts must stay in page order. Page 12 takes
// the first page's text with its "1" replaced by "12", so that text must hold no other "1".
void UiLayer::setPageLabel(int page) {
    // The texts name the first pages only.
    pageLabel->setString(page <= kNamedPages ? Text::page1.after(page - 1).str()
                                             : Global::replaceAll(Text::page1, "1", std::to_string(page)));
}

void UiLayer::addPreviewGuide() {
    // This guide has to wait for the one on saving: without that one, nothing is offered.
    if (UserInfo::getInstance()->isHelpOwn(GuideId::Save))
        offerGuide(getParent(), GuideId::Preview, getButton(Button::Preview));
}

void UiLayer::reviewCallback() {
    // Comes before `composeStory()`, which would otherwise miss the length of the take still
    // running.
    finishRecording();
    auto story = composeStory();
    // Only the composed copy gets this id; the story on the canvas keeps its own.
    story.storyId = kPreviewStoryId;
    const UserInfo::UserData owner{*UserInfo::getInstance()};
    // A picture book needs the player's other factory; both get the current user as the story's
    // owner.
    showLayer(story.type == StoryType::PictureBook ? PlayStoryLayer::createImageBook(story, owner, nullptr)
                                                   : PlayStoryLayer::create(story, owner, {}, nullptr));
    // The player wakes both when it closes.
    Global::pause(getGameLayer());
    Global::pause(this);
}

void UiLayer::backCallback() {
    // The recording ends even if the child then decides to stay; its length is kept.
    finishRecording();
    Global::getTip(TipKind::LeaveUnsaved);
}

void UiLayer::sureExit() {
    finishRecording();
    // A new story's editor is left by changing the scene. A saved story is edited from a book,
    // which closes the editor itself; if no book is found, nothing happens.
    if (isNewStory_) return Director::getInstance()->replaceScene(StartScene::create());
    if (auto* book = findEditorBook()) book->closeEditor();
}
