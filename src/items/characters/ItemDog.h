// The dog. Its bark is an invisible bite just in front of it, which lasts a moment.
#pragma once

#include "items/characters/WalkingShooter.h"

class ItemDog : public WalkingShooter {
public:
    ItemDog() : WalkingShooter(ItemId::kDog) {}
};
