// A text put together from the cells of a digit map. Anchored at its lower left corner.
#pragma once

#include <string_view>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

class LabelAtlas : public Node {
public:
    // `firstCharacter` is the one in the map's first cell. A character without a cell leaves a gap.
    static LabelAtlas* create(std::string_view text, std::string_view file, Size cell, char firstCharacter = '0');

    const std::string& getString() const { return text_; }
    void setString(std::string_view text);
    std::string describe() const override { return text_; }

protected:
    LabelAtlas() = default;

    void draw(Renderer& renderer, const Transform& toWorld) const override;

private:
    std::string text_;
    Strong<Texture> map_;
    Size cell_;
    char firstCharacter_ = '0';
};
