// A node as large as the window. It is placed by its lower left corner, and scales and turns about its middle.
#pragma once

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

class Layer : public Node {
public:
    static Layer* create() { return new Layer; }

protected:
    Layer() {
        Node::setContentSize(kWinSize);
        setAnchorPoint(kAnchorCenter);
        setIgnoreAnchorForPosition(true);
    }
};
