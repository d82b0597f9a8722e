// One texture for each picture file.
#pragma once

#include <functional>
#include <string_view>

#include "engine/graphics/Texture.h"

namespace TextureCache {

// Null, and logged, for a file that is missing or no picture. A file that has changed since gives a new texture.
Texture* load(std::string_view file);
// `onLoaded` gets what `load` gives, in a later step. Call Texture::decodeAhead there for what is shown next.
void loadAsync(std::string_view file, std::function<void(Texture*)> onLoaded);
bool contains(std::string_view file);

// Whoever still holds a removed texture can go on using it.
void remove(std::string_view file);
void removeUnused();
void clear();

}  // namespace TextureCache
