// The bullets in flight while a story plays, what they hit, and the explosions.
#pragma once

#include <set>

#include "items/ItemBullet.h"
#include "items/MagicSpecialBullet.h"

class ItemActionManage {
public:
    static ItemActionManage* getInstance();
    static void destoryInstance();

    void normalChange(Item* item) { item->playNextTapAnimation(); }
    // An item that has left its page fires nothing.
    void shot(Item* item);

    const std::vector<Strong<ItemBullet>>& getBulletList() const { return bulletList; }
    void addBullet(ItemBullet* bullet) { bulletList.emplace_back(bullet); }
    void forgetBullet(const ItemBullet* bullet) { std::erase(bulletList, bullet); }
    // There is one magic ball at a time.
    MagicSpecialBullet* getSpecialBullet() const { return specialBullet; }
    void setSpecialBullet(MagicSpecialBullet* ball) { specialBullet = ball; }
    // Takes all bullets and the magic ball off their pages. The next playback starts afresh.
    void endPlayback();

    // One step of every bullet. Without a player nothing moves.
    void bulletCollisionUpdate(float dt);
    void boomEffect(Node* parent, Vec2 position, float scale, int shooterId);
    // True when none of the box's corners is in the window.
    static bool isOutOfWindow(const Rect& box);
    // An explosion's, a bullet's or the fire's frames. They enter the engine's cache when they are first asked for.
    Animation getAnimation(const std::string& name);

private:
    ItemActionManage() = default;

    std::vector<Strong<ItemBullet>> bulletList;
    Weak<MagicSpecialBullet> specialBullet;
    std::set<std::string> cachedAnimations_;
};
