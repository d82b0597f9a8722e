// Something to tap, as a child of a Menu. It is as large as what it shows, and anchored at its centre.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

class MenuItem : public Node {
public:
    using Callback = std::function<void()>;

    // Shows any node: a sprite, a label, a group. Colour and opacity reach it.
    static MenuItem* create(Node* content, Callback callback = {});
    // Shows `pressed` in place of `normal` while a finger is on the item.
    static MenuItem* create(Node* normal, Node* pressed, Callback callback);

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    bool isEnabled() const { return isEnabled_; }
    virtual void setEnabled(bool enabled) { isEnabled_ = enabled; }
    bool isSelected() const { return isSelected_; }

    // The menu calls these: a finger came onto the item, left it, was lifted on it.
    virtual void selected() { setSelected(true); }
    virtual void unselected() { setSelected(false); }
    virtual void activate();

    // Replaces what the item shows and takes its size. Null leaves the item empty, and as large as it was.
    void setNode(Node* content);
    Node* getNode() const { return content_; }
    // Replaces what the item shows while a finger is on it. Null shows `content` then too.
    void setPressedNode(Node* pressed);

protected:
    MenuItem();

private:
    void setSelected(bool selected);

    Callback callback_;
    Node* content_ = nullptr;
    Node* pressedContent_ = nullptr;
    bool isEnabled_ = true;
    bool isSelected_ = false;
};
