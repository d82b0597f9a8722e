// One line of text in a box of fixed width, centred on the node's position. A text too long for it runs past endlessly.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

class Label;

class RollingLabel : public Node {
public:
    static RollingLabel* create(std::string_view text, float width, float fontSize, Color color) {
        return new RollingLabel(text, width, fontSize, color);
    }

    void update(float dt) override;

private:
    RollingLabel(std::string_view text, float width, float fontSize, Color color);

    Label* textLabel;
    Label* loopLabel = nullptr;
};
