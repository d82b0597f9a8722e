/*
 * Drives two attacks, chosen at random by a tap. HAND is one animation whose end shakes the page.
 * FIRE is a chain: the end of fire1 launches a wave, the wave's own action waits a second, and
 * then fire2 leads back to move. The waves are remembered weakly so that the spirit can take them
 * along when it dies.
 */
#include "items/characters/ItemBigTreeSpirit.h"

#include "engine/actions/Actions.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "items/ItemSound.h"
#include "items/Shake.h"
#include "model/Random.h"

namespace {

constexpr int kHitPoints = 10;
constexpr Size kBodySize{460, 700};
constexpr float kWaveGap = 50;
constexpr float kWaveSeconds = 1;
constexpr float kFadeSeconds = 0.5f;
constexpr Tag kPageShake = ItemId::kBigTreeSpirit;

}  // namespace

ItemBigTreeSpirit::ItemBigTreeSpirit() : BossCharacter(kHitPoints) {}

void ItemBigTreeSpirit::setUp() {
    setContentSize(kBodySize);
    setMixes({{"move", "hand"}, {"hand", "move"}, {"move", "fire1"}, {"fire1", "fire2"}, {"fire2", "move"}});
}

void ItemBigTreeSpirit::onTap() {
    setStatus(Global::randInt(0, 100) < 50 ? STATUS::HAND : STATUS::FIRE);
}

void ItemBigTreeSpirit::setStatus(STATUS next) {
    if (next == status || status == STATUS::DEAD || !skeleton) return;
    switch (next) {
        case STATUS::STOP: holdSkeleton(); break;
        case STATUS::MOVE: playThenLoop({"move"}); break;
        case STATUS::HAND: playThenLoop({"hand", "move"}); break;
        // Nothing is queued behind fire1. The chain goes on in beatGround, once the wave has had
        // its time.
        case STATUS::FIRE: restartSkeleton("fire1", false); break;
        case STATUS::DEAD: dead(); break;
    }
    status = next;
}

void ItemBigTreeSpirit::onAnimationEnd(const std::string& animation) {
    if (animation == "fire1") beatGround();
    if (animation == "hand") shakePage();
    // A late animation end must not bring a dead spirit back to MOVE. FIRE lasts until fire2 ends,
    // not fire1, so that the wave falls within it.
    if ((animation == "hand" || animation == "fire2") && status != STATUS::DEAD) status = STATUS::MOVE;
}

void ItemBigTreeSpirit::onEvent(const std::string& event) {
    if (event == "hand") playItemSound("s056");
    if (event == "fire1") playItemSound("s059");
}

// A second shake on top of the first would take the displaced page for its place of rest.
void ItemBigTreeSpirit::shakePage() {
    getParent()->stopActionByTag(kPageShake);
    getParent()->runAction(Shake::create(0.5f, 0, 10), kPageShake);
}

void ItemBigTreeSpirit::beatGround() {
    auto* wave = launch(ItemBullet::create("n0501.png"), {});
    const Vec2 half = wave->getBoundingBox().size.center();
    // The wave could not be placed at launch because its own size is needed. It stands on the
    // lower edge of the spirit's box, with a gap of 50 to the left: a wave of 200 by 100 gets its
    // middle 150 left of the corner and 50 above it.
    wave->setPosition(getPosition() - getBoundingBox().size.center() + Vec2{-half.x - kWaveGap, half.y});
    // Waves that are gone have turned into null entries, which are dropped here so that the list
    // does not grow with each attack.
    std::erase(shockBullets, nullptr);
    shockBullets.emplace_back(wave);
    // The action runs on the wave, so the wave can be captured plainly. The spirit may be gone
    // before the second is over and is therefore held weakly.
    wave->runAction(Act::sequence(Act::delay(kWaveSeconds), Act::call([spirit = Weak(this), wave] {
                                      wave->removeSelf();
                                      if (!spirit) return;
                                      spirit->skeleton->setAnimation(0, "fire2", false);
                                      spirit->skeleton->addAnimation(0, "move", true);
                                  })));
}

void ItemBigTreeSpirit::dead() {
    skeleton->setToSetupPose();
    skeleton->setTimeScale(1);
    skeleton->addAnimation(0, "move", true);
    runAction(Act::sequence(Act::fadeOut(kFadeSeconds), Act::call([this] {
                                // The list is emptied before the waves are removed, so the loop
                                // works on its own copy. A wave may already have ended by itself,
                                // hence the check.
                                for (ItemBullet* wave : std::exchange(shockBullets, {}))
                                    if (wave) wave->removeSelf();
                                leavePage();
                            })));
}
