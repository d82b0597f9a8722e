// A node that plays a skeleton's animations on two tracks; the upper track overrides what it has keys for.
// Its origin lies at the skeleton's feet.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <optional>

#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonPose.h"

class SkeletonAnimation : public Node {
public:
    static constexpr int kTrackCount = 2;

    // Never null: without usable data the node shows nothing and plays nothing.
    static SkeletonAnimation* createWithData(std::shared_ptr<const SkeletonData> data);
    // From `base` + ".json" and `base` + ".atlas".
    static SkeletonAnimation* createWithFiles(const std::string& base, float scale = 1);

    bool hasData() const { return !data_->bones.empty(); }
    bool hasAnimation(std::string_view name) const { return data_->findAnimation(name) != nullptr; }
    // 0 for an unknown name.
    float getAnimationDuration(std::string_view name) const;

    // Ends the track's animation and drops what was queued. An unknown name is logged and changes nothing.
    void setAnimation(int track, std::string_view name, bool loop);
    // Starts when the one before it has played once through, less the mix between the two.
    void addAnimation(int track, std::string_view name, bool loop);
    void clearTrack(int track);
    void clearTracks();
    // Empty when the track is.
    std::string getCurrentAnimation(int track) const;
    void setMix(std::string_view from, std::string_view to, float seconds);
    // Shows until time moves on, so with a time scale of 0 it stays.
    void setToSetupPose();
    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    // On replacement, hand-over, natural end and clearing, while the ending animation is still the current one.
    void setEndListener(std::function<void(int track)> listener) { onEnd_ = std::move(listener); }
    // Each time an animation has played through.
    void setCompleteListener(std::function<void(int track, int loopCount)> listener) {
        onComplete_ = std::move(listener);
    }
    void setEventListener(std::function<void(const std::string& event)> listener) { onEvent_ = std::move(listener); }

    // In the node's own coordinates; the origin for an unknown bone.
    Vec2 getBonePosition(std::string_view bone) const;
    // Both follow the pose.
    Rect getBoundingBox() const override;
    Rect getWorldBox() const override;

    void update(float dt) override;
    std::string describe() const override { return data_->name; }

private:
    using Animation = SkeletonData::Animation;

    struct Play {
        const Animation* animation = nullptr;
        bool loops = false;
        double time = 0;
        int completedLoops = 0;
        std::size_t nextEvent = 0;
        bool isEnding = false;

        float poseTime() const;
    };

    struct Track {
        std::shared_ptr<Play> current;  // Shared, because a listener may replace it while it is being advanced.
        std::deque<Play> queue;
        std::optional<Play> before;  // Fades out under the current one, or holds the last pose of an emptied track.
        float mixSeconds = 0;
    };

    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data);

    void onEnter() override { scheduleUpdate(); }
    void draw(Renderer& renderer, const Transform& toWorld) const override;

    const Animation* findOrLog(std::string_view name) const;
    float mixBetween(const Animation* from, const Animation* to) const;
    void notifyEnd(int track);
    void start(Track& track, const Play& play);
    void advance(int track, float dt);
    bool notifyProgress(int track, const std::shared_ptr<Play>& play);
    const SkeletonPose& pose() const;
    Rect poseBox() const;

    std::shared_ptr<const SkeletonData> data_;
    std::array<Track, kTrackCount> tracks_;
    std::map<std::pair<const Animation*, const Animation*>, float> mixes_;
    float timeScale_ = 1;

    // Worked out only when it is asked for, so that skeletons on other pages cost next to nothing.
    mutable SkeletonPose pose_;
    mutable bool isPoseStale_ = false;

    std::function<void(int)> onEnd_;
    std::function<void(int, int)> onComplete_;
    std::function<void(const std::string&)> onEvent_;
};
