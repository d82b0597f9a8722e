// Opening screens, starting up, and what the app holds in memory.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "Bench.h"
#include "Stage.h"
#include "Tour.h"
#include "driver/Command.h"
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

// Seconds from the launch to the hub of a new visitor, drawn in real time, beyond the fixed waits. At most 1.
double startUp() {
    Bench::Stage stage;
    stage.drawSteps(true);
    stage.paceSteps(true);
    const auto start = std::chrono::steady_clock::now();
    stage.run(Bench::startUpLines());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() - kFixedWaitSeconds -
           Bench::kStartUpPauseSeconds;
}

// Resident megabytes on the hub after the start-up, with a second of it drawn. At most 250.
double hubMemory() {
    Bench::Stage stage;
    stage.run(Bench::startUpLines());
    for (int frame = 0; frame < 60; ++frame) stage.frame();
    return Bench::residentMegabytes();
}

const Bench::Figure kWorstOpen("frame.worst_open_ms", worstOpen, 100);
const Bench::Figure kMemoryGrowth("memory.growth_mb", memoryGrowth, 5);
const Bench::Figure kStartUpFigure("startup.extra_s", startUp, 1);
const Bench::Figure kHubMemory("memory.hub_mb", hubMemory, 250);
const Bench::Figure kTourUnseen("tour.unseen", tourUnseen, 0);

}  // namespace
