/*
 * Swaps a normal and an optional pressed node as the item is selected, and runs a callback when
 * activated while enabled. The normal node gives the item its size; the pressed one is centred on
 * it and leaves the size alone.
 */
#include "engine/widgets/MenuItem.h"

MenuItem::MenuItem() {
    setAnchorPoint(kAnchorCenter);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

MenuItem* MenuItem::create(Node* content, Callback callback) {
    auto* item = new MenuItem;
    item->setNode(content);
    item->setCallback(std::move(callback));
    return item;
}

MenuItem* MenuItem::create(Node* normal, Node* pressed, Callback callback) {
    // The normal node goes first, since its size fixes the centre at which the pressed one is put.
    auto* item = create(normal, std::move(callback));
    item->setPressedNode(pressed);
    return item;
}

void MenuItem::activate() {
    // A copy, because the callback may set another.
    if (isEnabled_ && callback_) Callback{callback_}();
}

void MenuItem::setNode(Node* content) {
    if (content_ && content_ != content) content_->removeFromParent();
    content_ = content;
    if (!content) return;
    setContentSize(content->getContentSize());
    content->setAnchorPoint(kAnchorBottomLeft);
    add(content);
}

void MenuItem::setPressedNode(Node* pressed) {
    if (pressed == pressedContent_) return;
    if (pressedContent_) pressedContent_->removeFromParent();
    pressedContent_ = pressed;
    if (!pressed) {
        // A press may have hidden it, and setSelected() leaves visibility alone once there is no
        // pressed node.
        if (content_) content_->setVisible(true);
        return;
    }
    pressed->setAnchorPoint(kAnchorCenter);
    add(pressed, getCenter());
    // Hides one of the two at once, also in the middle of a press.
    setSelected(isSelected_);
}

void MenuItem::setSelected(bool selected) {
    isSelected_ = selected;
    if (!pressedContent_) return;
    pressedContent_->setVisible(selected);
    if (content_) content_->setVisible(!selected);
}
