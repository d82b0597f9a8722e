// The small dragon. It drifts around its home, in a player too. A tap arms one fireball, which leaves when its
// animation next opens its mouth.
#pragma once

#include "items/characters/Character.h"

class ItemDragon : public Character {
public:
    void stopMove() override { Item::stopMove(); }
    void shotBullet() override;

private:
    void setUp() override;
    void start() override;
    void onTap() override { shotArmed = true; }
    void onEvent(const std::string& event) override;
    void face(ITEM_DIR direction) override;
    float pickWalkSpeed() const override;

    void turnArt(ITEM_DIR direction);

    bool shotArmed = false;
};
