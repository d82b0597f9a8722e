// story_bench [PREFIX]: prints a line "name value" for each figure whose name begins with PREFIX, and fails when one
// could not be measured or is over its limit. Each figure is measured in a process of its own, so that none finds what
// another has loaded, and memory counts for one alone.
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "Bench.h"
#include "Tour.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"

namespace {

struct Measured {
    std::function<double()> measure;
    double limit;
};

auto& figures() {
    static std::map<std::string, Measured> all;
    return all;
}

using Run = std::function<void(const std::vector<std::string>&)>;

auto& countedRuns() {
    static std::map<std::string, Run> all;
    return all;
}

constexpr std::string_view kCountedOption = "--counted";

// The pictures, sounds and texts that the package lacks, as the figure's process logged them outside a session, which
// fails its lines on them itself.
std::atomic<int> missingAssets{0};

// `measure` in an empty writable folder, which is gone afterwards: NaN when it fails. A missing picture fails it too,
// since a frame that draws less than the app's measures less than the app's.
double inEmptyFolder(const std::function<double()>& measure) {
    std::string folder = std::filesystem::temp_directory_path() / "story-bench-XXXXXX";
    if (!mkdtemp(folder.data())) return NAN;
    Files::setWritablePath(folder);
    double value = NAN;
    try {
        value = measure();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
    }
    Files::remove(folder);
    if (const int missing = missingAssets.exchange(0)) {
        fmt::print(stderr, "{} pictures, sounds or texts were missing, so what was measured is not the app's\n",
                   missing);
        return NAN;
    }
    return value;
}

// The events that callgrind counted, from the line "totals:" of its output, or else "summary:", which it leaves at 0
// when the counting starts off.
double countedEvents(const std::string& path) {
    std::ifstream output(path);
    double summary = NAN;
    for (std::string word; output >> word;) {
        if (word != "summary:" && word != "totals:") continue;
        double events = NAN;
        if (!(output >> events)) return NAN;
        if (word == "totals:") return events;
        summary = events;
    }
    return summary;
}

}  // namespace

