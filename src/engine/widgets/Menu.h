// Turns touches into presses of its MenuItem children. Like a layer it is as large as the window and placed by its
// lower left corner, which starts at the window's centre.
#pragma once

#include <functional>

#include "engine/widgets/MenuItem.h"
#include "engine/widgets/Widget.h"

class Menu : public Widget {
public:
    static Menu* create(const std::vector<MenuItem*>& items = {}) { return new Menu(items); }

    // In one row or one column, centred on the menu's position.
    void alignItemsHorizontally(float gap) { alignItems({1, 0}, gap); }
    void alignItemsVertically(float gap) { alignItems({0, -1}, gap); }

    // Runs when a finger comes down on an item, some frames before the item is tapped: time to get ready for what
    // it opens.
    std::function<void()> onPress;

protected:
    explicit Menu(const std::vector<MenuItem*>& items);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    MenuItem* findItemAt(Vec2 location) const;
    void select(MenuItem* item);
    void alignItems(Vec2 direction, float gap);

    Weak<MenuItem> selectedItem_;
};
