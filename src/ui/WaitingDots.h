// A row of dots that grows to the right from its position: one, two, three, four, none, and again.
#pragma once

#include "engine/scene/Node.h"

class WaitingDots : public Node {
public:
    static WaitingDots* create(Color color) { return new WaitingDots(color); }

    void step();

private:
    explicit WaitingDots(Color color) : color_(color) {}

    Color color_;
};