double Bench::measureAlone(const std::function<double()>& measure) {
    int ends[2];
    if (pipe(ends) != 0) return NAN;
    std::fflush(stdout);
    if (fork() == 0) {
        close(ends[0]);
        const double value = inEmptyFolder(measure);
        const bool isSent = write(ends[1], &value, sizeof value) == sizeof value;
        _exit(isSent ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    close(ends[1]);
    double value = NAN;
    if (read(ends[0], &value, sizeof value) != sizeof value) value = NAN;
    close(ends[0]);
    int status = 0;
    wait(&status);
    return value;
}

Bench::Figure::Figure(std::string name, std::function<double()> measure, double limit) {
    figures().emplace(std::move(name), Measured{.measure = std::move(measure), .limit = limit});
}

Bench::CountedRun::CountedRun(std::string name, std::function<void(const std::vector<std::string>&)> run) {
    countedRuns().emplace(std::move(name), std::move(run));
}

namespace {

// A copy of this program for the counted runs, in a folder beside its own, so that it finds the same package. Valgrind
// maps a program rather than the system running it, so a build that wrote the program anew in place while the runs
// went on would change their code under them, and they would crash: a figure of NaN.
class ProgramCopy {
public:
    ProgramCopy() {
        const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
        folder_ = (program.parent_path().parent_path() / "story-bench-XXXXXX").string();
        std::error_code failure;
        if (mkdtemp(folder_.data()) &&
            std::filesystem::copy_file(program, std::filesystem::path(folder_) / program.filename(), failure))
            path_ = (std::filesystem::path(folder_) / program.filename()).string();
        else
            path_ = program.string();
    }
    ~ProgramCopy() {
        std::error_code ignored;
        if (path_.starts_with(folder_)) std::filesystem::remove_all(folder_, ignored);
    }
    ProgramCopy(const ProgramCopy&) = delete;
    ProgramCopy& operator=(const ProgramCopy&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string folder_;
    std::string path_;
};

// Starts `program --counted RUN...` under callgrind, writing to `output`: 0 when valgrind cannot be started. Where
// `isEachFrame`, every thread counts while the instrumentation is on, and each CALLGRIND_DUMP_STATS_AT leaves a file
// of its own beside `output`; otherwise the thread that turns the counting on alone counts.
pid_t spawnCounted(const std::string& program, const std::vector<std::string>& run, const std::string& output,
                   bool isEachFrame) {
    std::vector<std::string> words{"valgrind",
                                   "--quiet",
                                   "--tool=callgrind",
                                   "--instr-atstart=no",
                                   isEachFrame ? "--collect-atstart=yes" : "--collect-atstart=no",
                                   "--callgrind-out-file=" + output,
                                   program,
                                   std::string(kCountedOption)};
    words.insert(words.end(), run.begin(), run.end());
    std::vector<char*> line;
    for (auto& word : words) line.push_back(word.data());
    line.push_back(nullptr);
    pid_t child = 0;
    std::fflush(stdout);
    if (posix_spawnp(&child, line[0], nullptr, nullptr, line.data(), environ) != 0) {
        fmt::print(stderr, "valgrind cannot be started\n");
        return 0;
    }
    return child;
}

// A run that failed says how, since its figure is then NaN.
bool hasSucceeded(pid_t child, const std::vector<std::string>& run) {
    int status = 0;
    if (!child || waitpid(child, &status, 0) != child) return false;
    if (WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) return true;
    if (WIFSIGNALED(status))
        fmt::print(stderr, "the counted run {} ended by signal {}\n", fmt::join(run, " "), WTERMSIG(status));
    else
        fmt::print(stderr, "the counted run {} failed with status {}\n", fmt::join(run, " "), WEXITSTATUS(status));
    return false;
}

std::string outputOf(std::size_t run) {
    return std::filesystem::path(Files::writablePath()) / fmt::format("callgrind-{}.out", run);
}

// What a dump was made for: the words of its CALLGRIND_DUMP_STATS_AT.
std::string triggerOf(const std::string& path) {
    constexpr std::string_view kTrigger = "desc: Trigger: Client Request: ";
    std::ifstream output(path);
    for (std::string line; std::getline(output, line);)
        if (line.starts_with(kTrigger)) return line.substr(kTrigger.size());
    return {};
}

}  // namespace

std::vector<double> Bench::countInstructions(const std::vector<std::vector<std::string>>& runs) {
    const ProgramCopy program;
    std::vector<pid_t> children;
    for (const auto& run : runs)
        children.push_back(spawnCounted(program.path(), run, outputOf(children.size()), false));
    std::vector<double> counts;
    for (std::size_t run = 0; run < children.size(); ++run) {
        counts.push_back(hasSucceeded(children[run], runs[run]) ? countedEvents(outputOf(run)) : NAN);
        std::filesystem::remove(outputOf(run));
    }
    return counts;
}

std::vector<std::vector<Bench::CountedFrame>> Bench::countFrames(const std::vector<std::vector<std::string>>& runs) {
    const ProgramCopy program;
    std::vector<pid_t> children;
    for (const auto& run : runs) children.push_back(spawnCounted(program.path(), run, outputOf(children.size()), true));
    std::vector<std::vector<CountedFrame>> frames;
    for (std::size_t run = 0; run < children.size(); ++run) {
        const bool isDone = hasSucceeded(children[run], runs[run]);
        auto& counted = frames.emplace_back();
        for (int dump = 1;; ++dump) {
            const std::string path = fmt::format("{}.{}", outputOf(run), dump);
            if (!std::filesystem::exists(path)) break;
            if (isDone) counted.push_back({countedEvents(path), triggerOf(path)});
            std::filesystem::remove(path);
        }
        std::filesystem::remove(outputOf(run));
    }
    return frames;
}

std::optional<int> Bench::runCounted(int argumentCount, char** arguments) {
    if (argumentCount < 3 || arguments[1] != kCountedOption) return std::nullopt;
    const auto run = countedRuns().find(arguments[2]);
    if (run == countedRuns().end()) {
        fmt::print(stderr, "there is no counted run {}\n", arguments[2]);
        return EXIT_FAILURE;
    }
    const std::vector<std::string> rest(arguments + 3, arguments + argumentCount);
    const double isDone = inEmptyFolder([&] {
        run->second(rest);
        return 1.0;
    });
    return std::isnan(isDone) ? EXIT_FAILURE : EXIT_SUCCESS;
}

double Bench::medianSeconds(int rounds, const std::function<void()>& work) {
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

int main(int argumentCount, char** arguments) {
    Log::setSink([](Log::Level level, std::string_view line) {
        if (level == Log::Level::MissingAsset) ++missingAssets;
        if (level != Log::Level::Info) fmt::print(stderr, "{}\n", line);
    });
    if (const auto status = Bench::runCounted(argumentCount, arguments)) return *status;
    if (argumentCount > 1 && std::string_view(arguments[1]) == "--looks")
        return Bench::lookAtTour(argumentCount > 2 ? std::string(arguments[2]) + "/" : "");

    const std::string prefix = argumentCount > 1 ? arguments[1] : "";

    int status = 0;
    for (const auto& [name, figure] : figures()) {
        if (!name.starts_with(prefix)) continue;
        const double value = Bench::measureAlone(figure.measure);
        fmt::print("{} {:.3f}\n", name, value);
        if (value > figure.limit) fmt::print(stderr, "{} is over its limit of {}\n", name, figure.limit);
        if (std::isnan(value) || value > figure.limit) status = 1;
    }
    return status;
}
