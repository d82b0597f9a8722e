// The catalogue items that the code knows by number. Every other id is only data.
#pragma once

namespace ItemId {

inline constexpr int kNone = 0;
inline constexpr int kObstacle = 3;  // Stops bullets and planes, and takes no harm.
inline constexpr int kPlane = 112;
inline constexpr int kMouse = 225;
inline constexpr int kPigeon = 330;
inline constexpr int kDragon = 338;
inline constexpr int kSmallTreeSpirit = 339;
inline constexpr int kFirstCat = 340;
inline constexpr int kLastCat = 344;
inline constexpr int kRabbit = 345;
inline constexpr int kRoller = 346;
inline constexpr int kIceBird = 347;
inline constexpr int kFlyDragon = 348;
inline constexpr int kWitch = 349;
inline constexpr int kBigTreeSpirit = 350;
inline constexpr int kDog = 351;
inline constexpr int kBigDragon = 352;
inline constexpr int kBoss = 353;
inline constexpr int kIceQueen = 356;
inline constexpr int kLast = 356;

constexpr bool isCat(int itemId) {
    return itemId >= kFirstCat && itemId <= kLastCat;
}

}  // namespace ItemId

namespace Global {

// Whether the item reacts to touches while its story plays.
constexpr bool isInteractiveItem(int itemId, bool inImageBook) {
    return !inImageBook && (itemId == ItemId::kObstacle || itemId == ItemId::kPlane ||
                            (itemId >= ItemId::kPigeon && itemId <= ItemId::kLast));
}

}  // namespace Global
