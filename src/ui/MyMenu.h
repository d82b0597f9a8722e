// The menu for scrolling content: a list can be dragged from its buttons, and what is scrolled away takes no touch.
#pragma once

#include "engine/widgets/Menu.h"

class MyMenu : public Menu {
public:
    static MyMenu* create(const std::vector<MenuItem*>& items = {}) { return new MyMenu(items); }

private:
    explicit MyMenu(const std::vector<MenuItem*>& items);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
};
