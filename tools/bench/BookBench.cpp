// The book of stories must open within a frame, however many it holds.
#include <fmt/format.h>

#include <cmath>

#include "Bench.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "model/AppConstants.h"
#include "screens/playback/ReplayLayer.h"
#include "storage/MySqlite.h"

namespace {

constexpr int kStories = 500;
constexpr int kBackgrounds = 8;
constexpr int kRounds = 21;

bool storeStories() {
    const auto database = MySqlite::user();
    return database->transact([&] {
        for (int number = 0; number < kStories; ++number)
            database->insertStoryInfo({.storyId = fmt::format("story{}", number),
                                       .storyName = fmt::format("Story {}", number),
                                       .storyBgId = number % kBackgrounds + 1,
                                       .pageNum = 2,
                                       .storyInfo = "1,400,500,0,120/4,700,300,1,100/340,900,300,2,100/331,1400,300,3,"
                                                    "100/341,2900,300,4,100/10001,960,900,Hello",
                                       .type = StoryType::Picture});
        return true;
    });
}

// Milliseconds to read the stories and to build the covers that are in view. It should stay below 16.
double openMilliseconds() {
    const bool isReady = MySqlite::copyData(AppConstants::kUserDatabase) &&
                         MySqlite::copyData(AppConstants::kCatalogueDatabase) && storeStories() &&
                         SpriteFrameCache::addSheet("ui/ui.plist") &&
                         SpriteFrameCache::addSheet("item/allitem01.plist");
    return isReady ? 1000 * Bench::medianSeconds(kRounds, ReplayLayer::create) : NAN;
}

const Bench::Figure kOpen("book.open_500_ms", openMilliseconds);

}  // namespace
