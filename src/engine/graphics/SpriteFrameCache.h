// The frames of the registered sprite sheets, by name.
#pragma once

#include <string_view>

#include "engine/graphics/SpriteFrame.h"

namespace SpriteFrameCache {

// `file` is "NAME.plist"; the texture is "NAME.png" unless one is given. False, and logged, for a damaged sheet.
bool addSheet(std::string_view file, Texture* texture = nullptr);
void removeSheet(std::string_view file);
void clear();

bool contains(std::string_view name);
// A missing frame is logged, and comes back empty but with its name.
SpriteFrame get(std::string_view name);

}  // namespace SpriteFrameCache
