/*
 * Cycles through its faces by handing the next one to setNode(); an index outside the list changes
 * nothing.
 */
#include "engine/widgets/MenuItemToggle.h"

MenuItemToggle* MenuItemToggle::create(const std::vector<Node*>& faces, Callback callback) {
    auto* toggle = new MenuItemToggle;
    // Strong references keep the other faces alive after setNode() takes them off the item.
    toggle->faces_.assign(faces.begin(), faces.end());
    toggle->setSelectedIndex(0);
    toggle->setCallback(std::move(callback));
    return toggle;
}

void MenuItemToggle::setSelectedIndex(int index) {
    if (index < 0 || index >= std::ssize(faces_)) return;
    index_ = index;
    setNode(faces_[index]);
}

void MenuItemToggle::activate() {
    if (!isEnabled()) return;
    // Of three faces, 2 is followed by 0. The callback runs afterwards and sees the new index.
    setSelectedIndex(index_ + 1 < std::ssize(faces_) ? index_ + 1 : 0);
    MenuItem::activate();
}
