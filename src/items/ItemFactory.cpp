// Which class an id gets.
#include "items/characters/ItemBigDragon.h"
#include "items/characters/ItemBigTreeSpirit.h"
#include "items/characters/ItemBoss.h"
#include "items/characters/ItemCat.h"
#include "items/characters/ItemDog.h"
#include "items/characters/ItemDragon.h"
#include "items/characters/ItemFlyDragon.h"
#include "items/characters/ItemIceBird.h"
#include "items/characters/ItemIceQueen.h"
#include "items/characters/ItemRabbit.h"
#include "items/characters/ItemRoller.h"
#include "items/characters/ItemSmallTreeSpirit.h"
#include "items/characters/ItemWitch.h"

// Picks the class by id and lets Character::build set the new object up from the record. Id 356
// still gives an ItemIceQueen, while 357 gives null, so callers must be ready for null. A
// character added above the range needs kLast raised as well as a case here.
Item* Item::create(const Record::ItemInfo& info, int trimPercent) {
    if (info.itemId > ItemId::kLast) return nullptr;
    // Ids 340 to 344 share one class, so the constructor is told which cat it is; 342 becomes
    // ItemCat(342).
    if (ItemId::isCat(info.itemId)) return Character::build(new ItemCat(info.itemId), info, trimPercent);
    switch (info.itemId) {
        case ItemId::kDragon: return Character::build(new ItemDragon, info, trimPercent);
        case ItemId::kSmallTreeSpirit: return Character::build(new ItemSmallTreeSpirit, info, trimPercent);
        case ItemId::kRabbit: return Character::build(new ItemRabbit, info, trimPercent);
        case ItemId::kRoller: return Character::build(new ItemRoller, info, trimPercent);
        case ItemId::kIceBird: return Character::build(new ItemIceBird, info, trimPercent);
        case ItemId::kFlyDragon: return Character::build(new ItemFlyDragon, info, trimPercent);
        case ItemId::kWitch: return Character::build(new ItemWitch, info, trimPercent);
        case ItemId::kDog: return Character::build(new ItemDog, info, trimPercent);
        case ItemId::kBigTreeSpirit: return Character::build(new ItemBigTreeSpirit, info, trimPercent);
        case ItemId::kBigDragon: return Character::build(new ItemBigDragon, info, trimPercent);
        case ItemId::kBoss: return Character::build(new ItemBoss, info, trimPercent);
        case ItemId::kIceQueen: return Character::build(new ItemIceQueen, info, trimPercent);
        // Ids without a class of their own end here, also 0, 354 and 355. The plane, mouse and
        // pigeon do too: Item itself tests for what is special about them.
        default: return creatWithNormal(info, trimPercent);
    }
}
