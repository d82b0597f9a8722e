// Runs of text and inline nodes that flow from the top left of a box of fixed size. Anchored at its centre.
#pragma once

#include "engine/scene/Node.h"

class RichText : public Node {
public:
    static RichText* create(Size size) { return new RichText(size); }

    // Wraps at a blank where there is one; "\n" breaks the line.
    void pushText(const std::string& text, const std::string& font, float fontSize, Color color);
    // Takes the room of its bounding box, so scale it first.
    void pushNode(Node* node);
    void pushNewLine();

    // What the lines take up, which can be more than the box.
    float getTextHeight() const { return lineTop_ + lineHeight_; }

private:
    explicit RichText(Size size);

    void append(Node* node);

    std::vector<Node*> line_;
    // Counted down from the top of the box.
    float lineTop_ = 0;
    float lineHeight_ = 0;
    float lineWidth_ = 0;
};
