#include "ui/BackgroundMusic.h"

#include <iterator>

#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "model/AppConstants.h"
#include "model/Settings.h"
#include "ui/Hub.h"

namespace {

// The tunes follow it.
constexpr int kNoTuneId = 1;
// The microphone hears it too, so it must stay under the child's voice.
constexpr float kSoftVolume = 0.1f;

// Its exit hooks are running, and it still is the running scene.
bool isSceneLeaving() {
    const Scene* scene = Director::getInstance()->getRunningScene();
    return !scene || !scene->isRunning();
}

}  // namespace

void BackgroundMusic::playTune(int tuneId) {
    if (!Settings::isPlayBgMusic()) return;
    const int index = tuneId - kNoTuneId - 1;
    if (index < 0 || index >= std::ssize(AppConstants::kGameMusic)) return Audio::stopBackgroundMusic();
    Audio::setBackgroundMusicVolume(kSoftVolume);
    Audio::playBackgroundMusic(AppConstants::kGameMusic[index], true);
}

void BackgroundMusic::playChosenTune() {
    if (!isSceneLeaving()) playTune(Settings::getChooseMusicBgIdFromXml());
}

void BackgroundMusic::restore() {
    Audio::setBackgroundMusicVolume(Settings::getBgMusicVolume());
    if (findHub()) playHubTune();
}

void BackgroundMusic::playHubTune() {
    if (Settings::isPlayBgMusic()) Audio::playBackgroundMusic(AppConstants::kStartMusic, true);
}
