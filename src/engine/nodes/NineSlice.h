// A picture that stretches to any content size while its corners keep their shape. Anchored at its centre.
#pragma once

#include <optional>
#include <string_view>

#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Node.h"

class NineSlice : public Node {
public:
    // The borders that do not stretch, in design units.
    struct Insets {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    // Without a size it has the picture's.
    static NineSlice* create(std::string_view file, std::optional<Size> size = {});
    static NineSlice* createWithFrame(std::string_view name, std::optional<Size> size = {});

    // Keeps the content size.
    void setFrame(std::string_view name);
    // Until then, a third of the picture on every side.
    void setInsets(Insets insets) { insets_ = insets; }
    Size getPictureSize() const { return frame_.getSize(); }
    std::string describe() const override { return frame_.name; }

protected:
    NineSlice(SpriteFrame frame, std::optional<Size> size);

    void draw(Renderer& renderer, const Transform& toWorld) const override;

private:
    SpriteFrame frame_;
    std::optional<Insets> insets_;
};
