/*
 * Works out from bounding boxes and z-orders which item a touch means, how far a dragged one must
 * rise and which ones turn translucent. The tests for hiding go by position in the list, so
 * callers need it sorted by adjustItemZorder, from back to front.
 */
#include "screens/editor/ItemOrder.h"

#include <optional>

namespace ItemOrder {
namespace {

constexpr std::uint8_t kSeeThroughOpacity = 120;

std::vector<Item*> withoutWeather(const ItemList& items) {
    std::vector<Item*> things(items.begin(), items.end());
    std::erase_if(things, [](const Item* item) { return item->isWeather(); });
    return things;
}

// Two opposite corners are enough because both boxes are upright.
bool isInsideRect(const Rect& outer, const Rect& inner) {
    return outer.contains(inner.origin) && outer.contains({inner.maxX(), inner.maxY()});
}

bool hidesAnEarlierOne(const std::vector<Item*>& items, std::size_t index) {
    const Rect box = items[index]->getBoundingBox();
    return std::ranges::any_of(std::span(items).first(index),
                               [&](const Item* earlier) { return isInsideRect(box, earlier->getBoundingBox()); });
}

}  // namespace

Item* touchChooseItem(const ItemList& items, Vec2 location) {
    auto candidates = withoutWeather(items);
    std::erase_if(candidates, [&](const Item* item) { return !item->getBoundingBox().contains(location); });
    Item* choice = nullptr;
    for (std::size_t index = 0; index < candidates.size(); ++index) {
        // The first candidate has none before it and is not skipped, so a point on some item
        // yields a choice.
        if (hidesAnEarlierOne(candidates, index)) continue;
        // With equal z-orders the later one in the list wins.
        if (!choice || candidates[index]->getLocalZOrder() >= choice->getLocalZOrder()) choice = candidates[index];
    }
    return choice;
}

void raiseAboveOverlapped(Item* item, const ItemList& items) {
    const Rect box = item->getBoundingBox();
    int z = item->getLocalZOrder();
    // Each overlapped item can lift the result to one above itself: over items at 2 and 5, an item
    // at 0 ends at 6. It is never lowered.
    for (const Item* other : withoutWeather(items))
        if (other != item && other->getBoundingBox().intersects(box)) z = std::max(z, other->getLocalZOrder() + 1);
    if (z != item->getLocalZOrder()) item->setLocalZOrder(z);
}

void adjustItemZorder(ItemList& items) {
    std::ranges::stable_sort(items, {}, [](const Item* item) { return item->getLocalZOrder(); });
    int rank = -1;
    std::optional<int> rankedZ;
    for (Item* item : withoutWeather(items)) {
        // Items with the same z-order keep sharing one: 0, 0, 3, 7 become 0, 0, 1, 2.
        if (std::exchange(rankedZ, item->getLocalZOrder()) != item->getLocalZOrder()) ++rank;
        item->setLocalZOrder(rank);
    }
}

void checkIsItemBehind(const ItemList& items) {
    const auto things = withoutWeather(items);
    for (std::size_t index = 0; index < things.size(); ++index)
        things[index]->setOpacity(hidesAnEarlierOne(things, index) ? kSeeThroughOpacity : 255);
}

}  // namespace ItemOrder
