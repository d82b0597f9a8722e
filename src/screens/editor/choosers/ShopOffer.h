// The questions that a chooser asks when the child wants something that the shop sells. Each dialog carries the offer
// that the shop should open on.
#pragma once

#include "ui/TipLayer.h"

namespace ShopOffer {

enum class Kind { Item = 1, Background = 2, Capacity = 4 };
inline constexpr int kPageCapacity = 2;

inline void askForItem(int itemId) {
    TipLayer::create(TipKind::LockedItem, 0, itemId, toInt(Kind::Item))->show();
}

inline void askForBackground(int storyBgId) {
    TipLayer::create(TipKind::LockedBackground, 0, storyBgId, toInt(Kind::Background))->show();
}

inline void askForMorePages() {
    TipLayer::create(TipKind::MorePages, 0, kPageCapacity, toInt(Kind::Capacity))->show();
}

}  // namespace ShopOffer
