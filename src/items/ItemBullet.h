// What an item shoots. It only flies, along a path that depends on its shooter; ItemActionManage finds what it hits.
#pragma once

#include "engine/nodes/Sprite.h"
#include "items/Item.h"

class ItemBullet : public Sprite {
public:
    using BULLET_DIR = Item::ITEM_DIR;

    static constexpr float kUsualSpeed = 1500;

    static ItemBullet* create(std::string_view frameName);
    // The shooter's animated bullet; null for one that has none.
    static ItemBullet* createSpecial(int shooterId);

    // Null once the shooter is gone. Its id stays.
    Item* getShotItem() const { return shotItem; }
    int getShotItemId() const { return shotItemId; }
    void setShotItem(Item* shooter);
    BULLET_DIR getDir() const { return dir; }
    void setDir(BULLET_DIR direction) { dir = direction; }
    // Points a second: along its direction, and upwards.
    float getSpeedH() const { return speedH; }
    void setSpeedH(float speed) { speedH = speed; }
    float getSpeedV() const { return speedV; }
    void setSpeedV(float speed) { speedV = speed; }

    // A shock wave outlasts what it destroys, and the window's edge.
    bool isShockWave() const { return shotItemId == ItemId::kBigTreeSpirit; }
    // The dog's bark cannot be seen.
    bool isBark() const { return shotItemId == ItemId::kDog; }
    // Shock waves and barks go through whatever only blocks.
    bool canBeBlocked() const { return !isShockWave() && !isBark(); }

    void bulletMove(float dt);
    // Shows the explosion; the bullet itself stays.
    void explode();
    void removeSelf();
    void removeSelfUpdate(float /*dt*/) { removeSelf(); }

private:
    ItemBullet() = default;

    Weak<Item> shotItem;
    int shotItemId = ItemId::kNone;
    BULLET_DIR dir = BULLET_DIR::LEFT;
    float speedH = 0;
    float speedV = 0;
};

// An item that judges for itself what a bullet does to it.
class BulletJudge {
public:
    // True when the bullet is used up.
    virtual bool collision(ItemBullet* bullet) = 0;

protected:
    ~BulletJudge() = default;
};
