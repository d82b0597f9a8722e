// The skeletons of the catalogue, each read once and shared by all nodes that show it.
#pragma once

#include <map>
#include <memory>
#include <string>

struct SkeletonData;

class SpineCache {
public:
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

    std::map<std::string, std::shared_ptr<const SkeletonData>> skeletons_;
};
