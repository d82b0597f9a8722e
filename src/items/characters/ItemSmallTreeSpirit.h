// The small tree spirit. It throws an acorn straight ahead.
#pragma once

#include "items/characters/WalkingShooter.h"

class ItemSmallTreeSpirit : public WalkingShooter {
public:
    ItemSmallTreeSpirit() : WalkingShooter(ItemId::kSmallTreeSpirit) {}
};
