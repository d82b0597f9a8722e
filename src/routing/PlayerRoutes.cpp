// What the host's music service and video player tell the story players, and the question before streaming.
#include "host/HostCallbacks.h"
#include "routing/replies/SceneReceivers.h"
#include "screens/playback/AbsoluteMusicLayer.h"
#include "screens/playback/PlayVideoStoryLayer.h"
#include "storage/MySqlite.h"
#include "ui/HostServices.h"
#include "ui/TipLayer.h"

void HostCallbacks::loadMusicSuccess() {
    toLayer<AbsoluteMusicLayer, LayerTag::AbsoluteMusic, &AbsoluteMusicLayer::loadPlayStorySuccess>();
}

void HostCallbacks::loadMusicFail() {
    toLayer<AbsoluteMusicLayer, LayerTag::AbsoluteMusic, &AbsoluteMusicLayer::loadPlayStoryFail>();
}

void HostCallbacks::loadVideoSuccess() {
    toLayer<PlayVideoStoryLayer, LayerTag::PlayVideoStory, &PlayVideoStoryLayer::loadVideoSuccess>();
}

void HostCallbacks::loadVideoFail() {
    toLayer<PlayVideoStoryLayer, LayerTag::PlayVideoStory, &PlayVideoStoryLayer::loadVideoFail>();
}

void HostCallbacks::nativeGetCurrentPos(int milliseconds) {
    toLayer<PlayVideoStoryLayer, LayerTag::PlayVideoStory, &PlayVideoStoryLayer::setCurrentPosition>(milliseconds /
                                                                                                     1000);
}

int MySqlite::getAudioAndVideoFromServer(const UserInfo::StoryInfo& story) {
    if (!needsStreaming(story) || Global::isWifi()) return 0;
    Global::getTip(TipKind::PlayWithoutWifi);
    return 1;
}
