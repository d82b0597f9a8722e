// A tall panel at the window's left edge, with a scrolling column of the items that can be dragged onto the page.
#pragma once

#include <optional>

#include "engine/scene/Node.h"
#include "model/records/Catalogue.h"

class Item;
class ScrollView;

class ItemToolbar : public Node {
public:
    enum class Kind { Still, Animated, Interactive };
    static constexpr float kWidth = 294;

    // Empty, and just outside the window.
    static ItemToolbar* create() { return new ItemToolbar; }
    static std::optional<Kind> kindFor(const Record::ItemInfo& info, bool isImageBook);

    // Adds a cell below the others, in which `item` stands for the id.
    void setHaloToItem(int itemId, Item* item);
    // The cell that shows at a point of the window, or null. Its tag is the item's id.
    const Node* findCellAt(Vec2 location) const;

    void toolbarMoveIn();
    void toolbarMoveOut();

private:
    ItemToolbar();

    void slideTo(float x);

    ScrollView* list_;
};
