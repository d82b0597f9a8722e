// The flying dragon. It blows a gust of wind ahead of it.
#pragma once

#include "items/characters/WalkingShooter.h"

class ItemFlyDragon : public WalkingShooter {
public:
    ItemFlyDragon() : WalkingShooter(ItemId::kFlyDragon) {}
};
