/*
 * Switches the queen between her chosen mood and two spells, one of which is drawn on a tap. While
 * she casts, freezingItem tests an item against a box that follows a bone of her skeleton, and so
 * moves with the animation.
 */
#include "items/characters/ItemIceQueen.h"

#include "engine/skeleton/SkeletonAnimation.h"
#include "items/LivePages.h"
#include "model/Random.h"

namespace {

struct Spell {
    std::string_view bone;
    Rect box;  // Around the bone, at her natural size.
};

constexpr Spell kShortSpell{"ef1", {{-30, -35}, {60, 70}}};
constexpr Spell kWideSpell{"bone", {{-100, -100}, {400, 470}}};

}  // namespace

void ItemIceQueen::setUp() {
    const auto moods = animationNamesOf(ItemId::kIceQueen);
    for (std::size_t index = 0; index < moods.size(); ++index) {
        // Moods blend only into the next one in the list, but each of them blends into both spells
        // and back.
        if (index > 0) setMixes({{moods[index - 1], moods[index]}});
        setMixesBothWays({{moods[index], "act1"}, {moods[index], "act2"}});
    }
}

void ItemIceQueen::start() {
    setStatus(STATUS::MOOD);
}

void ItemIceQueen::setStatus(STATUS next) {
    if (next == status || !skeleton) return;
    switch (next) {
        case STATUS::STOP: holdSkeleton(); break;
        case STATUS::MOOD: playThenLoop({getChooseAnimationName()}); break;
        case STATUS::ACT1: playThenLoop({"act1", getChooseAnimationName()}); break;
        case STATUS::ACT2: playThenLoop({"act2", getChooseAnimationName()}); break;
    }
    status = next;
}

void ItemIceQueen::onTap() {
    setStatus(Global::randInt(0, 100) < 50 ? STATUS::ACT1 : STATUS::ACT2);
}

void ItemIceQueen::onAnimationEnd(const std::string& animation) {
    // The mood is already queued behind the spell, so setting the status is enough. setStatus
    // would restart it.
    if (animation == "act1" || animation == "act2") status = STATUS::MOOD;
}

void ItemIceQueen::freezingItem(Item* item) {
    const LivePages* player = getPlayer();
    if (!isCasting() || item == this || item->isAbsorbed() || (player && item == player->getTouchItem())) return;
    // Anything but ACT1 counts as the wide spell, so the casting check has to come first.
    const Spell& spell = status == STATUS::ACT1 ? kShortSpell : kWideSpell;
    const Vec2 bone = skeleton->convertToWorldSpace(skeleton->getBonePosition(spell.bone));
    // The box scales with her: at 0.5 the short spell covers 30 by 35, starting 15 left of the
    // bone and 17.5 below it.
    const Rect box{bone + spell.box.origin * getItemScale(), spell.box.size * getItemScale()};
    if (box.intersects(item->getBoundingBox())) item->frozen();
}
