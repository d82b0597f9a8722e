// story_bench [PREFIX]: prints a line "name value" for each figure whose name begins with PREFIX. Each figure is
// measured in a process of its own, so that none finds what another has loaded, and memory counts for one alone.
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <vector>

#include "Bench.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"

namespace {

auto& figures() {
    static std::map<std::string, std::function<double()>> all;
    return all;
}

}  // namespace

double Bench::measureAlone(const std::function<double()>& measure) {
    int ends[2];
    if (pipe(ends) != 0) return NAN;
    std::fflush(stdout);
    if (fork() == 0) {
        close(ends[0]);
        std::string folder = std::filesystem::temp_directory_path() / "story-bench-XXXXXX";
        double value = NAN;
        if (mkdtemp(folder.data())) {
            Files::setWritablePath(folder);
            try {
                value = measure();
            } catch (const std::exception& failure) {
                fmt::print(stderr, "{}\n", failure.what());
            }
            Files::remove(folder);
        }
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

Bench::Figure::Figure(std::string name, std::function<double()> measure) {
    figures().emplace(std::move(name), std::move(measure));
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
    const std::string prefix = argumentCount > 1 ? arguments[1] : "";
    Log::setSink([](Log::Level level, std::string_view line) {
        if (level != Log::Level::Info) fmt::print(stderr, "{}\n", line);
    });

    int status = 0;
    for (const auto& [name, measure] : figures()) {
        if (!name.starts_with(prefix)) continue;
        const double value = Bench::measureAlone(measure);
        fmt::print("{} {:.3f}\n", name, value);
        if (std::isnan(value)) status = 1;
    }
    return status;
}
