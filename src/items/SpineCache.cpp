#include "items/SpineCache.h"

#include <utility>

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
    return isExistSkeletonDataInCache(base) ? skeletons_.at(base) : nullptr;
}

void SpineCache::readSkeletonDataToCache(const std::string& name, const std::string& jsonFile,
                                         const std::string& atlasFile, float scale) {
    if (isExistSkeletonDataInCache(name)) return;
    if (auto data = SkeletonData::load(jsonFile, atlasFile, scale)) skeletons_.emplace(name, std::move(data));
}
