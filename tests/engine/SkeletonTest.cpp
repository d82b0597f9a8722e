/*
 * Drives SkeletonAnimation with small JSON and atlas files written to a temporary folder, and
 * checks its poses, track changes and reports. load() builds the node and hooks its end and event
 * listeners to one list, heard, so that a test can check the order of both kinds of report
 * together. The tests then move time by hand through the director and compare the pose or the list
 * with values worked out from the keys.
 */
#include <gmock/gmock.h>

#include "engine/files/Files.h"
#include "engine/graphics/Image.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"
#include "support/TempFolder.h"

using testing::ElementsAre;

namespace {

constexpr char kAtlas[] = "bird.png\nbody 0 0 20 40\n";
// Keys add to the setup pose: wing stands at x 10, so reach puts it at 10 + 200 = 210. The 20 x 40
// picture is centred on its slot at y 20, hence a box from (-10, 0) to (10, 40).
constexpr char kSkeleton[] = R"({
  "bones": [{"name": "root"}, {"name": "wing", "parent": "root", "x": 10}],
  "slots": [{"name": "body", "bone": "root", "picture": "body", "y": 20}],
  "animations": {
    "move": {"duration": 1, "bones": {"wing": {"x": [[0, 0], [1, 60]]}}, "events": [[0.5, "step"]]},
    "rise": {"duration": 1, "bones": {"root": {"y": [[0, 0], [1, 100]]}}, "events": [[0, "off"], [1, "up"]]},
    "reach": {"duration": 1, "bones": {"wing": {"x": [[0, 200]]}}}
  }})";

class Skeleton : public SceneTest {
protected:
    SkeletonAnimation* load(std::string_view json = kSkeleton, std::string_view atlas = kAtlas) {
        const auto base = folder.path() + "bird";
        EXPECT_TRUE(Files::write(base + ".json", json) && Files::write(base + ".atlas", atlas) &&
                    Image(20, 40, kWhite).savePng(base + ".png"));
        auto* bird = scene->add(SkeletonAnimation::createWithFiles(base));
        // The name is asked for inside the listener, so the ending animation must still be the
        // current one when it runs.
        bird->setEndListener([this, bird](int track) { heard.push_back("end " + bird->getCurrentAnimation(track)); });
        bird->setEventListener([this](const std::string& event) { heard.push_back(event); });
        return bird;
    }

    TempFolder folder;
    std::vector<std::string> heard;
};

TEST_F(Skeleton, TheBoxFollowsThePoseWhichStaysAfterTheEndUntilItIsReset) {
    auto* bird = load();
    EXPECT_EQ(bird->getBoundingBox(), (Rect{{-10, 0}, {20, 40}}));
    bird->setAnimation(0, "rise", false);
    director->advance(2);
    EXPECT_FLOAT_EQ(bird->getBoundingBox().minY(), 100);
    EXPECT_THAT(heard, ElementsAre("off", "up", "end rise"));

    bird->setAnimation(0, "reach", true);
    // A step of no time still applies the new pose: root, for which reach has no keys, falls back
    // from 100 to 0.
    bird->update(0);
    EXPECT_FLOAT_EQ(bird->getBoundingBox().minY(), 0);
    EXPECT_FLOAT_EQ(bird->getBonePosition("wing").x, 210);

    bird->setAnimation(0, "rise", true);
    director->advance(0.5f);
    bird->setToSetupPose();
    // With time stopped, updates must not lay rise's pose over the setup pose again.
    bird->setTimeScale(0);
    director->advance(0.2f);
    EXPECT_FLOAT_EQ(bird->getBoundingBox().minY(), 0);
}

TEST_F(Skeleton, ReplacingAndClearingEndAtOnceAndDropTheQueueInSilence) {
    auto* bird = load();
    bird->setAnimation(0, "rise", false);
    bird->addAnimation(0, "reach", false);
    bird->setAnimation(0, "move", true);
    // No frame has run yet, so rise's event at 0 was not heard, and reach, still queued, leaves no
    // end.
    EXPECT_THAT(heard, ElementsAre("end rise"));

    int loops = 0;
    bird->setCompleteListener([&](int, int count) { loops = count; });
    director->advance(2);
    bird->clearTracks();
    EXPECT_EQ(loops, 2);
    EXPECT_THAT(heard, ElementsAre("end rise", "step", "step", "end move"));
}

TEST_F(Skeleton, AQueuedAnimationTakesOverOneMixBeforeTheEnd) {
    auto* bird = load();
    bird->setMix("reach", "rise", 0.2f);
    bird->setAnimation(0, "reach", true);
    bird->addAnimation(0, "rise", true);
    director->advance(0.8f);
    // reach lasts 1 and the mix 0.2, so rise takes over at 0.8 although reach loops. After 0.1
    // more the mix is half done, and wing is halfway from 210 to 10, at 110.
    EXPECT_THAT(heard, ElementsAre("end reach"));
    director->advance(0.1f);
    EXPECT_NEAR(bird->getBonePosition("wing").x, 110, 0.1);
}

TEST_F(Skeleton, TheUpperTrackOverridesOnlyItsOwnChannels) {
    auto* bird = load();
    bird->setAnimation(0, "rise", true);
    bird->setAnimation(1, "reach", true);
    director->advance(0.5f);
    EXPECT_LT(bird->getBonePosition("wing").distance({210, 50}), 0.1f);
}

TEST_F(Skeleton, AnEndListenerMayStartTheNextAnimation) {
    auto* bird = load();
    bird->setEndListener([bird](int track) { bird->setAnimation(track, "move", true); });
    bird->setAnimation(0, "rise", false);
    director->advance(1.5f);
    EXPECT_EQ(bird->getCurrentAnimation(0), "move");
}

TEST_F(Skeleton, DamagedFilesGiveOneLineAndAnEmptyNode) {
    // In turn: JSON cut short, a list at the top level, a bone that is its own parent, a key
    // without a value, a slot that does not exist, a picture outside the folder, and a region with
    // two numbers instead of four.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"bones\": [", kAtlas},
        {"[1]", kAtlas},
        {R"({"bones": [{"name": "a", "parent": "a"}]})", kAtlas},
        {R"({"bones": [{"name": "a"}], "animations": {"move": {"bones": {"a": {"x": [[0]]}}}}})", kAtlas},
        {R"({"bones": [{"name": "a"}], "animations": {"move": {"slots": {"b": {"opacity": [[0, 1]]}}}}})", kAtlas},
        {kSkeleton, "../bird.png\nbody 0 0 20 40"},
        {kSkeleton, "bird.png\nbody 0 0"},
    };
    for (const auto& [json, atlas] : cases) {
        const LogCapture log;
        auto* bird = load(json, atlas);
        // Playing on the empty node must not add a second line to the log.
        bird->setAnimation(0, "move", true);
        director->step();
        EXPECT_FALSE(bird->hasData()) << json << atlas;
        EXPECT_EQ(log.lines.size(), 1u) << json << atlas;
    }
}

}  // namespace
