#pragma once

#include <string>
#include <string_view>

#include "engine/audio/Audio.h"
#include "model/Settings.h"

// Plays "music/NAME.mp3" once, unless sound effects are off.
inline Audio::EffectId playItemSound(std::string_view name) {
    return Settings::isPlayEffectMusic() ? Audio::playEffect("music/" + std::string(name) + ".mp3") : 0;
}
