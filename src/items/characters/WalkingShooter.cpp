/*
 * Runs walking characters that fire, with the table row held in traits_ supplying what differs
 * between them. A tap queues the attack animation and then the walk; the row's event in that
 * animation asks ItemActionManage for a shot, and shotBullet builds and aims the bullet. isWalking
 * is true only in MOVE, so an attack also halts the steps of replayMove.
 */
#include "items/characters/WalkingShooter.h"

#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "items/ItemActionManage.h"
#include "items/ItemSound.h"

namespace {

// When the sound named after the firing event plays.
enum class Sound { None, AtEvent, AtShot };

enum class Muzzle {
    FrontEdge,
    Ahead,  // A fixed way in front.
    Belly,
    Sky,  // At the top of the page, ahead of the shooter.
};

constexpr float kBarkSeconds = 1.2f;
constexpr float kFast = ItemBullet::kUsualSpeed;
// The witch's spell falls about 214 for every 100 it goes across, a dive of 65 degrees.
constexpr float kTan65Degrees = 2.144505f;

}  // namespace

struct WalkingShooter::Traits {
    int itemId;
    float walkSpeed;
    Size bodySize{};  // Empty: the skeleton's.
    float skeletonLift = 0;
    std::string_view restAnimation{};  // Empty: it holds still.
    std::string_view attackAnimation = "fire";
    STATUS attackStatus = STATUS::ATTACK;
    std::string_view fireEvent;
    Sound sound = Sound::None;
    std::string_view bulletFrame{};  // Empty: its animated bullet.
    Muzzle muzzle = Muzzle::FrontEdge;
    Vec2 bulletSpeed{};
    float rotationLeft = 0;
    float rotationRight = 0;
};

namespace {

using Traits = WalkingShooter::Traits;
using STATUS = WalkingShooter::STATUS;

// Each id passed in needs a row here. The table is static, so the reference kept in traits_ stays
// valid for the whole life of the object.
const Traits& traitsOf(int itemId) {
    // clang-format off
    static constexpr Traits kShooters[] = {
        {.itemId = ItemId::kDog, .walkSpeed = 220, .fireEvent = "s042", .sound = Sound::AtEvent,
         .bulletFrame = "n1000.png"},
        {.itemId = ItemId::kFlyDragon, .walkSpeed = 180, .bodySize = {175, 280}, .skeletonLift = -50,
         .fireEvent = "s017", .muzzle = Muzzle::Ahead, .bulletSpeed = {kFast, 0}, .rotationRight = 180},
        {.itemId = ItemId::kIceBird, .walkSpeed = 120, .fireEvent = "s030", .sound = Sound::AtShot,
         .bulletFrame = "n1600.png", .muzzle = Muzzle::Belly, .bulletSpeed = {0, -kFast}},
        {.itemId = ItemId::kSmallTreeSpirit, .walkSpeed = 200, .fireEvent = "s058", .bulletFrame = "n0400.png",
         .bulletSpeed = {kFast, 0}, .rotationRight = 180},
        {.itemId = ItemId::kWitch, .walkSpeed = 150, .bodySize = {255, 425}, .restAnimation = "stand",
         .attackAnimation = "fire2", .attackStatus = STATUS::ATTACK2, .fireEvent = "s065", .bulletFrame = "n1200.png",
         .muzzle = Muzzle::Sky, .bulletSpeed = {kFast, -kFast * kTan65Degrees}, .rotationLeft = 50},
    };
    // clang-format on
    return *std::ranges::find(kShooters, itemId, &Traits::itemId);
}

}  // namespace

// The base is built before traits_ is set, so the walking speed needs a lookup of its own.
WalkingShooter::WalkingShooter(int itemId)
    : Walker(traitsOf(itemId).walkSpeed, ITEM_DIR::LEFT), traits_(traitsOf(itemId)) {}

void WalkingShooter::setUp() {
    skeleton->setPositionY(skeleton->getPositionY() + traits_.skeletonLift);
    if (traits_.bodySize != Size{}) setContentSize(traits_.bodySize);
    setMixesBothWays({{"move", traits_.attackAnimation}});
    // A rest can cut into the walk or the attack and be left for either, so the rest animation is
    // mixed with both.
    if (!traits_.restAnimation.empty())
        setMixesBothWays({{"move", traits_.restAnimation}, {traits_.attackAnimation, traits_.restAnimation}});
}

void WalkingShooter::start() {
    setOff();
    setStatus(STATUS::MOVE);
}

void WalkingShooter::onTap() {
    setStatus(traits_.attackStatus);
}

void WalkingShooter::setStatus(STATUS next) {
    // Setting the same status again is ignored, so a tap during an attack does not begin it anew.
    if (next == status) return;
    switch (next) {
        case STATUS::STOP:
            traits_.restAnimation.empty() ? holdSkeleton() : playThenLoop({traits_.restAnimation});
            break;
        case STATUS::MOVE: playThenLoop({"move"}); break;
        case STATUS::ATTACK:
        case STATUS::ATTACK2: playThenLoop({traits_.attackAnimation, "move"}); break;
    }
    status = next;
}

void WalkingShooter::onAnimationEnd(const std::string& animation) {
    // The walk is already queued behind the attack, so only the status follows; from here
    // replayMove moves it again.
    if (animation == traits_.attackAnimation) status = STATUS::MOVE;
}

void WalkingShooter::onEvent(const std::string& event) {
    if (event != traits_.fireEvent) return;
    if (traits_.sound == Sound::AtEvent) playItemSound(event);
    ItemActionManage::getInstance()->shot(this);
}

Vec2 WalkingShooter::getBulletStart(Size bulletSize) const {
    const float ahead = signOf(getDir());
    switch (traits_.muzzle) {
        case Muzzle::FrontEdge: break;
        case Muzzle::Ahead: return getPosition() + Vec2{ahead * 140, 0};
        case Muzzle::Belly: return getPosition() - Vec2{10, 20};
        case Muzzle::Sky:
            // At scale 1 a bullet 100 wide starts 250 + 50 = 300 ahead. The 250 grows with the
            // shooter, the half width does not.
            return {getPositionX() + ahead * (250 * getItemScale() + bulletSize.width / 2),
                    kWinSize.height - bulletSize.height};
    }
    return getFrontEdge();
}

void WalkingShooter::shotBullet() {
    // AtShot plays here and not at the event, so it is heard only when a bullet is made.
    if (traits_.sound == Sound::AtShot) playItemSound(traits_.fireEvent);
    auto* bullet = traits_.bulletFrame.empty() ? ItemBullet::createSpecial(traits_.itemId)
                                               : ItemBullet::create(traits_.bulletFrame);
    launch(bullet, getBulletStart(bullet->getContentSize()));
    bullet->setSpeedH(traits_.bulletSpeed.x);
    bullet->setSpeedV(traits_.bulletSpeed.y);
    bullet->setRotation(getDir() == ITEM_DIR::LEFT ? traits_.rotationLeft : traits_.rotationRight);
    // A bark is invisible: its bullet stays for 1.2 seconds and then removes itself.
    if (!bullet->isBark()) return;
    bullet->setOpacity(0);
    bullet->scheduleOnce(&ItemBullet::removeSelfUpdate, kBarkSeconds);
}
