/*
 * Gives the characters their common frame: the public calls check that the art exists and then
 * hand over to start, rest or onTap of the subclass. addItem creates the skeleton and connects its
 * listeners before setUp, so setUp can rely on both. Afterwards the skeleton reports back through
 * onAnimationEnd and onEvent.
 */
#include "items/characters/Character.h"

#include "engine/skeleton/SkeletonAnimation.h"
#include "items/LivePages.h"
#include "items/SpineCache.h"

namespace {

constexpr float kMixSeconds = 0.2f;

}  // namespace

Character* Character::build(Character* character, const Record::ItemInfo& info, int trimPercent) {
    character->initWithNormal(info, trimPercent);
    return character;
}

void Character::addItem() {
    showSkeleton(SkeletonAnimation::createWithData(
        SpineCache::getInstance()->getSkeletonDataFromCache(skeletonPathOf(getItemId()))));
    skeleton->setEndListener([this](int track) { onAnimationEnd(skeleton->getCurrentAnimation(track)); });
    skeleton->setEventListener([this](const std::string& event) { onEvent(event); });
    setUp();
}

void Character::move() {
    if (isResExist_) start();
}

void Character::stopMove() {
    if (!isResExist_) return;
    returnHomeUnlessEditing();
    // In a player, running actions outlast the stop; elsewhere they end here, before rest sets the
    // pose.
    if (!getPlayer()) stopAllActions();
    rest();
}

void Character::checkCollision() {
    if (isResExist_) onTap();
}

void Character::setMixes(std::initializer_list<Mix> mixes) {
    for (const auto& [from, to] : mixes) skeleton->setMix(from, to, kMixSeconds);
}

void Character::setMixesBothWays(std::initializer_list<Mix> mixes) {
    for (const auto& [first, second] : mixes) setMixes({{first, second}, {second, first}});
}

void Character::playThenLoop(std::initializer_list<std::string_view> animations) {
    // The list must not be empty. A single name loops at once; with {"jump", "flyup"}, jump plays
    // once and flyup is queued behind it as the loop.
    restartSkeleton(*animations.begin(), animations.size() == 1);
    for (const auto* next = animations.begin() + 1; next != animations.end(); ++next)
        skeleton->addAnimation(0, *next, next + 1 == animations.end());
}

bool Character::isTouched() const {
    const LivePages* player = getPlayer();
    return player && player->getTouchItem() == this;
}
