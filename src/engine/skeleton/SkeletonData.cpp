/*
 * Builds a skeleton from an atlas and a JSON text, finds its parts by name and works out the
 * values between keys. The atlas is read first, then bones, slots and animations, because each
 * stage turns names into indices of lists that must already be filled. A mistake does not stop the
 * reading: the first one is kept, and load then gives up the whole skeleton. A skeleton that is
 * returned thus has at least one bone, and its indices fit its lists.
 */
#include "engine/skeleton/SkeletonData.h"

#include <rapidjson/document.h>

#include <span>
#include <sstream>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/graphics/TextureCache.h"

namespace {

using Json = rapidjson::Value;
using Channel = SkeletonData::Channel;
using Curve = SkeletonData::Curve;

// Skeletons also come in downloaded books, so no number is trusted.
constexpr double kLargestNumber = 1e6;

template <class Value>
struct Named {
    std::string_view name;
    Value value;
};

constexpr Named<Channel> kBoneChannels[] = {{"x", Channel::X},
                                            {"y", Channel::Y},
                                            {"rotation", Channel::Rotation},
                                            {"scaleX", Channel::ScaleX},
                                            {"scaleY", Channel::ScaleY}};
constexpr Named<Channel> kSlotChannels[] = {{"opacity", Channel::Opacity}, {"picture", Channel::Picture}};
constexpr Named<Curve> kCurves[] = {{"linear", Curve::Linear},
                                    {"smooth", Curve::Smooth},
                                    {"in", Curve::In},
                                    {"out", Curve::Out},
                                    {"step", Curve::Step}};

// Compares one by one, so of two entries with the same name the first one counts.
int indexOf(const auto& list, std::string_view name) {
    const auto found = std::ranges::find_if(list, [name](const auto& entry) { return entry.name == name; });
    return found == std::end(list) ? SkeletonData::kNone : static_cast<int>(found - std::begin(list));
}

// Gives a null value for a missing key or a non-object, which rapidjson's own operator[] does not
// allow. Calls can therefore be nested, and text, number and elements turn the null into their
// defaults.
const Json& member(const Json& object, const char* key) {
    static const Json kAbsent;
    return object.IsObject() && object.HasMember(key) ? object[key] : kAbsent;
}

std::span<const Json> elements(const Json& list) {
    return list.IsArray() ? std::span(list.Begin(), list.End()) : std::span<const Json>();
}

void forEachMember(const Json& object, const auto& visit) {
    if (!object.IsObject()) return;
    for (auto entry = object.MemberBegin(); entry != object.MemberEnd(); ++entry)
        visit(entry->name.GetString(), entry->value);
}

std::string text(const Json& value) {
    return value.IsString() ? value.GetString() : "";
}

// Clamped as a double, before it narrows to float. Anything but a number gives the fallback, which
// is 1 for scales and opacity.
float number(const Json& value, float fallback = 0) {
    return value.IsNumber() ? std::clamp(value.GetDouble(), -kLargestNumber, kLargestNumber) : fallback;
}

SkeletonData::Placement readPlacement(const Json& object) {
    return {number(member(object, "x")), number(member(object, "y")), number(member(object, "rotation")),
            number(member(object, "scaleX"), 1), number(member(object, "scaleY"), 1)};
}

// Reads on after a mistake, and keeps the first one for the log.
class Reader {
public:
    explicit Reader(SkeletonData& data) : data_(data) {}

    // Returns the name of the picture.
    std::string readAtlas(const std::string& atlas) {
        std::istringstream lines(atlas);
        std::string picture;
        std::getline(lines, picture);
        if (!Files::isConfined(picture)) fail("the atlas names no picture");
        std::string name;
        int x = 0, y = 0, width = 0, height = 0;
        while (lines >> name) {
            // An entry is a name and four whole numbers, as in "head 0 0 64 32". A failed read
            // leaves the stream in its failed state, which also ends the loop.
            if (!(lines >> x >> y >> width >> height)) fail("the atlas is cut short");
            data_.regions.push_back({name, {{x, y}, {width, height}}});
        }
        return picture;
    }

    void readSkeleton(const std::string& json) {
        rapidjson::Document root;
        // The iterative parser does not recurse, so deep nesting in a file does not use up the
        // call stack.
        root.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
        if (root.HasParseError()) return fail("it is no JSON");
        // The parent is looked up among the bones read so far, so it must stand before its
        // children in the file. SkeletonPose::boneTransforms relies on that order.
        for (const auto& bone : elements(member(root, "bones")))
            data_.bones.push_back(
                {text(member(bone, "name")), findOptional(data_.bones, member(bone, "parent")), readPlacement(bone)});
        if (data_.bones.empty()) fail("it has no bones");
        for (const auto& slot : elements(member(root, "slots")))
            data_.slots.push_back({text(member(slot, "name")), find(data_.bones, text(member(slot, "bone"))),
                                   findOptional(data_.regions, member(slot, "picture")), readPlacement(slot),
                                   number(member(slot, "opacity"), 1)});
        forEachMember(member(root, "animations"),
                      [&](const char* name, const Json& body) { readAnimation(name, body); });
    }

    const std::string& mistake() const { return mistake_; }

private:
    void fail(std::string what) {
        if (mistake_.empty()) mistake_ = std::move(what);
    }

