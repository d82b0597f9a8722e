// Texts spoken by espeak-ng.
#pragma once

#include "assets/FileIo.h"
#include "assets/sound/Recording.h"

namespace world {

// `voice` is one of the program's own, such as "en-gb+f3".
void speak(const std::string& text, const std::string& voice, const assets::Path& wavFile);
// What `speak` wrote, at the rate of all other sounds and with a breath before and after it.
assets::Recording readSpeech(const assets::Path& wavFile);

}  // namespace world
