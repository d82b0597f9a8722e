/*
 * Animates a record player with one switch, setTurning(). While it is on, the arm rests on the
 * record, the record spins and a timer sends up notes, each of which removes itself when its
 * flight ends.
 */
#include "screens/playback/Turntable.h"

#include <fmt/format.h>

#include "model/Random.h"
#include "ui/Kit.h"

namespace {

constexpr Vec2 kSpindle{-45, 22};
constexpr Vec2 kArmPivot{215, 175};
constexpr Vec2 kArmAnchor{0.5f, 0.86f};
constexpr float kArmOnRecord = 27;
constexpr float kArmSeconds = 0.35f;
constexpr float kTurnSeconds = 4;

constexpr int kNotePictures = 3;
constexpr float kNoteInterval = 0.8f;
constexpr float kNoteSeconds = 2.4f;

}  // namespace

Turntable::Turntable() {
    add(makeSprite("turntable.png"));
    record_ = add(makeSprite("turntablerecord.png"), kSpindle);
    arm_ = add(makeSprite("turntablearm.png"), kArmPivot);
    arm_->setAnchorPoint(kArmAnchor);
}

void Turntable::setTurning(bool isTurning) {
    // A repeated call changes nothing; otherwise a second endless rotation would be added to the
    // first.
    if (std::exchange(isTurning_, isTurning) == isTurning) return;
    // The arm may still be swinging. Its next turn is to a fixed angle, so it can start from
    // wherever it was stopped.
    arm_->stopAllActions();
    arm_->runAction(Act::rotateTo(kArmSeconds, isTurning ? kArmOnRecord : 0));
    if (isTurning) {
        record_->runAction(Act::forever(Act::rotateBy(kTurnSeconds, 360)));
        schedule(&Turntable::sendNote, kNoteInterval);
    } else {
        record_->stopAllActions();
        unschedule(&Turntable::sendNote);
    }
}

void Turntable::sendNote(float) {
    const std::string picture = fmt::format("turntablenote{}.png", notesSent_++ % kNotePictures);
    auto* note = add(makeSprite(picture, 0.4f), kSpindle + Vec2{Global::randFloat(-160, 160), 190});
    auto rise = Act::moveBy(kNoteSeconds, {Global::randFloat(-90, 130), 250});
    auto fade = Act::sequence(Act::scaleTo(kNoteSeconds / 2, 1), Act::fadeOut(kNoteSeconds / 2));
    // A note grows for 1.2 seconds and fades for 1.2 while it rises, so with one sent every 0.8
    // seconds about three are in the air.
    note->runAction(Act::sequence(Act::together(std::move(rise), std::move(fade)), Act::removeSelf()));
}
