// The witch. She rests standing, and her spell dives from the top of the page ahead of her.
#pragma once

#include "items/characters/WalkingShooter.h"

class ItemWitch : public WalkingShooter {
public:
    ItemWitch() : WalkingShooter(ItemId::kWitch) {}
};
