/*
 * Makes a frame that covers a whole texture, or an empty one when the texture is null.
 */
#include "engine/graphics/SpriteFrame.h"

#include "engine/graphics/TextureCache.h"

SpriteFrame SpriteFrame::whole(Texture* texture) {
    return texture ? SpriteFrame{texture->getName(), texture, texture->getBox()} : SpriteFrame{};
}

SpriteFrame SpriteFrame::fromFile(std::string_view file) {
    SpriteFrame frame = whole(TextureCache::load(file));
    frame.name = file;
    return frame;
}
