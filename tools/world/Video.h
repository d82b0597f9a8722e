// A slide show with a voice, as an MP4 file that any phone plays.
#pragma once

#include <vector>

#include "assets/FileIo.h"

namespace world {

struct Slide {
    assets::Path picture;      // An opaque PNG. All have the same, even size.
    std::vector<float> sound;  // It lasts as long as this does.
};

void writeVideo(const std::vector<Slide>& slides, const assets::Path& file);

}  // namespace world
