// The roller. Curled up it stops every bullet. A tap makes it open and lob a shot, and then a hit on its head ends it.
#pragma once

#include "engine/audio/Audio.h"
#include "items/ItemBullet.h"
#include "items/characters/Walker.h"

class ItemRoller : public Walker, public BulletJudge {
public:
    enum class Status { Stop, Move, Attack };

    ItemRoller();

    Status getStatus() const { return status_; }
    bool isChangedBack() const { return isChangedBack_; }
    // In window coordinates.
    Rect getHeadBoundingBox() const;

    void shotBullet() override;
    bool collision(ItemBullet* bullet) override;

private:
    ~ItemRoller() override { Audio::stopEffect(soundId_); }

    void setUp() override;
    void start() override;
    void rest() override { setStatus(Status::Stop); }
    void onTap() override { setStatus(Status::Attack); }
    void onAnimationEnd(const std::string& animation) override;
    void onEvent(const std::string& event) override;
    bool isWalking() const override { return status_ == Status::Move; }

    void setStatus(Status status);
    Rect getShellBox() const;

    Status status_ = Status::Stop;
    bool isChangedBack_ = false;  // It is open.
    Audio::EffectId soundId_ = 0;
};
