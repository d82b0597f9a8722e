// The cats' magic ball. For a moment it pulls in the items around it, and takes them along when it vanishes.
// A boss is too heavy, and loses a hit point instead.
#pragma once

#include "items/Item.h"

class MagicSpecialBullet : public Node {
public:
    static MagicSpecialBullet* create() { return new MagicSpecialBullet; }

    void setShotItem(Item* shooter) { shotItem = shooter; }
    // One step of pulling.
    void absorb(float dt);

private:
    MagicSpecialBullet();

    void catchItems(const LivePages& player);
    void vanish();

    Weak<Item> shotItem;
    ItemList absorbedItems;
    float lifeTime = 1.3f;
    bool isFinished = false;
};
