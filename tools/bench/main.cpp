// story_bench [PREFIX]: prints a line "name value" for each figure whose name begins with PREFIX.
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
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
        std::string folder = std::filesystem::temp_directory_path() / "story-bench-XXXXXX";
        if (!mkdtemp(folder.data())) return 1;
        Files::setWritablePath(folder);
        const double value = measure();
        Files::remove(folder);
        fmt::print("{} {:.3f}\n", name, value);
        if (std::isnan(value)) status = 1;
    }
    return status;
}
