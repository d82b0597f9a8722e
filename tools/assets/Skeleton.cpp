// Reading a skeleton's recipe.
#include "assets/Skeleton.h"

#include <fmt/format.h>

#include <algorithm>
#include <numbers>
#include <set>

#include "assets/drawing/Raster.h"

namespace assets {
namespace {

// The keys of a wave are joined by straight lines, so this sets how closely they follow the sine.
constexpr int kKeysPerWave = 16;
// The size on which a limb or guise is first painted; addLimb replaces it with the measured one.
constexpr std::string_view kLimbCanvas = "4000";

bool isOneOf(const std::string& word, std::initializer_list<std::string_view> words) {
    return std::ranges::find(words, word) != words.end();
}

bool isMotion(const Clause& clause) {
    return isOneOf(clause.word, {"animation", "key", "wave", "event"});
}

// Whatever is no rig word counts as a layer, so a misspelt rig word ends up among the layers as
// well.
bool isLayer(const Clause& clause) {
    return !isMotion(clause) && !isOneOf(clause.word, {"part", "variant", "limb", "guise", "bone"});
}

// Seconds, or a percentage of the animation.
double timeOf(const Clause& clause, std::string_view text, double duration) {
    // With a duration of 2, "50%" gives 1, while "0.5" stays half a second.
    if (!text.ends_with('%')) return Numbers(clause).evaluate(text);
    return Numbers(clause).evaluate(text.substr(0, text.size() - 1)) / 100 * duration;
}

// Each key is VALUE, TIME:VALUE or TIME:VALUE:CURVE. Keys without a time are spread evenly.
std::vector<Skeleton::Key> listedKeys(const Clause& clause, double duration) {
    const bool showsPictures = clause.argument(1, "channel") == "picture";
    const std::string curve = clause.option("curve", "smooth");
    const auto texts = clause.arguments(2);
    if (texts.empty()) clause.fail("the keys are missing");
    // Pictures leave a share of time after the last key, while values reach the end. Three keys in
    // 1.2 seconds lie at 0, 0.4 and 0.8 for pictures, but at 0, 0.6 and 1.2 for values. The lower
    // bound of 1 avoids a division by zero for a single value.
    const double spacing = duration / std::max<size_t>(1, showsPictures ? texts.size() : texts.size() - 1);

    std::vector<Skeleton::Key> keys;
    for (const std::string& text : texts) {
        const auto fields = split(text, ":");
        // A lone field is the value; otherwise the time comes first. "0.5:30:in" is the value 30
        // at 0.5 seconds with the curve "in".
        const std::string& value = fields[fields.size() > 1];
        Skeleton::Key key{fields.size() > 1 ? timeOf(clause, fields[0], duration) : keys.size() * spacing};
        key.curve = fields.size() > 2 ? fields[2] : curve;
        if (showsPictures)
            key.picture = value == "none" ? "" : value;
        else
            key.value = Numbers(clause).evaluate(value);
        if (!isOneOf(key.curve, {"linear", "smooth", "in", "out", "step"})) clause.fail("unknown curve " + key.curve);
        // Equal times are allowed. A key without a time takes the one for its place in the list,
        // so it can clash with timed neighbours.
        if (!keys.empty() && key.time < keys.back().time) clause.fail("the keys are out of order");
        keys.push_back(key);
    }
    return keys;
}

// Samples a sine as evenly spaced keys. With amount 10, one cycle and a duration of 2 there are 17
// keys, 0.125 seconds apart, and the fifth, at 0.5, is the peak at middle + 10. The end meets the
// start only if `cycles` is a whole number.
std::vector<Skeleton::Key> waveKeys(const Clause& clause, double duration) {
    const Numbers numbers(clause);
    const std::string channel = clause.argument(1, "channel");
    const double amount = numbers.evaluate(clause.argument(2, "amount"));
    // Scale and opacity rest at 1, the other channels at 0, so by default a wave swings around the
    // unchanged state.
    const double middle = numbers.option("around", channel.starts_with("scale") || channel == "opacity" ? 1 : 0);
    const double cycles = numbers.option("cycles", 1);
    // Counted in cycles, not in radians: 0.25 starts the wave at its peak.
    const double phase = numbers.option("phase", 0);
    // Fewer cycles take fewer keys, half a cycle 8, but at least one step remains, as the step
    // count is a divisor below.
    const int steps = std::max(1, static_cast<int>(cycles * kKeysPerWave));

    std::vector<Skeleton::Key> keys;
    for (int step = 0; step <= steps; ++step) {
        const double progress = static_cast<double>(step) / steps;
        const double swing = std::sin(2 * std::numbers::pi * (progress * cycles + phase));
        keys.push_back({progress * duration, middle + amount * swing, "linear"});
    }
    return keys;
}

}  // namespace

// Reads the clauses in one pass: parts and limbs take the layers that follow them, while motions
// are put aside. Those are read after all bones, slots and pictures are known, because addKeys
// checks the names they use. So a motion may stand before the part that it moves.
Skeleton::Skeleton(const Stock& stock, const Entry& entry)
    : name_(entry[0].argument(0, "name")), origin_(entry[0].origin) {
    scale_ = Numbers(entry[0]).option("scale", 1);
    shiftX_ = Numbers(entry[0]).option("x", 0);
    shiftY_ = Numbers(entry[0]).option("y", 0);
    entry[0].checkAllRead();
    std::vector<const Clause*> motions;
    for (auto next = entry.begin() + 1; next != entry.end();) {
        const Clause& clause = *next++;
        if (isLayer(clause)) {
            // Reached only by a layer straight after the head, a bone or a motion, since the
            // branch for parts skips the layers it has used.
            clause.fail("a layer must follow a part, and a rig takes only its own options");
        } else if (isMotion(clause)) {
            motions.push_back(&clause);
        } else if (clause.word == "bone") {
            // Bones of their own are scaled and shifted like the joints of limbs; the x and y of a
            // part are taken as they are.
            addBone(clause, Numbers(clause).option("x", 0) * scale_ + shiftX_,
                    Numbers(clause).option("y", 0) * scale_ + shiftY_);
            // Must follow addBone, which reads the name and the parent.
            clause.checkAllRead();
        } else {
            const auto end = std::find_if_not(next, entry.end(), isLayer);
            if (isOneOf(clause.word, {"limb", "guise"}))
                addLimb(stock, clause, {next, end});
            else
                addPart(stock, clause, {next, end});
            next = end;
        }
    }
    if (slots_.empty()) entry[0].fail("has no part");
    sortBones(entry[0]);
    // The order of the clauses is kept, as a key, wave or event belongs to the animation before
    // it.
    for (const Clause* motion : motions) {
        addMotion(*motion);
        motion->checkAllRead();
    }
}

void Skeleton::addBone(const Clause& clause, double x, double y) {
    const std::string name = clause.argument(0, "name");
    if (findBone(name)) clause.fail("the name is taken");
    bones_.push_back({name, clause.option("parent", "root"), x, y});
}

// A part adds a bone, a slot and a picture, all with the same name. A variant adds only the
// picture, which a "picture" channel can show in a slot.
void Skeleton::addPart(const Stock& stock, const Clause& head, std::span<const Clause> layers) {
    const std::string name = head.argument(0, "name");
    if (findRegion(name)) head.fail("the name is taken");
    Clause pictureHead = head;
    if (head.word == "part") {
        const Numbers numbers(head, Numbers(head).size(head.argument(1, "size")));
        // A hidden part starts with no picture in its slot, but its picture is still painted
        // below, so that keys can show it.
        const Slot slot{name, numbers.option("hidden", 0) != 0 ? "" : name, numbers.option("x", 0),
                        numbers.option("y", 0), numbers.option("opacity", 1)};
        const auto pivot = numbers.list(head.option("pivot", "0,0"));
        if (pivot.size() != 2) head.fail("pivot is x,y");
        // The pivot moves the bone, not the slot: with the part at 10,5 and a pivot of 0,-20 the
        // bone lies at 10,-15.
        addBone(head, slot.x + pivot[0], slot.y + pivot[1]);
        slots_.push_back(slot);
        // These options place the part in the rig, so they are dropped from the copy of the head
        // that goes to the painter.
        std::erase_if(pictureHead.tokens, [](const Token& token) {
            return isOneOf(token.key, {"x", "y", "opacity", "pivot", "parent", "hidden"});
        });
    }
    regions_.push_back(Painter::paint(stock, pictureHead, layers));
    if (regions_.back().density != 1) head.fail("a part has no density");
}

// A limb is drawn in the skeleton's own coordinates, and its picture is cut to what it draws.
void Skeleton::addLimb(const Stock& stock, const Clause& head, std::span<const Clause> layers) {
    const std::string name = head.argument(0, "name");
    if (findRegion(name)) head.fail("the name is taken");
    // A fresh head with only a name and a size, so the options of the limb do not reach the
    // painter.
    const Clause canvas{head.origin, head.word, {{"", name}, {"", std::string(kLimbCanvas)}}};
    Picture picture = Painter::paint(stock, canvas, layers);
    // SVG's y axis points down and the skeleton's points up, hence the minus. This must agree with
    // the joint below: with scale 0.5 and x shift 10, both take x 40 to 30.
    picture.body = fmt::format(R"svg(<g transform="translate({:g} {:g})scale({:g})">{}</g>)svg", shiftX_, -shiftY_,
                               scale_, picture.body);
    // Measured after the transform, so the result is already scaled and shifted.
    const Ink ink = measureInk(picture);
    if (ink.size.width <= 0) head.fail("draws nothing");

    if (head.word == "limb") {
        const Numbers numbers(head);
        const auto joint = numbers.list(head.argument(1, "joint"));
        if (joint.size() != 2) head.fail("the joint is x,y");
        addBone(head, joint[0] * scale_ + shiftX_, joint[1] * scale_ + shiftY_);
        // Rounding puts the slot's centre on whole units; the fraction left over is made up for in
        // the picture's size below.
        slots_.push_back({name, numbers.option("hidden", 0) != 0 ? "" : name, std::round(ink.x), std::round(ink.y)});
    }
    // A guise has neither bone nor slot of its own. It is centred on the slot added last, so its
    // place among the clauses matters.
    if (slots_.empty()) head.fail("must follow a limb");
    // Comes after the joint, `hidden` and `parent` have been read. For a guise only the name has
    // been read by now.
    head.checkAllRead();

    // Every picture of a slot has the slot's centre. A clear pixel all round keeps the rim smooth.
    const Slot& slot = slots_.back();
    // The size that reaches the far edge of the ink from the slot's centre, equal on both sides
    // and always even. A length of 31 that is 0.4 off centre gives 15.5 + 0.4 + 1 = 16.9, rounded
    // up to 17, so 34.
    const auto span = [](double length, double offCentre) {
        return 2 * std::ceil(length / 2 + std::abs(offCentre) + 1);
    };
    picture.size = {span(ink.size.width, ink.x - slot.x), span(ink.size.height, ink.y - slot.y)};
    // Moves the slot's centre to the origin; y keeps its sign because the two y axes are opposed.
    picture.body = fmt::format(R"svg(<g transform="translate({:g} {:g})">{}</g>)svg", -slot.x, slot.y, picture.body);
    regions_.push_back(std::move(picture));
}

// Parts are listed in drawing order, so a parent may be named before it is declared.
void Skeleton::sortBones(const Clause& head) {
    std::set<std::string> placed{"root"};
    for (auto next = bones_.begin() + 1; next != bones_.end(); ++next) {
        const auto ready =
            std::find_if(next, bones_.end(), [&](const Bone& bone) { return placed.contains(bone.parent); });
        // No bone left has a placed parent, so a parent is unknown or the bones form a circle.
        if (ready == bones_.end()) head.fail("the parents of " + next->name + " do not lead to the root");
        std::rotate(next, ready, ready + 1);
        placed.insert(next->name);
    }
}

void Skeleton::addMotion(const Clause& clause) {
    if (clause.word == "animation") {
        const std::string name = clause.argument(0, "name");
        // Names need to be unique only among the animations of this skeleton.
        if (std::ranges::count(animations_, name, &Animation::name) > 0) clause.fail("the name is taken");
        return animations_.push_back({name, Numbers(clause).evaluate(clause.argument(1, "duration"))});
    }
    if (animations_.empty()) clause.fail("must follow an animation");
    Animation& animation = animations_.back();
    if (clause.word == "event") {
        animation.events.emplace_back(timeOf(clause, clause.argument(0, "time"), animation.duration),
                                      clause.argument(1, "name"));
        // Unlike keys, events may be listed in any order.
        std::ranges::sort(animation.events);
        return;
    }
    addKeys(clause, (clause.word == "key" ? listedKeys : waveKeys)(clause, animation.duration));
}

// Opacity and picture belong to slots, all other channels to bones, so the target is looked up in
// the matching list. One clause can give the same keys to several targets, separated by commas.
void Skeleton::addKeys(const Clause& clause, const std::vector<Key>& keys) {
    const std::string channel = clause.argument(1, "channel");
    const bool isOfSlot = isOneOf(channel, {"opacity", "picture"});
    if (!isOfSlot && !isOneOf(channel, {"x", "y", "rotation", "scale", "scaleX", "scaleY"}))
        clause.fail("unknown channel " + channel);
    // An empty name stands for showing nothing and needs no picture.
    for (const Key& key : keys)
        if (!key.picture.empty() && !findRegion(key.picture)) clause.fail("there is no picture " + key.picture);

    for (const std::string& target : split(clause.argument(0, "bone"), ",")) {
        if (isOfSlot ? std::ranges::count(slots_, target, &Slot::name) == 0 : !findBone(target))
            clause.fail("there is no part " + target);
        // Reached only for known targets, since the index operator adds what it does not find.
        Channels& channels = (isOfSlot ? animations_.back().slots : animations_.back().bones)[target];
        // Stored as two channels, so a later clause for scaleX or scaleY replaces just its half.
        // Any later clause for the same target and channel replaces the earlier keys.
        if (channel == "scale")
            channels["scaleX"] = channels["scaleY"] = keys;
        else
            channels[channel] = keys;
    }
}

// Null if there is none. The pointer goes into bones_, so adding or sorting bones can make it
// stale.
const Skeleton::Bone* Skeleton::findBone(const std::string& name) const {
    const auto found = std::ranges::find(bones_, name, &Bone::name);
    return found == bones_.end() ? nullptr : &*found;
}

// Searches the pictures of parts, variants, limbs and guises alike, so they share one set of
// names. The pointer holds only until another picture is added.
const Picture* Skeleton::findRegion(const std::string& name) const {
    const auto found = std::ranges::find(regions_, name, &Picture::name);
    return found == regions_.end() ? nullptr : &*found;
}

}  // namespace assets
