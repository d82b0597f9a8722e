// The base of the three bosses. One stays on its spot, faces left and attacks when it is tapped. Each hit costs it a
// point, and with the last one it leaves the page.
#pragma once

#include "items/ItemBullet.h"
#include "items/characters/Character.h"

class BossCharacter : public Character, public BulletJudge {
public:
    int getHp() const { return hp; }
    bool isDead() const { return hp <= 0; }
    // Takes one point, whatever the argument.
    void reduceHp(int /*points*/);
    // One point, and a pause that outlasts the magic ball.
    void takeMagicHit();

    void stopMove() override;
    bool collision(ItemBullet* bullet) override;

protected:
    explicit BossCharacter(int points) : hp(points) { setDir(ITEM_DIR::LEFT); }

    // Starts the exit. It is called once, and from then on the status must not change again.
    virtual void die() = 0;
    // Nothing hits, starts or stops it then.
    virtual bool isOutOfReach() const { return isDead(); }

    // For bosses whose box follows their pose. In window coordinates.
    Rect getPoseBox() const;
    // A patch of fire on the ground, counted from the box's lower left corner at the natural size.
    void addFire(std::string_view sound, Vec2 offset);
    // A big gust of wind.
    void fanning();
    void leaveSoon();

private:
    void removeAbsorbUpdate(float /*dt*/) { setAbsorbed(false); }
    void remove(float /*dt*/) { leavePage(); }

    int hp;
};
