// A layer filled with its colour.
#pragma once

#include "engine/scene/Layer.h"

class LayerColor : public Layer {
public:
    // The colour's alpha becomes the opacity.
    static LayerColor* create(Color color, Size size = kWinSize) { return new LayerColor(color, size); }

protected:
    explicit LayerColor(Color color = kTransparent, Size size = kWinSize);

    void draw(Renderer& renderer, const Transform& toWorld) const override;
};
