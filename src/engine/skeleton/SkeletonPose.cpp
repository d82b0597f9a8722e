/*
 * Holds one position of a skeleton and turns it into transforms and pictures to draw. A pose
 * starts from the setup values; animations are then applied over it, and two poses of the same
 * skeleton can be blended. Transforms and pieces are computed afresh at each call. The lists run
 * parallel to those of the data, which must outlive the pose.
 */
#include "engine/skeleton/SkeletonPose.h"

namespace {

Transform toTransform(const SkeletonData::Placement& placement) {
    return Transform::place({placement.x, placement.y}, placement.rotation, placement.scaleX, placement.scaleY);
}

}  // namespace

SkeletonPose::SkeletonPose(const SkeletonData& data)
    : data_(&data), bones_(data.bones.size()), slots_(data.slots.size()) {
    reset();
}

void SkeletonPose::reset() {
    for (std::size_t index = 0; index < bones_.size(); ++index) bones_[index] = data_->bones[index].setup;
    for (std::size_t index = 0; index < slots_.size(); ++index)
        slots_[index] = {data_->slots[index].region, data_->slots[index].opacity};
}

// Reckons from the setup pose and not from the current values, so an animation applied later
// replaces an earlier one instead of adding to it: with a setup x of 10, a key of 5 gives 15
// either way. Scales multiply, and channels without a timeline keep what they have.
void SkeletonPose::apply(const SkeletonData::Animation& animation, float time) {
    using enum SkeletonData::Channel;
    for (const auto& timeline : animation.timelines) {
        const float value = timeline.valueAt(time);
        const int target = timeline.target;
        switch (timeline.channel) {
            case X: bones_[target].x = data_->bones[target].setup.x + value; break;
            case Y: bones_[target].y = data_->bones[target].setup.y + value; break;
            case Rotation: bones_[target].rotation = data_->bones[target].setup.rotation + value; break;
            case ScaleX: bones_[target].scaleX = data_->bones[target].setup.scaleX * value; break;
            case ScaleY: bones_[target].scaleY = data_->bones[target].setup.scaleY * value; break;
            case Opacity: slots_[target].opacity = value; break;
            case Picture: slots_[target].region = static_cast<int>(value); break;
        }
    }
}

void SkeletonPose::blendTowards(const SkeletonPose& other, float share) {
    for (std::size_t index = 0; index < bones_.size(); ++index) {
        auto& bone = bones_[index];
        const auto& goal = other.bones_[index];
        // Rotation takes the shorter way round: from 350 to 10 the remainder is 20, not -340, so a
        // share of 0.5 gives 360.
        bone = {std::lerp(bone.x, goal.x, share), std::lerp(bone.y, goal.y, share),
                bone.rotation + std::remainder(goal.rotation - bone.rotation, 360.f) * share,
                std::lerp(bone.scaleX, goal.scaleX, share), std::lerp(bone.scaleY, goal.scaleY, share)};
    }
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        auto& slot = slots_[index];
        const auto& goal = other.slots_[index];
        // Pictures cannot be mixed, so they switch halfway.
        slot = {share < 0.5f ? slot.region : goal.region, std::lerp(slot.opacity, goal.opacity, share)};
    }
}

std::vector<Transform> SkeletonPose::boneTransforms() const {
    // The scale enters at the root, and so reaches bones and pictures alike.
    const auto root = Transform::place({}, 0, data_->scale, data_->scale);
    std::vector<Transform> transforms;
    transforms.reserve(bones_.size());
    for (std::size_t index = 0; index < bones_.size(); ++index) {
        const int parent = data_->bones[index].parent;
        // A parent stands before its children in the list, so its transform is ready here.
        transforms.push_back((parent == SkeletonData::kNone ? root : transforms[parent]) * toTransform(bones_[index]));
    }
    return transforms;
}

std::vector<SkeletonPose::Piece> SkeletonPose::pieces() const {
    const auto bones = boneTransforms();
    std::vector<Piece> pieces;
    pieces.reserve(slots_.size());
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        const auto [region, opacity] = slots_[index];
        if (region == SkeletonData::kNone || opacity <= 0) continue;
        const auto& slot = data_->slots[index];
        const Rect& pixels = data_->regions[region].pixels;
        // The box is centred on the slot's origin. Opacity is capped at 1, because
        // SkeletonAnimation::draw multiplies the alpha by it and stores the result in one byte.
        pieces.push_back({pixels,
                          {-pixels.size.center(), pixels.size},
                          bones[slot.bone] * toTransform(slot.placement),
                          std::min(opacity, 1.f)});
    }
    return pieces;
}
