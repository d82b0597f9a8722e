/*
 * Gives the renderer one callback that draws the stencil and one that draws the children, and
 * leaves the masking to it.
 */
#include "engine/nodes/ClippingNode.h"

#include "engine/graphics/Renderer.h"

ClippingNode* ClippingNode::create(Node* stencil, float alphaThreshold) {
    auto* node = new ClippingNode;
    node->setStencil(stencil);
    node->setAlphaThreshold(alphaThreshold);
    return node;
}

void ClippingNode::visit(Renderer& renderer, const Transform& parentToWorld) const {
    const auto drawChildren = [&] { Node::visit(renderer, parentToWorld); };
    if (!stencil_ || !isVisible()) return drawChildren();
    // The stencil is not visited as a child, so this node's own transform is applied here.
    const auto drawStencil = [&] { stencil_->visit(renderer, parentToWorld * getNodeToParent()); };
    renderer.drawMasked(drawStencil, alphaThreshold_, isInverted_, drawChildren);
}
