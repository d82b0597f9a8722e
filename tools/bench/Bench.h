// The benchmark's figures. A source file of this folder adds one by defining a Bench::Figure at namespace scope.
#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace Bench {

struct Figure {
    // `measure` finds an empty writable folder, and returns NaN when what it measures does not work. A figure over its
    // `limit` fails the run as NaN does; one without a limit is only read.
    Figure(std::string name, std::function<double()> measure, double limit = kNoLimit);

    static constexpr double kNoLimit = std::numeric_limits<double>::infinity();
};

// Runs `measure` in a process of its own, in an empty writable folder: NaN when it fails or dies.
double measureAlone(const std::function<double()>& measure);

// A run that a figure counts in instructions. The figure starts this program anew under callgrind, as
// `story_bench --counted NAME ARGUMENT...`, with the instrumentation and the counting off, in an empty writable folder;
// `run` turns them on around what it measures alone (<valgrind/callgrind.h>), and callgrind then counts the thread that
// turned the counting on, and no other.
struct CountedRun {
    CountedRun(std::string name, std::function<void(const std::vector<std::string>&)> run);
};

// The instructions that each run {NAME, ARGUMENT...} counted, the runs side by side: NaN for one that fails, or when
// callgrind is missing.
std::vector<double> countInstructions(const std::vector<std::vector<std::string>>& runs);

// A frame that a counted run dumped with CALLGRIND_DUMP_STATS_AT(WHAT), while the instrumentation was on: the
// instructions of every thread since the last dump, or since CALLGRIND_ZERO_STATS.
struct CountedFrame {
    double instructions;
    std::string what;
};
// The frames that each run dumped, the runs side by side: none for a run that fails, or when callgrind is missing.
std::vector<std::vector<CountedFrame>> countFrames(const std::vector<std::vector<std::string>>& runs);

// The exit status of the counted run that the command line names, if it names one.
std::optional<int> runCounted(int argumentCount, char** arguments);

// The median time of `rounds` calls.
double medianSeconds(int rounds, const std::function<void()>& work);

}  // namespace Bench
