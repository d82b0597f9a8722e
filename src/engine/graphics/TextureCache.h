// One texture for each picture file.
#pragma once

#include <functional>
#include <string_view>

#include "engine/graphics/Texture.h"

namespace TextureCache {

// Null, and logged, for a file that is missing or no picture. A file that has changed since gives a new texture.
Texture* load(std::string_view file);
// A copy of the picture with 1/`divisor` of its width and height, for one that is only ever shown small: it decodes
// into less memory, uploads at once and needs no mipmaps of the whole. It counts in the picture's own pixels, so that
// it draws where the picture would.
Texture* loadReduced(std::string_view file, int divisor);
// `onLoaded` gets what `load` gives, in a later step. Call Texture::decodeAhead there for what is shown next.
void loadAsync(std::string_view file, std::function<void(Texture*)> onLoaded);
bool contains(std::string_view file);

// Whoever still holds a removed texture can go on using it.
void remove(std::string_view file);
void removeUnused();
void clear();

}  // namespace TextureCache
