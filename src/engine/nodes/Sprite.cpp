/*
 * Draws one frame of a texture over the node's content box. Files, cached names and whole textures
 * all end in the same setter, which stores the frame and takes over its size. The animation sets
 * its frames that way too, so it also replaces a content size that was set by hand.
 */
#include "engine/nodes/Sprite.h"

#include "engine/actions/Actions.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SpriteFrameCache.h"

Sprite* Sprite::create(std::string_view file) {
    auto* sprite = new Sprite;
    sprite->setFile(file);
    return sprite;
}

Sprite* Sprite::createWithFrame(std::string_view name) {
    auto* sprite = new Sprite;
    sprite->setFrame(name);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    auto* sprite = new Sprite;
    sprite->setTexture(texture);
    return sprite;
}

void Sprite::setFile(std::string_view file) {
    setFrame(SpriteFrame::fromFile(file));
}

void Sprite::setFrame(std::string_view name) {
    setFrame(SpriteFrameCache::get(name));
}

void Sprite::setFrame(SpriteFrame frame) {
    frame_ = std::move(frame);
    setContentSize(frame_.getSize());
}

void Sprite::setTexture(Texture* texture) {
    setFrame(SpriteFrame::whole(texture));
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) const {
    if (frame_.isEmpty()) return;
    Rect pixels = frame_.pixelBox;
    // A mirrored picture starts at its far edge and has a negative width: pixels 10 to 40 become
    // an origin of 40 and a width of -30. The next line builds on this result, so both flips can
    // hold at once.
    if (isFlippedX_) pixels = {{pixels.maxX(), pixels.minY()}, {-pixels.size.width, pixels.size.height}};
    if (isFlippedY_) pixels = {{pixels.minX(), pixels.maxY()}, {pixels.size.width, -pixels.size.height}};
    renderer.drawQuad(*frame_.texture, pixels, {{}, getContentSize()}, toWorld, getDisplayedColor());
}

ActionPtr Act::animate(Animation animation) {
    return tween(animation.getDuration(), [frames = animation.frames](Node* node) -> Tween {
        return [frames, sprite = dynamic_cast<Sprite*>(node)](float fraction) {
            if (!sprite || frames.empty()) return;
            // With 4 frames, a fraction of 0.5 gives index 2. A fraction of 1 would give 4, past
            // the end, so it is held at 3.
            sprite->setFrame(frames[std::min(static_cast<std::size_t>(fraction * frames.size()), frames.size() - 1)]);
        };
    });
}
