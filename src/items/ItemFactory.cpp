// Which class an id gets.
#include "items/characters/ItemBigDragon.h"
#include "items/characters/ItemBigTreeSpirit.h"
#include "items/characters/ItemBoss.h"
#include "items/characters/ItemCat.h"
#include "items/characters/ItemDragon.h"
#include "items/characters/ItemIceQueen.h"
#include "items/characters/ItemRabbit.h"
#include "items/characters/ItemRoller.h"
#include "items/characters/WalkingShooter.h"

Item* Item::create(const Record::ItemInfo& info, int trimPercent) {
    if (info.itemId > ItemId::kLast) return nullptr;
    if (ItemId::isCat(info.itemId)) return Character::build(new ItemCat(info.itemId), info, trimPercent);
    if (const auto* traits = WalkingShooter::findTraits(info.itemId))
        return Character::build(new WalkingShooter(*traits), info, trimPercent);
    switch (info.itemId) {
        case ItemId::kDragon: return Character::build(new ItemDragon, info, trimPercent);
        case ItemId::kRabbit: return Character::build(new ItemRabbit, info, trimPercent);
        case ItemId::kRoller: return Character::build(new ItemRoller, info, trimPercent);
        case ItemId::kBigTreeSpirit: return Character::build(new ItemBigTreeSpirit, info, trimPercent);
        case ItemId::kBigDragon: return Character::build(new ItemBigDragon, info, trimPercent);
        case ItemId::kBoss: return Character::build(new ItemBoss, info, trimPercent);
        case ItemId::kIceQueen: return Character::build(new ItemIceQueen, info, trimPercent);
        default: return creatWithNormal(info, trimPercent);
    }
}
