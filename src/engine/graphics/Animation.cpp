/*
 * Builds animations from named sprite frames and keeps them in one map for the whole process, from
 * which callers get copies, so clearing it does not touch an animation already handed out.
 */
#include "engine/graphics/Animation.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/graphics/SpriteFrameCache.h"

namespace {

std::map<std::string, Animation>& animations() {
    static auto* instance = new std::map<std::string, Animation>;
    return *instance;
}

}  // namespace

Animation Animation::fromFrames(const std::vector<std::string>& names, float secondsPerFrame) {
    Animation animation{{}, secondsPerFrame};
    // A missing frame shortens the animation: of 8 names at 0.1 seconds, one missing leaves 0.7
    // seconds.
    for (const std::string& name : names)
        if (auto frame = SpriteFrameCache::get(name); !frame.isEmpty()) animation.frames.push_back(std::move(frame));
    return animation;
}

void AnimationCache::add(const std::string& name, Animation animation) {
    animations()[name] = std::move(animation);
}

Animation AnimationCache::get(const std::string& name) {
    if (const auto found = animations().find(name); found != animations().end()) return found->second;
    Log::missingAsset("animation", name);
    return {};
}

void AnimationCache::clear() {
    animations().clear();
}
