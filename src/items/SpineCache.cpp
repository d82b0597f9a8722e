/*
 * Keeps loaded skeletons by name in a single instance made on first use. A look-up loads what is
 * missing, then stamps the entry from a running counter; loading a new one also trims the entries
 * that nobody outside holds.
 */
#include "items/SpineCache.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace {

SpineCache* instance = nullptr;

}  // namespace

SpineCache* SpineCache::getInstance() {
    if (!instance) instance = new SpineCache;
    return instance;
}

void SpineCache::destroyInstance() {
    delete std::exchange(instance, nullptr);
}

std::shared_ptr<const SkeletonData> SpineCache::getSkeletonDataFromCache(const std::string& base) {
    readSkeletonDataToCache(base, base + ".json", base + ".atlas", 1);
    const auto entry = skeletons_.find(base);
    if (entry == skeletons_.end()) return nullptr;
    entry->second.lastUse = ++uses_;
    return entry->second.data;
}

void SpineCache::readSkeletonDataToCache(const std::string& name, const std::string& jsonFile,
                                         const std::string& atlasFile, float scale) {
    if (isExistSkeletonDataInCache(name)) return;
    auto data = SkeletonData::load(jsonFile, atlasFile, scale);
    if (!data) return;
    // The stamp matters before trim: the new entry has no outside holder yet, and only the highest
    // count keeps it from being dropped.
    skeletons_.emplace(name, Entry{std::move(data), ++uses_});
    trim();
}

void SpineCache::trim() {
    std::vector<std::map<std::string, Entry>::iterator> unused;
    for (auto entry = skeletons_.begin(); entry != skeletons_.end(); ++entry)
        if (entry->second.data.use_count() == 1) unused.push_back(entry);
    if (unused.size() <= kKeptUnused) return;
    const auto dropped = unused.end() - static_cast<std::ptrdiff_t>(kKeptUnused);
    // A full sort is not needed: with 35 unused entries, the three used longest ago are moved to
    // the front.
    std::ranges::nth_element(unused, dropped, {}, [](const auto& entry) { return entry->second.lastUse; });
    for (auto entry = unused.begin(); entry != dropped; ++entry) skeletons_.erase(*entry);
}
