// A story's pages lie side by side on one strip, each a window wide. They count from 1.
#pragma once

#include "engine/scene/Director.h"

namespace PageGeometry {

constexpr int pageOf(float x) {
    return static_cast<int>(x / kWinSize.width + 1);
}

constexpr float leftEdge(int page) {
    return kWinSize.width * static_cast<float>(page - 1);
}

constexpr float rightEdge(int page) {
    return leftEdge(page + 1);
}

}  // namespace PageGeometry
