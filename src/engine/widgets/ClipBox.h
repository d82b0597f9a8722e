// Shows its children only inside its content box. Cheaper than a ClippingNode, but the box is never slanted.
#pragma once

#include "engine/scene/Node.h"

class ClipBox : public Node {
public:
    static ClipBox* create(Size size) { return new ClipBox(size); }

    void visit(Renderer& renderer, const Transform& parentToWorld) const override;

private:
    explicit ClipBox(Size size);
};