    int find(const auto& list, std::string_view name) {
        const int index = indexOf(list, name);
        if (index == SkeletonData::kNone) fail(fmt::format("\"{}\" is unknown", name));
        // Index 0 stands in for an unknown name so that reading can go on. The channel and curve
        // tables have an entry there, and an index into the skeleton's own lists goes unused,
        // since load drops the data.
        return std::max(index, 0);
    }

    int findOptional(const auto& list, const Json& name) {
        return text(name).empty() ? SkeletonData::kNone : find(list, text(name));
    }

    void readAnimation(const char* name, const Json& body) {
        SkeletonData::Animation animation{name, std::max(number(member(body, "duration")), 0.f)};
        readTimelines(animation, member(body, "bones"), data_.bones, kBoneChannels);
        readTimelines(animation, member(body, "slots"), data_.slots, kSlotChannels);
        for (const auto& event : elements(member(body, "events"))) {
            if (elements(event).size() < 2) return fail("an event is cut short");
            animation.events.push_back({number(event[0]), text(event[1])});
        }
        // Playback walks the events in this order and waits at the first one still to come. The
        // sort is stable, so events at the same time keep the order of the file.
        std::ranges::stable_sort(animation.events, {}, &SkeletonData::Event::time);
        data_.animations.push_back(std::move(animation));
    }

    void readTimelines(SkeletonData::Animation& animation, const Json& byTarget, const auto& targets,
                       std::span<const Named<Channel>> channels) {
        // The nesting is target, channel, keys: {"arm": {"rotation": [[0, 0], [0.5, 90,
        // "smooth"]]}} turns the bone arm by 90 degrees in half a second.
        forEachMember(byTarget, [&](const char* target, const Json& byChannel) {
            forEachMember(byChannel, [&](const char* channel, const Json& keys) {
                SkeletonData::Timeline timeline{channels[find(channels, channel)].value, find(targets, target)};
                for (const auto& key : elements(keys)) readKey(timeline, elements(key));
                std::ranges::stable_sort(timeline.keys, {}, &SkeletonData::Key::time);
                // At least one key is needed by valueAt, so an empty timeline is left out.
                if (!timeline.keys.empty()) animation.timelines.push_back(std::move(timeline));
            });
        });
    }

    void readKey(SkeletonData::Timeline& timeline, std::span<const Json> key) {
        if (key.size() < 2) return fail("a key is cut short");
        // The region's index travels as a float, with -1 for no picture. The Step curve keeps it
        // from landing between two indices.
        if (timeline.channel == Channel::Picture)
            timeline.keys.push_back(
                {number(key[0]), static_cast<float>(findOptional(data_.regions, key[1])), Curve::Step});
        else
            timeline.keys.push_back({number(key[0]), number(key[1]),
                                     key.size() > 2 ? kCurves[find(kCurves, text(key[2]))].value : Curve::Linear});
    }

    SkeletonData& data_;
    std::string mistake_;
};

float applyCurve(Curve curve, float fraction) {
    switch (curve) {
        case Curve::Linear: break;
        case Curve::Smooth: return applyEase(Ease::InOut, fraction);
        case Curve::In: return applyEase(Ease::In, fraction);
        case Curve::Out: return applyEase(Ease::Out, fraction);
        // Keeps the previous key's value until the next key is reached.
        case Curve::Step: return 0;
    }
    return fraction;
}

}  // namespace

// Needs sorted keys, and holds the first and last values outside their range. A curve belongs to
// the key that it leads to. Linear keys of 0 at time 0 and 90 at time 0.5 give 90 * 0.4 = 36 at
// time 0.2.
float SkeletonData::Timeline::valueAt(float time) const {
    const Key* next = keys.data();
    const Key* const end = next + keys.size();
    if (time < next->time) return next->value;
    while (next != end && next->time <= time) ++next;
    const Key* previous = next - 1;
    if (next == end) return previous->value;
    // Here previous->time <= time < next->time, so the divisor is above 0 even when keys share a
    // time.
    const float fraction = applyCurve(next->curve, (time - previous->time) / (next->time - previous->time));
    return previous->value + (next->value - previous->value) * fraction;
}

std::shared_ptr<const SkeletonData> SkeletonData::load(const std::string& jsonFile, const std::string& atlasFile,
                                                       float scale) {
    for (const auto& file : {atlasFile, jsonFile}) {
        if (Files::exists(file)) continue;
        Log::missingAsset("skeleton", file);
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>();
    data->name = jsonFile.substr(0, jsonFile.rfind('.'));
    data->scale = scale;
    Reader reader(*data);
    const auto picture = reader.readAtlas(Files::read(atlasFile));
    reader.readSkeleton(Files::read(jsonFile));
    if (!reader.mistake().empty()) {
        Log::error("the skeleton {} is damaged: {}", data->name, reader.mistake());
        return nullptr;
    }
    // "books/bear.atlas" and "bear.png" give "books/bear.png". Without a slash rfind gives npos,
    // and npos + 1 is 0, so the folder is empty.
    data->texture = TextureCache::load(atlasFile.substr(0, atlasFile.rfind('/') + 1) + picture);
    return data->texture ? data : nullptr;
}

const SkeletonData::Animation* SkeletonData::findAnimation(std::string_view animationName) const {
    const int index = indexOf(animations, animationName);
    return index == kNone ? nullptr : &animations[index];
}

int SkeletonData::findBone(std::string_view boneName) const {
    return indexOf(bones, boneName);
}
