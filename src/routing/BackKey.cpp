// What the back key asks first where ending the app would lose a story that is not saved: the question of the screen's
// own Leave button, whose OK leaves only that screen.
#include "screens/editor/EditorHost.h"
#include "screens/editor/UiLayer.h"
#include "screens/playback/AbsoluteMusicLayer.h"
#include "screens/reading/ReadLayer.h"
#include "screens/startup/LogoScene.h"
#include "ui/Layers.h"

bool LogoScene::askAboutUnsavedStory() {
    if (auto* overlay = findUiLayer(); overlay && !overlay->isStorySaved()) {
        overlay->backCallback();
        return true;
    }
    if (auto* reader = findLayer<ReadLayer>(); reader && reader->hasUnsavedReading()) {
        reader->closeCallback();
        return true;
    }
    auto* recorder = findLayer<AbsoluteMusicLayer>();
    if (!recorder || !recorder->hasUnsavedTake()) return false;
    recorder->backCallback();
    return true;
}
