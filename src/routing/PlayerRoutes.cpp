// What the host's music service and video player tell the story players, and the question before streaming.
#include "host/HostCallbacks.h"
#include "routing/replies/SceneReceivers.h"
#include "screens/playback/AbsoluteMusicLayer.h"
#include "screens/playback/PlayVideoStoryLayer.h"
#include "storage/MySqlite.h"
#include "ui/HostServices.h"
#include "ui/TipLayer.h"

void HostCallbacks::loadMusicSuccess() {
    toLayer<AbsoluteMusicLayer, &AbsoluteMusicLayer::loadPlayStorySuccess>();
}

void HostCallbacks::loadMusicFail() {
    toLayer<AbsoluteMusicLayer, &AbsoluteMusicLayer::loadPlayStoryFail>();
}

void HostCallbacks::loadVideoSuccess() {
    toLayer<PlayVideoStoryLayer, &PlayVideoStoryLayer::loadVideoSuccess>();
}

void HostCallbacks::loadVideoFail() {
    toLayer<PlayVideoStoryLayer, &PlayVideoStoryLayer::loadVideoFail>();
}

// The host reports milliseconds and the player takes whole seconds. The integer division drops the
// remainder, so 2999 becomes 2.
void HostCallbacks::nativeGetCurrentPos(int milliseconds) {
    toLayer<PlayVideoStoryLayer, &PlayVideoStoryLayer::setCurrentPosition>(milliseconds / 1000);
}

// Returns 0 when there is nothing to ask: the story needs no streaming, or Wi-Fi is on. Returns 1
// once the question is up; its confirm starts the open PlayStory, and its cancel removes that
// layer.
int MySqlite::getAudioAndVideoFromServer(const UserInfo::StoryInfo& story) {
    if (!needsStreaming(story) || Global::isWifi()) return 0;
    Global::getTip(TipKind::PlayWithoutWifi);
    return 1;
}
