// What happens to an item while its story plays: taps, shots and frost.
#include "engine/skeleton/SkeletonAnimation.h"
#include "items/Item.h"
#include "items/ItemActionManage.h"
#include "items/LivePages.h"
#include "ui/NodeTools.h"

namespace {

constexpr float kFrozenSeconds = 5;
constexpr Size kIceMargin{160, 160};

// Naming the timer lets a tap find a burst that is still running.
constexpr char kBurstTimer[] = "ItemActionManage_shot";
constexpr float kBurstInterval = 0.2f;
constexpr int kBurstShots = 3;

constexpr std::string_view kDozing[] = {"move", "lazy"};
constexpr std::string_view kTalkingMoods[] = {"move", "happy", "joy", "sad", "stand", "surprised", "talk", "uneasy"};
constexpr std::string_view kHypnotising[] = {"move", "hypnosis", "stand"};
constexpr std::string_view kTalking[] = {"move", "stand", "talk", "walk"};
constexpr std::string_view kStartled[] = {"move", "stand", "surprised"};
constexpr std::string_view kMoods[] = {"move", "happy", "joy", "sad", "stand", "surprised", "uneasy"};

// Each list opens with "move", so tap index 0 is the usual motion. An id missing here has no
// choice of animations.
constexpr struct {
    int itemId;
    std::span<const std::string_view> names;
} kAnimationLists[] = {
    {331, kDozing},   {332, kTalkingMoods}, {333, kTalkingMoods}, {334, kHypnotising}, {335, kTalking},
    {336, kStartled}, {337, kHypnotising},  {354, kMoods},        {355, kMoods},       {ItemId::kIceQueen, kMoods},
};

}  // namespace

std::span<const std::string_view> Item::animationNamesOf(int itemId) {
    for (const auto& list : kAnimationLists)
        if (list.itemId == itemId) return list.names;
    return {};
}

bool Item::isNeedChooseAnimation() const {
    return skeleton && !animationNamesOf(getCatalogueId()).empty();
}

// Answers a tap. Items with a list of animations go to normalChange(); those with an overlay fire
// a burst, and a tap during the burst adds nothing. Other items ignore it.
void Item::checkCollision() {
    auto* actions = ItemActionManage::getInstance();
    if (isNeedChooseAnimation()) return actions->normalChange(this);
    if (overlaySprite && !isScheduled(kBurstTimer))
        schedule(
            kBurstTimer, [this, actions](float) { actions->shot(this); }, kBurstInterval, kBurstShots - 1);
}

void Item::playNextTapAnimation() {
    if (!isNeedChooseAnimation()) return;
    stopAllActions();
    // A pending rest would cut into the tapped animation with "move".
    unschedule(&Item::unMoveActionUpdate);
    const auto names = animationNamesOf(itemId);
    restartSkeleton(names[tapAnimationIndex], false);
    if (tapAnimationIndex == 0) skeleton->setCompleteListener(nullptr);
    // Wraps round: with the two names of kDozing, taps play "move", "lazy", "move".
    tapAnimationIndex = (tapAnimationIndex + 1) % names.size();
}

void Item::shotBullet() {
    auto* bullet = launch(ItemBullet::create("planebullet.png"), getFrontEdge());
    bullet->setSpeedH(ItemBullet::kUsualSpeed);
    // Must follow launch(), which sets both scales alike. The bullet is mirrored for the right, so
    // at scale 0.5 its x scale becomes -0.5.
    if (dir == ITEM_DIR::RIGHT) bullet->setScaleX(-bullet->getScaleY());
}

// The position is in the parent's space, as the bullet becomes the shooter's sibling. Its speed is
// still 0 on return, so the caller has to set it.
ItemBullet* Item::launch(ItemBullet* bullet, Vec2 position) {
    getParent()->add(bullet, position, getLocalZOrder());
    bullet->setScale(getScale());
    bullet->setShotItem(this);
    bullet->setDir(dir);
    ItemActionManage::getInstance()->addBullet(bullet);
    return bullet;
}

Vec2 Item::getFrontEdge() const {
    // At x 500 and 200 wide, this is 600 facing right and 400 facing left.
    return getPosition() + Vec2{signOf(dir) * getBoundingBox().size.width / 2, 0};
}

void Item::frozen() {
    // Set before the test, so a second hit while frozen starts the 5 seconds again without adding
    // more ice.
    frozenTime = kFrozenSeconds;
    if (std::exchange(isFrozen_, true)) return;
    auto* ice = add(Sprite::createWithFrame("icefrozen.png"));
    ice->setTag(ChildTag::Ice);
    // The box is measured on screen, but the ice is scaled once more along with the item.
    if (itemScale > 0) Global::setHeadScale(ice, (getBoundingBox().size + kIceMargin) * (1 / itemScale));
    stopMove();
}

// Expects to be called at every step with the seconds passed; move() then restarts what frozen()
// stopped.
void Item::checkFrozen(float dt) {
    if (!isFrozen_) return;
    frozenTime -= dt;
    if (frozenTime > 0) return;
    isFrozen_ = false;
    removeChildByTag(ChildTag::Ice);
    move();
}

void Item::leavePage() {
    // Off the player's list first, so that its loops over taps and collisions no longer meet an
    // item without a parent.
    if (auto* player = getPlayer()) player->forgetItem(this);
    removeFromParent();
}
