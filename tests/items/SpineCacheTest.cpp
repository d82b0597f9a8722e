// The skeletons that the items share: those that nodes show stay, and of the others only the latest used.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "items/SpineCache.h"
#include "support/Package.h"

namespace {

// One more than this is read past the limit, since reading the first skeleton again spares it and
// the six after it are dropped instead.
constexpr std::size_t kBeyond = 5;

// The bases of the package's first `count` skeletons, by name.
std::vector<std::string> skeletonBases(std::size_t count) {
    std::vector<std::string> bases;
    for (const auto& folder : std::filesystem::directory_iterator(Files::packageFolder() + "item")) {
        const std::string name = folder.path().filename().string();
        const std::string base = "item/" + name + "/" + name;
        // A skeleton needs both its files, so folders with only one of them are passed over.
        if (Files::exists(base + ".json") && Files::exists(base + ".atlas")) bases.push_back(base);
    }
    // A folder is listed in no fixed order; sorting before the cut picks the same skeletons on
    // each run.
    std::ranges::sort(bases);
    if (bases.size() > count) bases.resize(count);
    return bases;
}

// The cache is one for the whole process, so it is destroyed before and after each test, and no
// skeleton read elsewhere counts towards the limit.
class SpineCacheTest : public testing::Test {
protected:
    SpineCacheTest() {
        usePackage();
        SpineCache::destroyInstance();
        bases = skeletonBases(SpineCache::kKeptUnused + kBeyond + 1);
    }
    ~SpineCacheTest() override { SpineCache::destroyInstance(); }

    static SpineCache& cache() { return *SpineCache::getInstance(); }
    // Asks without reading: getSkeletonDataFromCache() would bring a dropped skeleton back and
    // push out another.
    bool isKept(std::size_t index) const { return cache().isExistSkeletonDataInCache(bases.at(index)); }

    std::vector<std::string> bases;
};

TEST_F(SpineCacheTest, KeepsOnlyTheLatestUsedOfTheSkeletonsThatNoNodeShows) {
    ASSERT_EQ(bases.size(), SpineCache::kKeptUnused + kBeyond + 1);
    for (std::size_t index = 0; index < SpineCache::kKeptUnused; ++index)
        ASSERT_NE(cache().getSkeletonDataFromCache(bases[index]), nullptr) << bases[index];
    // Used again, the first is now among the latest.
    cache().getSkeletonDataFromCache(bases[0]);
    for (std::size_t index = SpineCache::kKeptUnused; index < bases.size(); ++index)
        cache().getSkeletonDataFromCache(bases[index]);

    EXPECT_TRUE(isKept(0));
    // All kKeptUnused + 6 skeletons have been read and none is held, so six must go: 1 to 6, as 0
    // was used again after them.
    for (std::size_t index = 1; index <= kBeyond + 1; ++index) EXPECT_FALSE(isKept(index)) << bases[index];
    for (std::size_t index = kBeyond + 2; index < bases.size(); ++index) EXPECT_TRUE(isKept(index)) << bases[index];
    // One that was dropped is read anew.
    EXPECT_NE(cache().getSkeletonDataFromCache(bases[1]), nullptr);
}

TEST_F(SpineCacheTest, KeepsTheSkeletonsThatNodesShowWhateverIsReadAfter) {
    // Holding the result is what marks the skeleton as shown; the others are let go at once.
    const auto shown = cache().getSkeletonDataFromCache(bases[0]);
    ASSERT_NE(shown, nullptr);
    for (std::size_t index = 1; index < bases.size(); ++index) cache().getSkeletonDataFromCache(bases[index]);

    // The same object must come back, not an equal one read anew.
    EXPECT_EQ(cache().getSkeletonDataFromCache(bases[0]), shown);
    EXPECT_FALSE(isKept(1));
}

}  // namespace
