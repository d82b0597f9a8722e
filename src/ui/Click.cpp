#include "ui/Click.h"

#include <utility>

#include "engine/audio/Audio.h"
#include "model/AppConstants.h"
#include "model/Settings.h"

namespace {

int recorderCount = 0;

}  // namespace

void Global::playButtonEffect() {
    if (recorderCount == 0 && Settings::isPlayEffectMusic()) Audio::playEffect(AppConstants::kButtonEffect);
}

RecordingFlag& RecordingFlag::operator=(bool isRecording) {
    recorderCount += isRecording - std::exchange(isSet_, isRecording);
    return *this;
}
