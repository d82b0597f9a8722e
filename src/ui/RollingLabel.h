// One line of text in a box of fixed width, centred on the node's position. A text too long for it runs past endlessly.
// Given a smallest font size, a text a little too long shrinks to fit instead, down to that size, and only then runs.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

class Label;
struct TextStyle;

class RollingLabel : public Node {
public:
    static RollingLabel* create(std::string_view text, float width, float fontSize, Color color,
                                float smallestFontSize = 0) {
        return new RollingLabel(text, width, fontSize, color, smallestFontSize);
    }

    void update(float dt) override;

private:
    RollingLabel(std::string_view text, float width, float fontSize, Color color, float smallestFontSize);

    Label* textLabel;
    Label* loopLabel = nullptr;
};

// The text as one label, centred on its position, when it fits the width; else a rolling label of that width, so that a
// long title runs past at its own size rather than shrinking until it can't be read.
Node* makeOneLine(std::string_view text, float width, const TextStyle& style);
