// A picture, anchored at its centre. One that is missing is logged, has no size and draws nothing.
#pragma once

#include <string_view>

#include "engine/graphics/Animation.h"
#include "engine/scene/Node.h"

class Sprite : public Node {
public:
    static Sprite* create() { return new Sprite; }
    static Sprite* create(std::string_view file);
    static Sprite* createWithFrame(std::string_view name);
    static Sprite* createWithTexture(Texture* texture);

    // These also give the sprite the picture's size. Setting another content size stretches the picture.
    void setFile(std::string_view file);
    void setFrame(std::string_view name);
    void setFrame(SpriteFrame frame);
    void setTexture(Texture* texture);

    const SpriteFrame& getFrame() const { return frame_; }
    Texture* getTexture() const { return frame_.texture; }
    bool hasPicture() const { return !frame_.isEmpty(); }
    // The frame's or the file's name, as it was asked for.
    const std::string& getPictureName() const { return frame_.name; }
    std::string describe() const override { return frame_.name; }

    // Mirrors the picture, but not the children.
    void setFlippedX(bool flipped) { isFlippedX_ = flipped; }
    void setFlippedY(bool flipped) { isFlippedY_ = flipped; }
    bool isFlippedX() const { return isFlippedX_; }
    bool isFlippedY() const { return isFlippedY_; }

protected:
    Sprite() { setAnchorPoint(kAnchorCenter); }

    void draw(Renderer& renderer, const Transform& toWorld) const override;

private:
    SpriteFrame frame_;
    bool isFlippedX_ = false;
    bool isFlippedY_ = false;
};

namespace Act {

// For a sprite: shows the frames once, and stays on the last.
ActionPtr animate(Animation animation);

}  // namespace Act
