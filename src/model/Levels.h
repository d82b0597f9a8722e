// Levels, and the limits and bonuses that go with them.
#pragma once

#include <vector>

#include "model/records/Activities.h"

namespace Global {

int getLevel(int score);
int getLevelByArmourNum(int count);
// The count at which `level` ends; 0 for a level that does not exist.
int getUpgradeScore(int level);
// How many items one page of the editor may hold for a user of that level.
int getItemUnlimited(int userLevel);

// The lasting bonuses among the collected prizes.
int getGoldReward(const std::vector<Record::PrizeInfo>& prizes);
int getScoreReward(const std::vector<Record::PrizeInfo>& prizes);

}  // namespace Global
