// Opening screens, starting up, and what the app holds in memory.
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "Bench.h"
#include "Stage.h"
#include "Tour.h"
#include "driver/Command.h"
#include "driver/Finder.h"
#include "driver/Script.h"
#include "engine/files/Files.h"

namespace {

constexpr int kRounds = 50;
// What the start-up waits for in any case: the update check, the logo and the synchronisation.
constexpr double kFixedWaitSeconds = 11;

// A new visitor's start-up with the hub's first guide, and the tour after it.
double tourWorst() {
    Bench::Stage stage;
    stage.drawSteps(true);
    stage.run(Bench::startUpLines());
    stage.run(std::vector<std::string>{"expect \"<GuideLayer>\"", "wait 1"});
    Bench::prepareTour(stage);
    stage.drawSteps(true);
    stage.run(Bench::tourLines());
    return Bench::longestFrame(stage.takeFrames());
}

// A start-up to which the server offers a notice and a newer app.
double offersWorst() {
    Bench::Stage stage;
    stage.drawSteps(true);
    stage.run(Bench::readLines("tour/offers.drive"));
    return Bench::longestFrame(stage.takeFrames());
}

// The longest frame of both, in milliseconds, each on a device of its own and in a run of the app of its own. It
// should stay at 100 or below. Which line of the script it came in goes to the error output, as a place to start
// looking.
double worstOpen() {
    const double tour = Bench::measureAlone(tourWorst);
    const double offers = Bench::measureAlone(offersWorst);
    return std::isnan(tour) || std::isnan(offers) ? NAN : std::max(tour, offers);
}

// The opening figure counted in instructions, which repeat whatever else the machine is doing: the frames of each line
// that opens something (a launch, a tap, an `open`) and the two after it, against the reference frame. A frame counts
// the work of every thread while it lasts, the software drawing on the thread that counts (LP_NUM_THREADS=0), and the
// decoding on the workers as far as it falls within it. Under callgrind a frame takes seconds, so the other lines'
// steps are undrawn, and the lines that open are shared out among runs side by side, each of which plays the whole
// way and counts every `kOpeningRuns`-th of them. Before a line that is counted, the screen is drawn once as it stands,
// uncounted, since in the window it has been on screen for the child to tap.
constexpr int kOpeningRuns = 8;
constexpr int kFramesAfterOpening = 2;
// The offers' run counts the reference frames too, after its lines.
constexpr int kReferenceFrames = 3;
constexpr const char* kReferenceDump = "the reference";

bool opens(const std::string& line) {
    return line == "launch" || line.starts_with("tap ") || line.starts_with("open ");
}

// What a line `expect "<Screen>..." [SECONDS]` waits for, and how long, when it is not on screen yet: a screen that a
// reply or a timer opens, such as the login's notice, or the rows that a list receives.
struct Arrival {
    std::string pattern;
    float seconds;
};

std::optional<Arrival> arriving(const std::string& line) {
    if (!line.starts_with("expect \"<")) return std::nullopt;
    const auto words = splitLine(line, "bench");
    if (words.size() < 2 || !Finder::find(words[1].text).empty()) return std::nullopt;
    return Arrival{words[1].text, words.size() > 2 ? std::stof(words[2].text) : Session::kPatienceSeconds};
}

// `story_bench --counted openings tour|offers RUN`: the lines of the start-up and the tour, or of the offers, that fall
// to this run are counted, each frame in a dump of its own that names the line.
const Bench::CountedRun kCountedOpenings("openings", [](const std::vector<std::string>& arguments) {
    if (arguments.size() != 2 || (arguments[0] != "tour" && arguments[0] != "offers"))
        fail("openings takes tour or offers, and the number of the run");
    const int run = std::stoi(arguments[1]);
    setenv("LP_NUM_THREADS", "0", 1);
    Bench::Stage stage;
    // The window, and with it the drawing context, is there before the app's first frame: it is made uncounted.
    stage.drawSteps(true);
    stage.drawSteps(false);
    stage.onFrameDrawn = [](const std::string& line) { CALLGRIND_DUMP_STATS_AT(line.c_str()); };
    // The offers are few, and their run counts every one of them.
    const int share = arguments[0] == "offers" ? 1 : kOpeningRuns;
    int opening = 0;
    const auto play = [&](const std::vector<std::string>& lines) {
        for (const auto& line : lines) {
            const auto awaited = arriving(line);
            if (!(opens(line) || awaited) || opening++ % share != run) {
                stage.run(line);
                continue;
            }
            if (awaited) {
                // The steps until it shows are undrawn, and the one in which it came counts. What it opens over has
                // been on screen before it, and is drawn uncounted without it; then its first drawing counts with
                // that step.
                CALLGRIND_START_INSTRUMENTATION;
                const bool hasCome = stage.session().waitUntil(
                    [&] {
                        if (!Finder::find(awaited->pattern).empty()) return true;
                        CALLGRIND_ZERO_STATS;
                        return false;
                    },
                    awaited->seconds);
                CALLGRIND_STOP_INSTRUMENTATION;
                if (!hasCome) fail("\"{}\" is not on screen", awaited->pattern);
                const auto shown = Finder::find(awaited->pattern);
                for (Node* node : shown) node->setVisible(false);
                Bench::Stage::drawStill();
                for (Node* node : shown) node->setVisible(true);
                CALLGRIND_START_INSTRUMENTATION;
                Bench::Stage::drawStill();
                CALLGRIND_DUMP_STATS_AT(line.c_str());
                stage.run(line);
            } else {
                // What the tap is made on has been on screen, as in the window, whose every step is drawn: so what
                // it shows counts in the frame that first drew it, not here.
                Bench::Stage::drawStill();
                stage.drawSteps(true);
                CALLGRIND_ZERO_STATS;
                CALLGRIND_START_INSTRUMENTATION;
                stage.run(line);
            }
            for (int frame = 0; frame < kFramesAfterOpening; ++frame) stage.frame();
            CALLGRIND_STOP_INSTRUMENTATION;
            stage.drawSteps(false);
        }
    };
    if (arguments[0] == "offers") {
        play(Bench::readLines("tour/offers.drive"));
        // The first sets up what lasts from frame to frame, as in the ratios.
        Bench::Stage::referenceFrame();
        CALLGRIND_ZERO_STATS;
        CALLGRIND_START_INSTRUMENTATION;
        for (int frame = 0; frame < kReferenceFrames; ++frame) {
            Bench::Stage::referenceFrame();
            CALLGRIND_DUMP_STATS_AT(kReferenceDump);
        }
        CALLGRIND_STOP_INSTRUMENTATION;
        return;
    }
    play(Bench::startUpLines());
    play({"expect \"<GuideLayer>\"", "wait 1"});
    Bench::prepareTour(stage);
    stage.drawSteps(false);
    play(Bench::tourLines());
});

// The most instructions that an opening frame took, in reference frames. It should stay within 4, as
// `frame.worst_open_ms` within two frames. The line of the script during which it came goes to the error output.
double worstOpenCounted() {
    std::vector<std::vector<std::string>> runs{{"openings", "offers", "0"}};
    for (int run = 0; run < kOpeningRuns; ++run) runs.push_back({"openings", "tour", std::to_string(run)});
    std::vector<double> reference;
    Bench::CountedFrame worst{0, ""};
    for (const auto& frames : Bench::countFrames(runs)) {
        if (frames.empty()) return NAN;
        for (const auto& frame : frames) {
            if (frame.what == kReferenceDump)
                reference.push_back(frame.instructions);
            else if (!(frame.instructions <= worst.instructions))
                worst = frame;
        }
    }
    if (reference.empty()) return NAN;
    fmt::print(stderr,
               "The most instructions of an opening frame, {:.0f} million against the reference's {:.0f} "
               "million, came during the line: {}\n",
               worst.instructions / 1e6, Bench::median(reference) / 1e6, worst.what);
    return worst.instructions / Bench::median(reference);
}

// The tour's check: every registered screen that a child can reach shows during the start-up, the tour and the offers.
// Undrawn, so that every test run can play it; it fails naming the screens that never showed, and is 0 otherwise. The
// offers go first, on a device and in a process of their own as in their figure, since a newer app on offer stays in
// the way of every start-up after it.
double tourUnseen() {
    const std::string offersSeen = Files::writablePath() + "offers-seen";
    const double offered = Bench::measureAlone([&offersSeen] {
        Bench::Stage stage;
        stage.session().watchScreens();
        stage.run(Bench::readLines("tour/offers.drive"));
        std::string names;
        for (const auto& name : stage.session().screensSeen().seen()) names += name + '\n';
        return Files::write(offersSeen, names) ? 0 : NAN;
    });
    if (std::isnan(offered)) fail("the offers cannot be played");

    Bench::Stage stage;
    stage.session().watchScreens();
    stage.run(Bench::startUpLines());
    stage.run(std::vector<std::string>{"expect \"<GuideLayer>\"", "wait 1"});
    Bench::prepareTour(stage);
    stage.run(Bench::tourLines());
    auto unseen = stage.session().screensSeen().unseen();
    const std::string offers = '\n' + Files::read(offersSeen);
    std::erase_if(unseen,
                  [&offers](const std::string& name) { return offers.find('\n' + name + '\n') != offers.npos; });
    if (!unseen.empty()) fail("the tour never shows {}", fmt::join(unseen, ", "));
    return 0;
}

// The resident memory that no file backs, and the heap in use, once the round's last screen has settled: a few frames
// drawn on it, with the work that it started done.
struct Sample {
    double resident;
    double inUse;
};
constexpr int kSettlingFrames = 10;

Sample settled(Bench::Stage& stage) {
    for (int frame = 0; frame < kSettlingFrames; ++frame) stage.frame();
    return {Bench::anonymousMegabytes(), Bench::heapInUseMegabytes()};
}

// From round to round, that memory at the end swings by several megabytes, with the freed pages that the C library
// keeps for what it serves next, while the heap in use hardly moves. So each end of the span is the median of
// `kEndRounds` rounds' samples, the first rounds' and the last, and the difference is scaled from the rounds between
// their middles to all the rounds after the first, as steady growth would have it.
constexpr int kEndRounds = 5;

double growthOf(const std::vector<Sample>& samples, double Sample::*figure) {
    std::vector<double> first, last;
    for (int round = 0; round < kEndRounds; ++round) {
        first.push_back(samples[round].*figure);
        last.push_back(samples[samples.size() - kEndRounds + round].*figure);
    }
    const double roundsBetween = static_cast<double>(samples.size() - kEndRounds);
    return (Bench::median(last) - Bench::median(first)) * static_cast<double>(samples.size() - 1) / roundsBetween;
}

// Megabytes gained over the tour's rounds after the first, with a frame drawn after each line. At most 5. The driver's
// log of every line is not kept, since it would grow with the rounds though the app keeps no such log; the local
// server, which shares the process, counts in the figure. The heap's growth goes to the error output beside it: the
// heap is what the app and the server keep, with the C library's caches for each thread, and resident growth beyond
// it is pages that the library has not given back.
double memoryGrowth() {
    Bench::Stage stage;
    stage.session().keepLog(false);
    stage.session().stage();
    Bench::prepareTour(stage);
    const auto tour = Bench::tourLines();
    std::vector<Sample> samples;
    for (int round = 0; round < kRounds; ++round) {
        for (const auto& line : tour) {
            stage.run(line);
            stage.frame();
        }
        samples.push_back(settled(stage));
    }
    fmt::print(stderr, "Over the rounds after the first, the heap in use rose by {:.2f} MB, from {:.1f} MB\n",
               growthOf(samples, &Sample::inUse), samples.front().inUse);
    return growthOf(samples, &Sample::resident);
}

// Seconds from the launch to the hub of a new visitor, drawn in real time, beyond the fixed waits. At most 1. Each
// line of the start-up goes to the error output with its time, its frames and the longest of them, so that the time
// that the waits took can be told from the time that drawing and decoding took.
double startUp() {
    Bench::Stage stage;
    stage.drawSteps(true);
    stage.paceSteps(true);
    const auto secondsSince = [](std::chrono::steady_clock::time_point start) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const auto start = std::chrono::steady_clock::now();
    for (const auto& line : Bench::startUpLines()) {
        const auto lineStart = std::chrono::steady_clock::now();
        stage.run(line);
        const double seconds = secondsSince(lineStart);
        const auto frames = stage.takeFrames();
        double longest = 0;
        for (const auto& frame : frames) longest = std::max(longest, frame.seconds);
        fmt::print(stderr, "{:.2f} s, {} frames, the longest {:.0f} ms: {}\n", seconds, frames.size(), 1000 * longest,
                   line);
    }
    return secondsSince(start) - kFixedWaitSeconds - Bench::kStartUpPauseSeconds;
}

// Resident megabytes on the hub after the start-up, with a second of it drawn. At most 150.
double hubMemory() {
    Bench::Stage stage;
    stage.run(Bench::startUpLines());
    for (int frame = 0; frame < 60; ++frame) stage.frame();
    fmt::print(stderr, "Of it, {:.1f} MB are backed by no file, and {:.1f} MB are heap in use\n",
               Bench::anonymousMegabytes(), Bench::heapInUseMegabytes());
    return Bench::residentMegabytes();
}

const Bench::Figure kWorstOpen("frame.worst_open_ms", worstOpen, 100);
const Bench::Figure kWorstOpenCounted("frame.worst_open_counted", worstOpenCounted, 4);
const Bench::Figure kMemoryGrowth("memory.growth_mb", memoryGrowth, 5);
const Bench::Figure kStartUpFigure("startup.extra_s", startUp, 1);
const Bench::Figure kHubMemory("memory.hub_mb", hubMemory, 150);
const Bench::Figure kTourUnseen("tour.unseen", tourUnseen, 0);

}  // namespace
