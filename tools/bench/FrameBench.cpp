// Whole frames of the real app at 1920 x 1080, against three blended textures that cover the screen. Each ratio should
// stay at 1.5 or below, and the update of ten times the items should take at most 10 times the instructions.
#include <fmt/format.h>
#include <valgrind/callgrind.h>

#include <cmath>

#include "Bench.h"
#include "Stage.h"
#include "driver/Command.h"

namespace {

constexpr int kFrames = 60;
constexpr int kSteps = 300;
constexpr int kManyItems = 600;
constexpr int kGrowthRounds = 5;
// A step takes the same instructions each time it repeats, so a second of them is enough.
constexpr int kCountedSteps = 60;
constexpr int kProfiledFrames = 10;
const std::string kStoryId = fmt::format("{:0<32}", "bench");

// The screen of a ratio, opened and settled, with `itemCount` moving items in the story "bench".
void stageFrames(const std::vector<std::string>& opening, int itemCount,
                 const std::function<void(Bench::Stage&)>& measure) {
    Bench::Stage stage;
    stage.session().stage();
    stage.run("see-guides");
    if (itemCount) Bench::storeMovingStory(itemCount);
    stage.run(opening);
    stage.session().wait(2);
    measure(stage);
}

// The app's frames and the reference in turns, so that other work on the machine slows both alike.
double frameRatio(const std::vector<std::string>& opening, int itemCount = 0) {
    double ratio = NAN;
    stageFrames(opening, itemCount, [&](Bench::Stage& stage) {
        std::vector<double> app;
        std::vector<double> reference;
        for (int frame = 0; frame < kFrames; ++frame) {
            app.push_back(stage.frame());
            reference.push_back(Bench::Stage::referenceFrame());
        }
        ratio = Bench::median(app) / Bench::median(reference);
    });
    return ratio;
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

double hubRatio() {
    return frameRatio({"open StartScene"});
}

double editorRatio() {
    return frameRatio({"open StartScene", kOpenEditor}, Bench::kFewItems);
}

double playerRatio() {
    return frameRatio({"open StartScene", kOpenPlayer}, Bench::kFewItems);
}

constexpr double kFrameRatioLimit = 1.5;

const Bench::Figure kHub("frame.hub_ratio", hubRatio, kFrameRatioLimit);
const Bench::Figure kEditor("frame.editor_ratio", editorRatio, kFrameRatioLimit);
const Bench::Figure kPlayer("frame.player_ratio", playerRatio, kFrameRatioLimit);

// The player or the editor with `itemCount` moving items, opened and settled, its steps undrawn.
void stageUpdates(const std::string& opening, int itemCount, const std::function<void(Bench::Stage&)>& measure) {
    Bench::Stage stage;
    stage.session().stage();
    stage.run("see-guides");
    Bench::storeMovingStory(itemCount);
    stage.run({"open StartScene", opening});
    stage.session().wait(2);
    measure(stage);
}

// The median update of a step, undrawn, in the player and in the editor.
std::vector<double> updateSeconds(int itemCount) {
    std::vector<double> medians;
    for (const auto& opening : {kOpenPlayer, kOpenEditor}) {
        stageUpdates(opening, itemCount, [&](Bench::Stage& stage) {
            std::vector<double> steps;
            stage.session().onStepped = [&](double seconds) { steps.push_back(seconds); };
            stage.session().wait(kSteps / 60.0f);
            medians.push_back(Bench::median(steps));
        });
    }
    return medians;
}

// `story_bench --counted updates player|editor ITEMS`: the steps alone count, each with the wait for background work
// before it, which finds none once the screen has settled.
const Bench::CountedRun kCountedUpdates("updates", [](const std::vector<std::string>& arguments) {
    if (arguments.size() != 2 || (arguments[0] != "player" && arguments[0] != "editor"))
        fail("updates takes player or editor, and a count of items");
    stageUpdates(arguments[0] == "player" ? kOpenPlayer : kOpenEditor, std::stoi(arguments[1]),
                 [](Bench::Stage& stage) {
                     CALLGRIND_START_INSTRUMENTATION;
                     for (int step = 0; step < kCountedSteps; ++step) {
                         CALLGRIND_TOGGLE_COLLECT;
                         stage.session().step();
                         CALLGRIND_TOGGLE_COLLECT;
                     }
                     CALLGRIND_STOP_INSTRUMENTATION;
                 });
});

// `story_bench --counted frames hub|editor|player|reference`: whole frames of a ratio's screen, or the reference's, for
// a profile of where the drawing goes. Run with LP_NUM_THREADS=0, so that the software drawing stays on the thread
// that counts.
const Bench::CountedRun kCountedFrames("frames", [](const std::vector<std::string>& arguments) {
    const std::string screen = arguments.size() == 1 ? arguments[0] : "";
    if (screen != "hub" && screen != "editor" && screen != "player" && screen != "reference")
        fail("frames takes hub, editor, player or reference");
    std::vector<std::string> opening{"open StartScene"};
    if (screen == "editor" || screen == "player") opening.push_back(screen == "editor" ? kOpenEditor : kOpenPlayer);
    stageFrames(opening, opening.size() > 1 ? Bench::kFewItems : 0, [&](Bench::Stage& stage) {
        const auto draw = [&] { screen == "reference" ? Bench::Stage::referenceFrame() : stage.frame(); };
        // The first sets up what lasts from frame to frame, as the ratios' first frames do.
        draw();
        CALLGRIND_START_INSTRUMENTATION;
        for (int frame = 0; frame < kProfiledFrames; ++frame) {
            CALLGRIND_TOGGLE_COLLECT;
            draw();
            CALLGRIND_TOGGLE_COLLECT;
        }
        CALLGRIND_STOP_INSTRUMENTATION;
    });
});

// The instructions of the steps with 600 items against those with 60, the greater of the player and the editor.
double growth() {
    const std::vector<std::string> screens{"player", "editor"};
    std::vector<std::vector<std::string>> runs;
    for (const auto& screen : screens)
        for (const int itemCount : {Bench::kFewItems, kManyItems})
            runs.push_back({"updates", screen, std::to_string(itemCount)});
    const auto counts = Bench::countInstructions(runs);
    double greatest = 0;
    for (std::size_t index = 0; index < screens.size(); ++index) {
        const double few = counts[2 * index];
        const double many = counts[2 * index + 1];
        fmt::print(stderr, "{}: {:.0f} and {:.0f} instructions a step\n", screens[index], few / kCountedSteps,
                   many / kCountedSteps);
        if (!(few > 0) || std::isnan(many)) return NAN;
        greatest = std::max(greatest, many / few);
    }
    return greatest;
}

const Bench::Figure kGrowth("frame.growth", growth, 10);

// The same in time. A step takes some microseconds, so a slow spell of the machine would move one count alone: the two
// are measured in turns, and the ratio is the median of the rounds'.
double growthInTime() {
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

const Bench::Figure kGrowthInTime("frame.growth_time", growthInTime);

}  // namespace
