// The mode in which two fingers, the mouse wheel or two buttons size one item. It takes every touch until Done is
// pressed.
#pragma once

#include <map>

#include "engine/scene/Node.h"

class Item;

class TrimPanel : public Node {
public:
    // Closed.
    static TrimPanel* create() { return new TrimPanel; }

    // Done takes the place of the item's scale button.
    void open(Item* item);
    void close();

private:
    TrimPanel();

    void moveFinger(const Touch& touch);
    void scaleTrimBy(float factor);

    Weak<Item> item_;
    Node* controls_;
    Node* hint_;
    TouchListener* listener_;
    // Where the first two fingers are, by touch id.
    std::map<int, Vec2> fingers_;
};
