// The skeletons of the catalogue, each read once while it is shown and shared by all nodes that show it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

struct SkeletonData;

class SpineCache {
public:
    // Of the skeletons that no node shows any longer, the cache keeps this many, the latest used, so that a screen
    // opened again finds its own; the others are read anew when next shown. Without a bound, a long session would come
    // to hold every skeleton of the catalogue.
    static constexpr std::size_t kKeptUnused = 32;

    static SpineCache* getInstance();
    static void destroyInstance();

    // From `base` + ".json" and `base` + ".atlas". Null when they cannot be read; the next call tries again.
    std::shared_ptr<const SkeletonData> getSkeletonDataFromCache(const std::string& base);
    // Does nothing when the name is taken.
    void readSkeletonDataToCache(const std::string& name, const std::string& jsonFile, const std::string& atlasFile,
                                 float scale);
    bool isExistSkeletonDataInCache(const std::string& name) const { return skeletons_.contains(name); }
    // Nodes keep the data that they show.
    void removeSkeletonData(const std::string& name) { skeletons_.erase(name); }
    void removeAllSkeletonData() { skeletons_.clear(); }

private:
    SpineCache() = default;
    // Drops the unused skeletons beyond the bound, those used longest ago first.
    void trim();

    struct Entry {
        std::shared_ptr<const SkeletonData> data;
        std::uint64_t lastUse = 0;
    };
    std::map<std::string, Entry> skeletons_;
    std::uint64_t uses_ = 0;
};
