// Which of a page's items lies in front of which. The weather takes no part: it keeps its own z-order.
#pragma once

#include "items/Item.h"

namespace ItemOrder {

// The topmost item at a point of the window, or null. One that wholly hides an item behind it gives way to that one.
Item* touchChooseItem(const ItemList& items, Vec2 location);
void raiseAboveOverlapped(Item* item, const ItemList& items);
// Sorts the list from back to front, and closes the gaps between the z-orders.
void adjustItemZorder(ItemList& items);
// Makes each item translucent that wholly hides one before it in the list, and the others opaque.
void checkIsItemBehind(const ItemList& items);

}  // namespace ItemOrder
