// Whole frames of the real app at 1920 x 1080, against three blended textures that cover the screen. Each ratio should
// stay at 1.5 or below, and the update of ten times the items should cost at most 12 times as much.
#include <fmt/format.h>

#include <cmath>

#include "Bench.h"
#include "Stage.h"
#include "driver/Command.h"

namespace {

constexpr int kFrames = 60;
constexpr int kSteps = 300;
constexpr int kManyItems = 600;
constexpr int kGrowthRounds = 5;
const std::string kStoryId = fmt::format("{:0<32}", "bench");

// The app's frames and the reference in turns, so that other work on the machine slows both alike.
double frameRatio(const std::vector<std::string>& opening, int itemCount = 0) {
    Bench::Stage stage;
    stage.session().stage();
    stage.run("see-guides");
    if (itemCount) Bench::storeMovingStory(itemCount);
    stage.run(opening);
    stage.session().wait(2);
    std::vector<double> app;
    std::vector<double> reference;
    for (int frame = 0; frame < kFrames; ++frame) {
        app.push_back(stage.frame());
        reference.push_back(Bench::Stage::referenceFrame());
    }
    return Bench::median(app) / Bench::median(reference);
}

// The reference alone, in milliseconds: the measure of how fast this machine draws, for the figures that are not
// ratios.
double referenceMilliseconds() {
    std::vector<double> reference;
    for (int frame = 0; frame < kFrames; ++frame) reference.push_back(Bench::Stage::referenceFrame());
    return 1000 * Bench::median(reference);
}

const Bench::Figure kReference("frame.reference_ms", referenceMilliseconds);

const std::string kOpenEditor = "open editor-of " + kStoryId;
const std::string kOpenPlayer = "open play bench";

const Bench::Figure kHub("frame.hub_ratio", [] { return frameRatio({"open StartScene"}); });
const Bench::Figure kEditor("frame.editor_ratio", [] {
    return frameRatio({"open StartScene", kOpenEditor}, Bench::kFewItems);
});
const Bench::Figure kPlayer("frame.player_ratio", [] {
    return frameRatio({"open StartScene", kOpenPlayer}, Bench::kFewItems);
});

// The median update of a step, undrawn, in the player and in the editor.
std::vector<double> updateSeconds(int itemCount) {
    std::vector<double> medians;
    for (const auto& opening : {kOpenPlayer, kOpenEditor}) {
        Bench::Stage stage;
        stage.session().stage();
        stage.run("see-guides");
        Bench::storeMovingStory(itemCount);
        stage.run({"open StartScene", opening});
        stage.session().wait(2);
        std::vector<double> steps;
        stage.session().onStepped = [&](double seconds) { steps.push_back(seconds); };
        stage.session().wait(kSteps / 60.0f);
        medians.push_back(Bench::median(steps));
    }
    return medians;
}

// The greater of the two screens. A step takes some microseconds, so a slow spell of the machine would move one count
// alone: the two are measured in turns, and the ratio is the median of the rounds'.
double growth() {
    std::vector<double> player;
    std::vector<double> editor;
    for (int round = 0; round < kGrowthRounds; ++round) {
        // Each count goes first in every other round.
        const bool isFewFirst = round % 2 == 0;
        const auto first = updateSeconds(isFewFirst ? Bench::kFewItems : kManyItems);
        const auto second = updateSeconds(isFewFirst ? kManyItems : Bench::kFewItems);
        const auto& few = isFewFirst ? first : second;
        const auto& many = isFewFirst ? second : first;
        player.push_back(many[0] / few[0]);
        editor.push_back(many[1] / few[1]);
    }
    return std::max(Bench::median(player), Bench::median(editor));
}

const Bench::Figure kGrowth("frame.growth", growth);

}  // namespace
