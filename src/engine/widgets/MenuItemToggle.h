// A menu item with several faces. A tap turns to the next face and then calls back.
#pragma once

#include "engine/widgets/MenuItem.h"

class MenuItemToggle : public MenuItem {
public:
    // At least one face.
    static MenuItemToggle* create(const std::vector<Node*>& faces, Callback callback = {});

    int getSelectedIndex() const { return index_; }
    // Calls nobody back.
    void setSelectedIndex(int index);

    void activate() override;

private:
    MenuItemToggle() = default;

    std::vector<Strong<Node>> faces_;
    int index_ = 0;
};
