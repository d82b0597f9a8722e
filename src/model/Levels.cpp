/*
 * Looks up levels in one table of tiers and adds up the bonuses of collected prizes, keeping no
 * state between calls.
 */
#include "model/Levels.h"

#include <algorithm>
#include <climits>

namespace Global {
namespace {

struct Tier {
    int level;
    int highestScore;
    int highestCount;
    int upgradeScore;
    int itemsPerPage;
};

// Both highest columns must rise from row to row for the binary search, and INT_MAX in the last
// row ensures that every value finds a tier.
constexpr Tier kTiers[] = {
    {1, 100, 10, 11, 10},
    {2, 600, 30, 31, 15},
    {3, 1500, 60, 61, 20},
    {4, 5000, 100, 101, 25},
    {5, INT_MAX, INT_MAX, 999999, 30},
};

constexpr int kBonusPerRate = 10;

// Picks the first tier whose bound is not below the value: a score of 600 is still level 2, and
// 601 is level 3.
const Tier& tierOf(int value, int Tier::*highest) {
    return *std::ranges::lower_bound(kTiers, value, {}, highest);
}

// Collected prizes of rates 2 and 3 give 50; those marked promptly are left out.
int bonus(const std::vector<Record::PrizeInfo>& prizes, PrizeType type) {
    int sum = 0;
    for (const auto& prize : prizes)
        if (prize.isGet == 1 && prize.promptly == 0 && prize.type == type) sum += prize.rate * kBonusPerRate;
    return sum;
}

}  // namespace

int getLevel(int score) {
    return tierOf(score, &Tier::highestScore).level;
}

int getLevelByArmourNum(int count) {
    return tierOf(count, &Tier::highestCount).level;
}

int getUpgradeScore(int level) {
    const auto* tier = std::ranges::find(kTiers, level, &Tier::level);
    return tier == std::end(kTiers) ? 0 : tier->upgradeScore;
}

int getItemUnlimited(int userLevel) {
    return tierOf(userLevel, &Tier::highestCount).itemsPerPage;
}

int getGoldReward(const std::vector<Record::PrizeInfo>& prizes) {
    return bonus(prizes, PrizeType::Gold);
}

int getScoreReward(const std::vector<Record::PrizeInfo>& prizes) {
    return bonus(prizes, PrizeType::Score);
}

}  // namespace Global
