// Shows its children only where its stencil would draw. The stencil is placed like a child, but is none.
#pragma once

#include "engine/scene/Node.h"

class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr, float alphaThreshold = 0);

    Node* getStencil() const { return stencil_; }
    // Without a stencil nothing is clipped.
    void setStencil(Node* stencil) { stencil_ = stencil; }
    // From 0 to 1: the stencil counts where its alpha is above this.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    // The children then show everywhere but on the stencil.
    void setInverted(bool inverted) { isInverted_ = inverted; }
    bool isInverted() const { return isInverted_; }

    void visit(Renderer& renderer, const Transform& parentToWorld) const override;

protected:
    ClippingNode() = default;

private:
    Strong<Node> stencil_;
    float alphaThreshold_ = 0;
    bool isInverted_ = false;
};
