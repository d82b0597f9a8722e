// The book of stories must open within a frame, however many it holds.
#include <cmath>

#include "Bench.h"
#include "Stage.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "model/AppConstants.h"
#include "screens/playback/ReplayLayer.h"
#include "storage/MySqlite.h"

namespace {

constexpr int kStories = 500;
constexpr int kRounds = 21;

// Milliseconds to read the stories and to build the covers that are in view. It should stay below 16. The book opens
// over the hub, whose sheet holds the shade that it lays over the hub when there is no blurred picture of it.
double openMilliseconds() {
    const bool isReady = MySqlite::copyData(AppConstants::kUserDatabase) &&
                         MySqlite::copyData(AppConstants::kCatalogueDatabase) && Bench::storeStories(kStories) &&
                         SpriteFrameCache::addSheet("ui/ui.plist") && SpriteFrameCache::addSheet("start/start.plist") &&
                         SpriteFrameCache::addSheet("item/allitem01.plist");
    return isReady ? 1000 * Bench::medianSeconds(kRounds, ReplayLayer::create) : NAN;
}

const Bench::Figure kOpen("book.open_500_ms", openMilliseconds, 16);

}  // namespace
