// Where every bone of a skeleton stands and what every slot shows.
#pragma once

#include "engine/base/Transform.h"
#include "engine/skeleton/SkeletonData.h"

class SkeletonPose {
public:
    // One picture, centred on the origin of its transform.
    struct Piece {
        Rect pixels;
        Rect box;
        Transform toSkeleton;
        float opacity = 1;
    };

    // The setup pose. The data must outlive the pose.
    explicit SkeletonPose(const SkeletonData& data);

    void reset();
    // Overrides the channels that the animation has keys for.
    void apply(const SkeletonData::Animation& animation, float time);
    // At share 0 nothing changes; at 1 the pose is `other`.
    void blendTowards(const SkeletonPose& other, float share);

    std::vector<Transform> boneTransforms() const;
    // What shows, in drawing order.
    std::vector<Piece> pieces() const;

private:
    struct SlotState {
        int region;
        float opacity;
    };

    const SkeletonData* data_;
    std::vector<SkeletonData::Placement> bones_;
    std::vector<SlotState> slots_;
};
