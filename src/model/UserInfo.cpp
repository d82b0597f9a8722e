/*
 * Holds the shared UserInfo object and answers what its user owns. The lists hold plain ids, while
 * isOwned and addOwned take a combined number: kindOf finds its kind, and subtracting that kind's
 * offset gives the plain id. Shop props and the two charged lists have no kind, so combined
 * numbers do not reach them.
 */
#include "model/UserInfo.h"

#include <algorithm>
#include <memory>

namespace {

std::unique_ptr<UserInfo> instance;

template <class Id>
bool holds(const std::vector<Id>& list, Id id) {
    return std::ranges::find(list, id) != list.end();
}

template <class Id>
void addOnce(std::vector<Id>& list, int id) {
    // The cast lets seenGuides, a list of GuideId, share this with the lists of int.
    if (!holds(list, static_cast<Id>(id))) list.push_back(static_cast<Id>(id));
}

// An offset itself is the last number of the kind before it.
PropListId kindOf(int number) {
    using enum PropListId;
    // Must run from the highest offset to the lowest, as the first one below number wins. If
    // StoryBg's offset were 1000, 1000 would still be an Item and 1001 the first StoryBg.
    for (const auto kind : {ReadStory, Prize, Help, Prop, StoryBg})
        if (number > toInt(kind)) return kind;
    return Item;
}

}  // namespace

UserInfo* UserInfo::getInstance() {
    if (!instance) instance = std::make_unique<UserInfo>();
    return instance.get();
}

// Pointers obtained before this dangle, so ask getInstance again afterwards.
void UserInfo::destroyInstance() {
    instance.reset();
}

// clang-format off
bool UserInfo::isShopPropOwn(int shopPropId) const { return holds(ownedShopProps, shopPropId); }
bool UserInfo::isPropOwn(int propId) const { return holds(ownedProps, propId); }
bool UserInfo::isItemOwn(int itemId) const { return holds(ownedItems, itemId); }
bool UserInfo::isStoryBgIdOwn(int storyBgId) const { return holds(ownedStoryBgs, storyBgId); }
bool UserInfo::isReadStoryOwn(int readId) const { return holds(ownedReadStories, readId); }
bool UserInfo::isHelpOwn(GuideId guide) const { return holds(seenGuides, guide); }
bool UserInfo::isPrizeOwn(int prizeId) const { return holds(ownedPrizes, prizeId); }
bool UserInfo::isItemCharge(int itemId) const { return holds(chargedItems, itemId); }
bool UserInfo::isStoryBgCharge(int storyBgId) const { return holds(chargedStoryBgs, storyBgId); }
// clang-format on

bool UserInfo::isOwned(int propListId) const {
    const auto kind = kindOf(propListId);
    const int thing = propListId - toInt(kind);
    switch (kind) {
        case PropListId::Item: return isItemOwn(thing);
        case PropListId::StoryBg: return isStoryBgIdOwn(thing);
        case PropListId::Prop: return isPropOwn(thing);
        case PropListId::Help: return isHelpOwn(GuideId(thing));
        case PropListId::Prize: return isPrizeOwn(thing);
        case PropListId::ReadStory: return isReadStoryOwn(thing);
    }
    return false;
}

void UserInfo::addOwned(int propListId) {
    const auto kind = kindOf(propListId);
    const int thing = propListId - toInt(kind);
    // Has to pair kinds and lists just as isOwned does, or a thing added would not be found again.
    switch (kind) {
        case PropListId::Item: return addOnce(ownedItems, thing);
        case PropListId::StoryBg: return addOnce(ownedStoryBgs, thing);
        case PropListId::Prop: return addOnce(ownedProps, thing);
        case PropListId::Help: return addOnce(seenGuides, thing);
        case PropListId::Prize: return addOnce(ownedPrizes, thing);
        case PropListId::ReadStory: return addOnce(ownedReadStories, thing);
    }
}

void UserInfo::clearList() {
    // Cleared apart, because its element type keeps it out of the loop over the int lists. Fields
    // other than the lists stay as they are.
    seenGuides.clear();
    for (auto* list : {&ownedShopProps, &ownedProps, &ownedItems, &ownedStoryBgs, &ownedReadStories, &ownedPrizes,
                       &chargedItems, &chargedStoryBgs})
        list->clear();
}
