/*
 * Runs an attack as one queue of animations, opening, firing, closing and rolling on, and judges
 * bullets by how far that queue has come. The end of "change-back" opens the shell and the end of
 * "change" closes it, which decides what getShellBox and collision accept. The firing event only
 * asks ItemActionManage for a shot; the bullet is made in shotBullet.
 */
#include "items/characters/ItemRoller.h"

#include "items/ItemActionManage.h"
#include "items/ItemSound.h"

namespace {

constexpr float kWalkSpeed = 200;
constexpr Size kHeadSize{90, 115};
constexpr float kHeadLift = 65;
constexpr Vec2 kMuzzle{110, 120};
constexpr float kLobSpeed = 600;

}  // namespace

ItemRoller::ItemRoller() : Walker(kWalkSpeed, ITEM_DIR::LEFT) {}

void ItemRoller::setUp() {
    setMixes({{"move", "change-back"}, {"change-back", "fire"}, {"fire", "change"}, {"change", "move"}});
}

void ItemRoller::start() {
    setOff();
    setStatus(STATUS::MOVE);
}

void ItemRoller::setStatus(STATUS next) {
    if (next == status) return;
    switch (next) {
        case STATUS::STOP: holdSkeleton(); break;
        case STATUS::MOVE: playThenLoop({"move"}); break;
        case STATUS::ATTACK: playThenLoop({"change-back", "fire", "change", "move"}); break;
    }
    // An attack that frost has cut short must not leave it open while it rolls.
    if (next == STATUS::MOVE) isChangedBack = false;
    status = next;
}

void ItemRoller::onAnimationEnd(const std::string& animation) {
    if (animation == "change-back") isChangedBack = true;
    if (animation != "change") return;
    isChangedBack = false;
    status = STATUS::MOVE;
}

void ItemRoller::onEvent(const std::string& event) {
    if (event != "s035") return;
    soundId = playItemSound(event);
    ItemActionManage::getInstance()->shot(this);
}

void ItemRoller::shotBullet() {
    auto* bullet =
        launch(ItemBullet::create("n1000.png"), getPosition() + Vec2{signOf(getDir()) * kMuzzle.x, kMuzzle.y});
    bullet->setSpeedH(kLobSpeed);
    bullet->setSpeedV(kLobSpeed);
    if (getDir() == ITEM_DIR::RIGHT) bullet->setRotation(180);
}

Rect ItemRoller::getHeadBoundingBox() const {
    const Rect body = getBoundingBox();
    const Size head = kHeadSize * getItemScale();
    // The head reaches forward from the middle of the body: at scale 1, with the middle at 500, it
    // spans 410 to 500 facing left and 500 to 590 facing right.
    const float left = body.center().x - (getDir() == ITEM_DIR::LEFT ? head.width : 0);
    return {{left, body.minY() + kHeadLift * getItemScale()}, head};
}

// All of it, or while it is open only its back.
Rect ItemRoller::getShellBox() const {
    Rect shell = getBoundingBox();
    if (!isChangedBack) return shell;
    shell.size.width /= 2;
    // Facing left, an open body from 0 to 200 keeps 100 to 200 as its shell.
    if (getDir() == ITEM_DIR::LEFT) shell.origin.x += shell.size.width;
    return shell;
}

bool ItemRoller::collision(ItemBullet* bullet) {
    if (isAbsorbed() || !getPlayer() || isTouched()) return false;
    const Rect box = bullet->getWorldBox();
    const bool isOnShell = box.intersects(getShellBox());
    // The shell is judged first, so a bullet that touches both shell and head never counts as a
    // head hit. Off the shell, only the head counts, and only while it is open.
    if (isOnShell ? !bullet->canBeBlocked() : !(isChangedBack && box.intersects(getHeadBoundingBox()))) return false;

    bullet->explode();
    if (!isOnShell) leavePage();
    // A shock wave is not used up by its hit, as other bullets are.
    if (bullet->isShockWave()) return false;
    bullet->removeSelf();
    return true;
}
