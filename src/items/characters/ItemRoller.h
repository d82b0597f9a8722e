// The roller. Curled up it stops every bullet. A tap makes it open and lob a shot, and then a hit on its head ends it.
#pragma once

#include "engine/audio/Audio.h"
#include "items/ItemBullet.h"
#include "items/characters/Walker.h"

class ItemRoller : public Walker, public BulletJudge {
public:
    enum class STATUS { STOP, MOVE, ATTACK };

    ItemRoller();

    STATUS getStatus() const { return status; }
    bool getIsChangedBack() const { return isChangedBack; }
    // In window coordinates.
    Rect getHeadBoundingBox() const;

    void shotBullet() override;
    bool collision(ItemBullet* bullet) override;

private:
    ~ItemRoller() override { Audio::stopEffect(soundId); }

    void setUp() override;
    void start() override;
    void rest() override { setStatus(STATUS::STOP); }
    void onTap() override { setStatus(STATUS::ATTACK); }
    void onAnimationEnd(const std::string& animation) override;
    void onEvent(const std::string& event) override;
    bool isWalking() const override { return status == STATUS::MOVE; }

    void setStatus(STATUS next);
    Rect getShellBox() const;

    STATUS status = STATUS::STOP;
    bool isChangedBack = false;  // It is open.
    Audio::EffectId soundId = 0;
};
