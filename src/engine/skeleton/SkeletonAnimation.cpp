/*
 * Plays skeleton animations on tracks and reports their progress to listeners. While the time
 * scale is above 0, an update moves the playing tracks on, fires events and completions, and then
 * ends an animation or hands over to the queued one. It merely marks the pose as stale; drawing,
 * boxes and bone positions go through pose(), which rebuilds it when needed. Listeners may call
 * back into the node, so advancing a track checks after them that its animation is still the
 * current one.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/base/Log.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Director.h"

namespace {

// A listener may replace itself, so it runs as a copy.
void notify(auto listener, const auto&... arguments) {
    if (listener) listener(arguments...);
}

Rect unite(const Rect& first, const Rect& second) {
    const Vec2 low{std::min(first.minX(), second.minX()), std::min(first.minY(), second.minY())};
    return {low, {std::max(first.maxX(), second.maxX()) - low.x, std::max(first.maxY(), second.maxY()) - low.y}};
}

}  // namespace

SkeletonAnimation* SkeletonAnimation::createWithData(std::shared_ptr<const SkeletonData> data) {
    return new SkeletonAnimation(data ? std::move(data) : std::make_shared<SkeletonData>());
}

SkeletonAnimation* SkeletonAnimation::createWithFiles(const std::string& base, float scale) {
    return createWithData(SkeletonData::load(base + ".json", base + ".atlas", scale));
}

// The pose keeps a pointer to the data, so data_ is declared, and thus set, before pose_.
SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), pose_(*data_) {}

// A looping animation of 2 seconds gives 1 at time 5. One that does not loop runs on, and past
// their last keys the timelines hold their values.
float SkeletonAnimation::Play::poseTime() const {
    return static_cast<float>(loops && animation->duration > 0 ? std::fmod(time, animation->duration) : time);
}

const SkeletonAnimation::Animation* SkeletonAnimation::findOrLog(std::string_view name) const {
    const Animation* animation = data_->findAnimation(name);
    if (!animation && hasData()) Log::missingAsset("animation", fmt::format("{} of {}", name, data_->name));
    return animation;
}

float SkeletonAnimation::getAnimationDuration(std::string_view name) const {
    const Animation* animation = findOrLog(name);
    return animation ? animation->duration : 0;
}

void SkeletonAnimation::setAnimation(int track, std::string_view name, bool loop) {
    const Animation* animation = findOrLog(name);
    if (!animation) return;
    // The end listener runs first, so whatever it sets or queues on this track gives way to the
    // new animation.
    notifyEnd(track);
    tracks_.at(track).queue.clear();
    start(tracks_[track], {animation, loop});
}

void SkeletonAnimation::addAnimation(int track, std::string_view name, bool loop) {
    if (!tracks_.at(track).current) return setAnimation(track, name, loop);
    if (const Animation* animation = findOrLog(name)) tracks_[track].queue.push_back({animation, loop});
}

void SkeletonAnimation::clearTrack(int track) {
    notifyEnd(track);
    pose();  // The skeleton keeps the pose that it has now.
    // With both tracks empty, no update marks the pose as stale and it stays. While the other
    // track plays, the next rebuild leaves this one out.
    tracks_[track] = {};
}

void SkeletonAnimation::clearTracks() {
    for (int track = 0; track < kTrackCount; ++track) clearTrack(track);
}

std::string SkeletonAnimation::getCurrentAnimation(int track) const {
    const auto& current = tracks_.at(track).current;
    return current ? current->animation->name : "";
}

void SkeletonAnimation::setMix(std::string_view from, std::string_view to, float seconds) {
    mixes_[{findOrLog(from), findOrLog(to)}] = seconds;
}

float SkeletonAnimation::mixBetween(const Animation* from, const Animation* to) const {
    const auto found = mixes_.find({from, to});
    return found == mixes_.end() ? 0 : found->second;
}

void SkeletonAnimation::setToSetupPose() {
    // An emptied track would otherwise bring its last pose back at the next rebuild.
    for (auto& track : tracks_)
        if (!track.current) track.before.reset();
    pose_.reset();
    isPoseStale_ = false;
}

void SkeletonAnimation::notifyEnd(int track) {
    const auto current = tracks_.at(track).current;
    // The flag lets a play end once, even when the listener itself calls setAnimation or
    // clearTrack and so comes back here.
    if (current && !std::exchange(current->isEnding, true)) notify(onEnd_, track);
}

void SkeletonAnimation::start(Track& track, const Play& play) {
    track.mixSeconds = track.current ? mixBetween(track.current->animation, play.animation) : 0;
    // Copied before the current play is replaced. A fade still in progress is dropped: the new one
    // starts from the replaced animation alone.
    track.before = track.mixSeconds > 0 ? std::optional(*track.current) : std::nullopt;
    track.current = std::make_shared<Play>(play);
}

void SkeletonAnimation::update(float dt) {
    if (timeScale_ <= 0) return;
    // Marked before the tracks advance: one that runs out in this step is empty afterwards, yet
    // its last pose has still to be worked out.
    isPoseStale_ = isPoseStale_ || tracks_[0].current || tracks_[1].current;
    for (int track = 0; track < kTrackCount; ++track)
        if (tracks_[track].current) advance(track, dt * timeScale_);
}

void SkeletonAnimation::advance(int index, float dt) {
    Track& track = tracks_[index];
    const auto play = track.current;
    play->time += dt;
    if (track.before) track.before->time += dt;
    if (play->time >= track.mixSeconds) track.before.reset();
    if (!notifyProgress(index, play)) return;

    const bool handsOver = !track.queue.empty();
    const float mix = handsOver ? mixBetween(play->animation, track.queue.front().animation) : 0;
    // With a duration of 2 and a mix of 0.5 the next one starts at 1.5, so that the fade covers
    // the last half second. A looping animation yields in the same way once something is queued.
    if ((play->loops && !handsOver) || play->time < play->animation->duration - mix - kTimeTolerance) return;

    notifyEnd(index);
    if (track.current != play) return;
    if (track.queue.empty()) {
        track.before = *std::exchange(track.current, nullptr);
        return;
    }
    // The front entry is copied by start, so the pop has to come after it.
    start(track, track.queue.front());
    track.queue.pop_front();
}

// Tells of the events and loops that time has passed. False when a listener has replaced the animation.
bool SkeletonAnimation::notifyProgress(int track, const std::shared_ptr<Play>& play) {
    const Animation& animation = *play->animation;
    // An animation of no length counts as one step long.
    const double duration = std::max(animation.duration, kStepSeconds);
    // Catches up in order, even over several loops in one step. With a duration of 1, events at 0
    // and 0.5, and time going from 0.9 to 1.6, it reports loop 1 and then both events of the
    // second loop.
    while (tracks_[track].current == play && (play->loops || play->completedLoops == 0)) {
        const double timeInLoop = play->time - play->completedLoops * duration + kTimeTolerance;
        if (play->nextEvent < animation.events.size() && animation.events[play->nextEvent].time <= timeInLoop) {
            notify(onEvent_, animation.events[play->nextEvent++].name);
        } else if (timeInLoop >= duration) {
            play->nextEvent = 0;
            notify(onComplete_, track, ++play->completedLoops);
        } else {
            break;
        }
    }
    return tracks_[track].current == play;
}

const SkeletonPose& SkeletonAnimation::pose() const {
    if (!std::exchange(isPoseStale_, false)) return pose_;
    pose_.reset();
    for (const auto& [current, queue, before, mixSeconds] : tracks_) {
        if (current && before) {
            // Both sides of the fade build on what the lower track has set, so the goal is copied
            // before the old animation is applied.
            SkeletonPose goal = pose_;
            goal.apply(*current->animation, current->poseTime());
            pose_.apply(*before->animation, before->poseTime());
            // The divisor is above 0 whenever both plays exist, and advance drops the old one once
            // the fade is over. At 0.1 seconds into a mix of 0.4 the share is 0.25.
            pose_.blendTowards(goal, static_cast<float>(current->time / mixSeconds));
        } else if (current || before) {
            const Play& play = current ? *current : *before;
            pose_.apply(*play.animation, play.poseTime());
        }
    }
    return pose_;
}

Vec2 SkeletonAnimation::getBonePosition(std::string_view bone) const {
    const int index = data_->findBone(bone);
    if (index != SkeletonData::kNone) return pose().boneTransforms()[index].origin;
    if (hasData()) Log::missingAsset("bone", fmt::format("{} of {}", bone, data_->name));
    return {};
}

Rect SkeletonAnimation::poseBox() const {
    std::optional<Rect> all;
    for (const auto& piece : pose().pieces()) {
        const Rect box = piece.toSkeleton.apply(piece.box);
        all = all ? unite(*all, box) : box;
    }
    return all.value_or(Rect{});
}

Rect SkeletonAnimation::getBoundingBox() const {
    return getNodeToParent().apply(poseBox());
}

Rect SkeletonAnimation::getWorldBox() const {
    return getNodeToWorld().apply(poseBox());
}

void SkeletonAnimation::draw(Renderer& renderer, const Transform& toWorld) const {
    const Color tint = getDisplayedColor();
    for (const auto& piece : pose().pieces()) {
        const Color color{tint.r, tint.g, tint.b, static_cast<std::uint8_t>(tint.a * piece.opacity)};
        renderer.drawQuad(*data_->texture, piece.pixels, piece.box, toWorld * piece.toSkeleton, color);
    }
}
