/*
 * Fills the content box with the displayed colour, after splitting the given colour into colour
 * and opacity.
 */
#include "engine/nodes/LayerColor.h"

#include "engine/graphics/Renderer.h"

LayerColor::LayerColor(Color color, Size size) {
    setColor(color);
    setOpacity(color.a);
    Node::setContentSize(size);
}

void LayerColor::draw(Renderer& renderer, const Transform& toWorld) const {
    renderer.fillRect({{}, getContentSize()}, toWorld, getDisplayedColor());
}
