// The ice bird. It drops an icicle below itself.
#pragma once

#include "items/characters/WalkingShooter.h"

class ItemIceBird : public WalkingShooter {
public:
    ItemIceBird() : WalkingShooter(ItemId::kIceBird) {}
};
