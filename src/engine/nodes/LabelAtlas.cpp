/*
 * Draws each character as one cell of a single-row texture, picked by its distance from the first
 * character.
 */
#include "engine/nodes/LabelAtlas.h"

#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"

LabelAtlas* LabelAtlas::create(std::string_view text, std::string_view file, Size cell, char firstCharacter) {
    auto* label = new LabelAtlas;
    label->map_ = TextureCache::load(file);
    label->cell_ = cell;
    label->firstCharacter_ = firstCharacter;
    // Needs the cell set above, because it computes the content size.
    label->setString(text);
    return label;
}

void LabelAtlas::setString(std::string_view text) {
    text_ = text;
    setContentSize({cell_.width * text_.size(), cell_.height});
}

void LabelAtlas::draw(Renderer& renderer, const Transform& toWorld) const {
    if (!map_) return;
    for (std::size_t index = 0; index < text_.size(); ++index) {
        // With '0' first and cells 10 wide, '3' takes the pixels from 30 to 40.
        const Rect pixels{{(text_[index] - firstCharacter_) * cell_.width, 0}, cell_};
        if (pixels.minX() < 0 || pixels.maxX() > map_->getSize().width) continue;
        renderer.drawQuad(*map_, pixels, {{index * cell_.width, 0}, cell_}, toWorld, getDisplayedColor());
    }
}
