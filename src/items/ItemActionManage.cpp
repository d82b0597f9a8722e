/*
 * Steps the bullets of a playback and settles what they hit. Each update checks a bullet against
 * the player's items, newest first, and moves it only if nothing used it up and it is still in the
 * window. Hits set off explosions and may take items off the page. The singleton holds strong
 * references to the bullets and a weak one to the magic ball, so endPlayback has to run to let the
 * bullets go.
 */
#include "items/ItemActionManage.h"

#include <fmt/format.h>

#include "engine/actions/Actions.h"
#include "items/LivePages.h"
#include "model/AppConstants.h"

namespace {

using namespace AppConstants;

constexpr char kBoom[] = "animation_boom";
constexpr char kDragonBoom[] = "animation_boom_dragon";
constexpr int kBoomZ = 99;

// Frame names are the prefix plus the number: "boom0" with 1 to 4 gives boom01.png to boom04.png,
// or 0.4 seconds at 0.1 each. Both ends are included.
constexpr struct {
    const char* name;
    std::string_view framePrefix;
    int firstFrame;
    int lastFrame;
    float secondsPerFrame;
} kAnimations[] = {
    {kBoom, "boom0", 1, 4, 0.1f},
    {kDragonBoom, "n030", 1, 6, 0.1f},
    {kLightningBulletAnimations[0], "x090", 0, 5, 0.1f},
    {kLightningBulletAnimations[1], "x100", 0, 5, 0.1f},
    {kLightningBulletAnimations[2], "x110", 0, 5, 0.1f},
    {kLightningBulletAnimations[3], "x120", 0, 5, 0.1f},
    {kLightningBulletAnimations[4], "x130", 0, 5, 0.1f},
    {kWindAnimation, "x030", 0, 7, 0.02f},
    {kBigWindAnimation, "x180", 0, 5, 0.12f},
    {kFireFloorAnimation, "x160", 3, 4, 0.1f},
};

ItemActionManage* instance = nullptr;

// True when the item has used the bullet up.
bool strike(ItemBullet* bullet, const Rect& bulletBox, Item* item, const LivePages& player) {
    // A bullet passes through its own shooter, and through an item that the magic ball has.
    if (item == bullet->getShotItem() || item->isAbsorbed()) return false;
    const bool isObstacle = item->getItemId() == ItemId::kObstacle;
    // An obstacle counts only for bullets that can be blocked. Any other item is spared while it
    // is the player's touched item.
    if (isObstacle ? !bullet->canBeBlocked() : item == player.getTouchItem()) return false;
    // An item that judges for itself decides alone: neither the box test nor the removal below is
    // applied to it.
    if (auto* judge = dynamic_cast<BulletJudge*>(item)) return judge->collision(bullet);
    if (!bulletBox.intersects(item->getBoundingBox())) return false;

    // Comes before removeSelf, because the explosion is added to the bullet's parent.
    bullet->explode();
    if (!isObstacle) item->leavePage();
    // A shock wave is not used up, so the search goes on and it can hit several items in one step.
    if (bullet->isShockWave()) return false;
    bullet->removeSelf();
    return true;
}

}  // namespace

ItemActionManage* ItemActionManage::getInstance() {
    if (!instance) instance = new ItemActionManage;
    return instance;
}

void ItemActionManage::destoryInstance() {
    delete std::exchange(instance, nullptr);
}

Animation ItemActionManage::getAnimation(const std::string& name) {
    for (const auto& row : kAnimations) {
        // The name is compared first, so only names from the table enter the set. The insert
        // succeeds once per playback, which keeps the frames from being built again on each call.
        if (row.name != name || !cachedAnimations_.insert(name).second) continue;
        std::vector<std::string> frames;
        for (int frame = row.firstFrame; frame <= row.lastFrame; ++frame)
            frames.push_back(fmt::format("{}{}.png", row.framePrefix, frame));
        AnimationCache::add(name, Animation::fromFrames(frames, row.secondsPerFrame));
    }
    return AnimationCache::get(name);
}

void ItemActionManage::shot(Item* item) {
    if (item->getParent()) item->shotBullet();
}

void ItemActionManage::endPlayback() {
    // The list is emptied before the loop, so nothing that happens during the removal can change
    // the list being walked.
    for (const auto& bullet : std::exchange(bulletList, {})) bullet->removeFromParent();
    if (MagicSpecialBullet* ball = std::exchange(specialBullet, {})) ball->removeFromParent();
    // Makes the next playback add its animations to the engine's cache anew.
    cachedAnimations_.clear();
}

// Hits change both lists, so the loops run over copies, the newest first.
void ItemActionManage::bulletCollisionUpdate(float dt) {
    const LivePages* player = LivePages::find();
    if (!player) return;
    // The copy holds strong references, so a bullet that removes itself stays alive until the step
    // ends.
    const auto bullets = bulletList;
    for (auto next = bullets.rbegin(); next != bullets.rend(); ++next) {
        ItemBullet* bullet = *next;
        const Rect box = bullet->getWorldBox();
        // Fetched anew for each bullet, so an item that an earlier bullet took off the page is not
        // hit again.
        const ItemList items = player->getItemList();
        if (std::any_of(items.rbegin(), items.rend(), [&](Item* item) { return strike(bullet, box, item, *player); }))
            continue;
        // A shock wave goes on moving even with all its corners outside.
        if (isOutOfWindow(box) && !bullet->isShockWave()) {
            bullet->removeSelf();
        } else {
            bullet->bulletMove(dt);
        }
    }
    if (specialBullet) specialBullet->absorb(dt);
}

void ItemActionManage::boomEffect(Node* parent, Vec2 position, float scale, int shooterId) {
    const Animation animation = getAnimation(shooterId == ItemId::kDragon ? kDragonBoom : kBoom);
    if (animation.frames.empty()) return;
    auto* boom = parent->add(Sprite::create(), position, kBoomZ);
    // Gives the sprite a picture before the animation's first step.
    boom->setFrame(animation.frames.front());
    boom->setScale(scale);
    boom->runAction(Act::sequence(Act::animate(animation), Act::removeSelf()));
}

// Only corners are tested, so a box that covers the whole window counts as outside.
bool ItemActionManage::isOutOfWindow(const Rect& box) {
    constexpr Rect kWindow{{}, kWinSize};
    for (const float x : {box.minX(), box.maxX()})
        for (const float y : {box.minY(), box.maxY()})
            if (kWindow.contains({x, y})) return false;
    return true;
}
