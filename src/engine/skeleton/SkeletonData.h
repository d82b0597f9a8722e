// A skeleton as read from its two files (see docs/formats.md). Any number of nodes can share one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"
#include "engine/graphics/Texture.h"

struct SkeletonData {
    static constexpr int kNone = -1;

    struct Placement {
        float x = 0;
        float y = 0;
        float rotation = 0;
        float scaleX = 1;
        float scaleY = 1;
    };

    struct Region {
        std::string name;
        Rect pixels;
    };

    struct Bone {
        std::string name;
        int parent = kNone;
        Placement setup;
    };

    struct Slot {
        std::string name;
        int bone = 0;
        int region = kNone;
        Placement placement;
        float opacity = 1;
    };

    enum class Curve { Linear, Smooth, In, Out, Step };

    struct Key {
        float time = 0;
        float value = 0;
        Curve curve = Curve::Linear;
    };

    enum class Channel { X, Y, Rotation, ScaleX, ScaleY, Opacity, Picture };

    struct Timeline {
        Channel channel = Channel::X;
        int target = 0;  // A slot for the opacity and the picture, else a bone.
        std::vector<Key> keys;

        float valueAt(float time) const;
    };

    struct Event {
        float time = 0;
        std::string name;
    };

    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<Timeline> timelines;
        std::vector<Event> events;
    };

    // Null, after one line in the log, when a file is missing or damaged.
    static std::shared_ptr<const SkeletonData> load(const std::string& jsonFile, const std::string& atlasFile,
                                                    float scale = 1);

    const Animation* findAnimation(std::string_view animationName) const;
    int findBone(std::string_view boneName) const;

    std::string name;  // The JSON file's, without its ending.
    float scale = 1;
    Strong<Texture> texture;
    std::vector<Region> regions;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Animation> animations;
};
