// Frame animations, and the cache that holds them by name. Act::animate (Sprite.h) plays one.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/SpriteFrame.h"

struct Animation {
    std::vector<SpriteFrame> frames;
    float secondsPerFrame = 0;

    // Frames that are missing are logged and left out.
    static Animation fromFrames(const std::vector<std::string>& names, float secondsPerFrame);

    float getDuration() const { return secondsPerFrame * static_cast<float>(frames.size()); }
};

namespace AnimationCache {

void add(const std::string& name, Animation animation);
// A missing animation is logged and comes back without frames.
Animation get(const std::string& name);
void clear();

}  // namespace AnimationCache
