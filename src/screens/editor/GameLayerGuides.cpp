// The canvas's own prompts: how to take an item away, and a reminder to record.
#include "model/UserInfo.h"
#include "screens/editor/ChooseMusicLayer.h"
#include "screens/editor/EditorHost.h"
#include "screens/editor/GameLayer.h"
#include "screens/editor/StoryNameDialog.h"
#include "screens/editor/UiLayer.h"
#include "screens/editor/choosers/ChooseAnimationLayer.h"
#include "screens/playback/PlayStoryLayer.h"
#include "ui/GuideLayer.h"
#include "ui/Layers.h"

namespace {

constexpr float kSpeechTipSeconds = 120;
// The reminder waits for its next turn while one of these is in front.
bool isAnotherInFront() {
    return hasLayer<GuideLayer>() || hasLayer<PlayStoryLayer>() || hasLayer<ChooseAnimationLayer>() ||
           hasLayer<ChooseMusicLayer>() || hasLayer<StoryNameDialog>();
}

// The later prompts come only after the first tour of the editor.
bool isDue(GuideId guide) {
    const UserInfo* user = UserInfo::getInstance();
    return user->isHelpOwn(GuideId::Save) && !user->isHelpOwn(guide);
}

}  // namespace

void GameLayer::addRemoveGuide(Item* item) {
    if (isDue(GuideId::AnimatedItemInEditor)) {
        showGuide(runningScene(), GuideId::AnimatedItemInEditor, item);
        setMenusEnabled(false);
    } else if (item->isNeedChooseAnimation()) {
        item->showChooseAnimationLayer();
    } else {
        item->move();
    }
}

void GameLayer::scheduleSpeechTip() {
    if (isDue(GuideId::SpeechTip)) schedule(&GameLayer::setSpeechTip, kSpeechTipSeconds);
}

void GameLayer::setSpeechTip(float) {
    if (!isShowSpeechTip_) return unschedule(&GameLayer::setSpeechTip);
    UiLayer* overlay = findUiLayer();
    if (!overlay || isAnotherInFront()) return;
    showGuide(runningScene(), GuideId::SpeechTip, overlay->getButton(UiLayer::Button::Record));
}
