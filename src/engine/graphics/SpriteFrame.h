// A picture: a part of a texture, or all of it. An empty frame draws nothing.
#pragma once

#include <string>

#include "engine/graphics/Texture.h"

struct SpriteFrame {
    std::string name;
    Strong<Texture> texture;
    Rect pixelBox;      // Its origin is the top left corner, counted from the texture's top left.
    float density = 1;  // Pixels per design unit.
    // Lettering is drawn in it, which a person reads as words. Known for the frames of a sheet.
    bool hasWords = false;

    static SpriteFrame whole(Texture* texture);
    // Through the texture cache. The frame has the file's name even when the file is missing.
    static SpriteFrame fromFile(std::string_view file);

    bool isEmpty() const { return !texture; }
    Size getSize() const { return pixelBox.size * (1 / density); }
};
