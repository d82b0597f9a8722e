/*
 * Ties the app's life cycle to the director, sound, the user's online state and the network. Going
 * to the background stops drawing and sound and takes the user offline; coming back undoes this
 * for whichever screens are open. The online value is kept in `savedOnLine_` between the two.
 */
#include "app/StoryApp.h"

#include "engine/audio/Audio.h"
#include "engine/net/HttpClient.h"
#include "model/UserInfo.h"
#include "routing/HostRoutes.h"
#include "screens/editor/EditorHost.h"
#include "screens/editor/UiLayer.h"
#include "screens/hub/StartScene.h"
#include "screens/playback/AbsoluteMusicLayer.h"
#include "screens/playback/BedtimeStoryLayer.h"
#include "screens/playback/PlayStoryLayer.h"
#include "screens/playback/PlayVideoStoryLayer.h"
#include "screens/startup/HotUpdate.h"
#include "ui/Layers.h"

namespace {

// How long the last requests, the change to offline among them, may hold up the exit.
constexpr float kFarewellSeconds = 2;

}  // namespace

StoryApp::StoryApp() {
    routeHostCallbacks();
}

GlAttributes StoryApp::getGlAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

// The first scene is `HotUpdate`, not the hub.
bool StoryApp::onLaunch() {
    Director::getInstance()->replaceScene(HotUpdate::create());
    return true;
}

void StoryApp::onEnterBackground() {
    Director::getInstance()->stopAnimation();
    // Each screen is looked up anew and may be absent, so every result is checked before use.
    if (auto* overlay = findUiLayer()) overlay->finishRecording();
    Audio::pauseBackgroundMusic();
    if (auto* audio = findLayer<AbsoluteMusicLayer>()) audio->enterBackground();
    if (auto* video = findLayer<PlayVideoStoryLayer>()) video->enterBackground();
    if (auto* bedtime = findLayer<BedtimeStoryLayer>()) bedtime->startFixedTime();
    // Has to be read before the next line sets it to 0, or the return to the foreground would
    // restore 0.
    savedOnLine_ = UserInfo::getInstance()->onLine;
    UserInfo::getInstance()->setOnLine(0);
}

void StoryApp::onEnterForeground() {
    Director::getInstance()->startAnimation();
    // Music stays paused if the user has turned it off.
    if (UserInfo::isPlayBgMusic()) Audio::resumeBackgroundMusic();
    if (auto* pages = findLayer<PlayStoryLayer>()) pages->enterForeground();
    if (auto* audio = findLayer<AbsoluteMusicLayer>()) audio->enterForeground();
    if (auto* bedtime = findLayer<BedtimeStoryLayer>()) bedtime->cancelFixedTime();
    UserInfo::getInstance()->setOnLine(savedOnLine_);
    if (auto* hub = findScene<StartScene>()) hub->limitWaitForWeixin();
}

void StoryApp::onShutDown() {
    // Comes before the client shuts down, so that the request it causes can still be sent within
    // `kFarewellSeconds`.
    UserInfo::getInstance()->setOnLine(0);
    HttpClient::shutDown(kFarewellSeconds);
}
