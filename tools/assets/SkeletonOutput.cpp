// A skeleton as the engine's JSON, and as a picture of one pose.
#include <fmt/format.h>

#include <algorithm>

#include "assets/Skeleton.h"

namespace assets {
namespace {

using Keys = std::vector<Skeleton::Key>;
using Tracks = std::map<std::string, Skeleton::Channels>;

// The box of a pose during an animation is this many times the box around the setup pose. The
// setup pose divides by it again, so a skeleton 100 wide gets 150 and then 100.
constexpr double kRoomForMotion = 1.5;

// A separator is added once the text holds something, so an empty collection gives an empty string
// and the caller's brackets stay valid JSON.
std::string listOf(const auto& items, const auto& toJson) {
    std::string text;
    for (const auto& item : items) text += (text.empty() ? "" : ", ") + toJson(item);
    return text;
}

// Keys on the "picture" channel have two elements, time and picture name. Keys on the other
// channels have three: time, value to three decimals, and curve.
std::string channelJson(const Skeleton::Channels::value_type& channel) {
    const auto keyJson = [&](const Skeleton::Key& key) {
        if (channel.first == "picture") return fmt::format(R"([{:g}, "{}"])", key.time, key.picture);
        return fmt::format(R"([{:g}, {:.3f}, "{}"])", key.time, key.value, key.curve);
    };
    return fmt::format(R"("{}": [{}])", channel.first, listOf(channel.second, keyJson));
}

std::string trackJson(const Tracks::value_type& track) {
    return fmt::format("\n   \"{}\": {{{}}}", track.first, listOf(track.second, channelJson));
}

std::string animationJson(const Skeleton::Animation& animation) {
    const auto eventJson = [](const auto& event) { return fmt::format(R"([{:g}, "{}"])", event.first, event.second); };
    return fmt::format("\n  \"{}\": {{\"duration\": {:g}, \"events\": [{}], \"bones\": {{{}}}, \"slots\": {{{}}}}}",
                       animation.name, animation.duration, listOf(animation.events, eventJson),
                       listOf(animation.bones, trackJson), listOf(animation.slots, trackJson));
}

// Maps progress from 0 to 1 onto the share of the change already made. At 0.25, "smooth" gives
// 0.15625, "in" 0.0625 and "out" 0.4375. "step" stays at 0, so the old value holds until the next
// key is reached, and a name that is not listed here runs linearly.
double eased(const std::string& curve, double progress) {
    if (curve == "smooth") return progress * progress * (3 - 2 * progress);
    if (curve == "in") return progress * progress;
    if (curve == "out") return progress * (2 - progress);
    return curve == "step" ? 0 : progress;
}

// The channel's state at a time, or `rest` when nothing moves it.
Skeleton::Key sample(const Tracks& tracks, const std::string& target, const std::string& channel, double time,
                     Skeleton::Key rest) {
    // A missing track or channel is the normal case of a part that the animation leaves alone.
    const auto track = tracks.find(target);
    if (track == tracks.end() || !track->second.contains(channel)) return rest;
    const Keys& keys = track->second.at(channel);
    // Finds the first key later than `time`, so a key exactly at `time` counts as reached. Before
    // the first key that key already holds, and after the last one the last stays.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Skeleton::Key::time);
    if (next == keys.begin()) return *next;
    Skeleton::Key key = next[-1];
    // The curve belongs to the key being approached, not the one left behind. From 10 at time 0 to
    // 20 at time 2 with "in", time 1 gives 10 + 10 * 0.25 = 12.5. The picture is not blended: it
    // stays that of the earlier key. The divisor is above zero because the next key is strictly
    // later.
    if (next != keys.end())
        key.value += (next->value - key.value) * eased(next->curve, (time - key.time) / (next->time - key.time));
    return key;
}

}  // namespace

// Turns the places kept from the skeleton's origin into the relative ones of the file. A bone at x
// 50 under a parent at x 30 is written with x 20.
std::string Skeleton::json() const {
    const auto boneJson = [&](const Bone& bone) {
        const Bone* parent = findBone(bone.parent);
        // Without a parent there is nothing to measure from, so such a bone is written by name
        // alone.
        if (!parent) return fmt::format("\n  {{\"name\": \"{}\"}}", bone.name);
        return fmt::format("\n  {{\"name\": \"{}\", \"parent\": \"{}\", \"x\": {:g}, \"y\": {:g}}}", bone.name,
                           bone.parent, bone.x - parent->x, bone.y - parent->y);
    };
    const auto slotJson = [&](const Slot& slot) {
        // A slot hangs on the bone of its own name, which must exist here, as the result is used
        // unchecked.
        const Bone& bone = *findBone(slot.name);
        return fmt::format(
            "\n  {{\"name\": \"{0}\", \"bone\": \"{0}\", \"picture\": \"{1}\", \"x\": {2:g}, \"y\": {3:g}, "
            "\"opacity\": {4:g}}}",
            slot.name, slot.picture, slot.x - bone.x, slot.y - bone.y, slot.opacity);
    };
    return fmt::format("{{\n \"bones\": [{}],\n \"slots\": [{}],\n \"animations\": {{{}}}\n}}\n",
                       listOf(bones_, boneJson), listOf(slots_, slotJson), listOf(animations_, animationJson));
}

// Builds the SVG transform that carries a part from its setup place to its place at `time`. The
// parent's transform comes first, so a child follows all that its ancestors do. The last translate
// brings the bone to the origin, so that rotation and scale turn around it, and the first puts it
// back with the animated offset. At rest the whole cancels out. The y values are negated because
// SVG counts y downwards.
std::string Skeleton::transformOf(const Bone& bone, const Animation& animation, double time) const {
    const auto value = [&](const char* channel, double rest) {
        return sample(animation.bones, bone.name, channel, time, {.value = rest}).value;
    };
    const Bone* parent = findBone(bone.parent);
    return fmt::format("{}translate({:g} {:g})rotate({:g})scale({:g} {:g})translate({:g} {:g})",
                       parent ? transformOf(*parent, animation, time) : "", bone.x + value("x", 0),
                       -bone.y - value("y", 0), value("rotation", 0), value("scaleX", 1), value("scaleY", 1), -bone.x,
                       bone.y);
}

// An empty animation has no tracks, so each sample falls back to the slot's own state. The drawing
// is centred on the origin, so shrinking the size trims the room evenly on all sides.
Picture Skeleton::pose() const {
    Picture picture = pose({}, 0);
    picture.size = {picture.size.width / kRoomForMotion, picture.size.height / kRoomForMotion};
    return picture;
}

Picture Skeleton::pose(const Animation& animation, double time) const {
    double left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    // The box depends on the setup state of the slots, not on the animation or the time, so the
    // frames of an animation share one size and do not jump.
    const auto isShown = [](const Slot& slot) { return !slot.picture.empty() && slot.opacity > 0; };
    const bool isAnyShown = std::ranges::any_of(slots_, isShown);
    std::string drawing;
    for (const Slot& slot : slots_) {
        // When no slot is visible at setup, all of them count, or the box would stay at its
        // infinite starting values.
        if (isShown(slot) || !isAnyShown) {
            // Measures the region named after the slot, even if the slot shows another picture, so
            // that region must exist.
            const Box size = findRegion(slot.name)->size;
            left = std::min(left, slot.x - size.width / 2);
            right = std::max(right, slot.x + size.width / 2);
            bottom = std::min(bottom, slot.y - size.height / 2);
            top = std::max(top, slot.y + size.height / 2);
        }
        // One resting key serves both channels sampled below, the picture and the opacity.
        const Key rest{.value = slot.opacity, .picture = slot.picture};
        const Picture* region = findRegion(sample(animation.slots, slot.name, "picture", time, rest).picture);
        // A slot whose picture at this time names no region draws nothing.
        if (!region) continue;
        // The inner <svg> cuts the part at its box, as the atlas does.
        drawing += fmt::format(
            R"(<g transform="{0}" opacity="{1:g}"><svg x="{2:g}" y="{3:g}" width="{4:g}" height="{5:g}" )"
            R"(viewBox="{6:g} {7:g} {4:g} {5:g}">{8}</svg></g>)",
            transformOf(*findBone(slot.name), animation, time),
            sample(animation.slots, slot.name, "opacity", time, rest).value, slot.x - region->size.width / 2,
            -slot.y - region->size.height / 2, region->size.width, region->size.height, -region->size.width / 2,
            -region->size.height / 2, withIdPrefix(region->body, slot.name + "-"));
    }
    // Moves the centre of the box to the origin. With left -10, right 30, bottom 0 and top 40 the
    // shift is -10 and +20, the latter positive because y is flipped.
    return {name_,
            origin_,
            {(right - left) * kRoomForMotion, (top - bottom) * kRoomForMotion},
            1,
            fmt::format(R"svg(<g transform="translate({:g} {:g})">{}</g>)svg", -(left + right) / 2, (bottom + top) / 2,
                        drawing)};
}

}  // namespace assets
