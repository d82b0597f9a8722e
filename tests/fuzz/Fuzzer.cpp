/*
 * Runs a callback over the seeds, the kept inputs and then mutated seeds, all through one lambda
 * that writes the input to disk before trying it. A mutation is a picked seed changed one to four
 * times, each time with another pick at hand to splice from. The first failure skips whatever
 * follows, so the file keeps the input that failed.
 */
#include "fuzz/Fuzzer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/base/Log.h"
#include "engine/files/Files.h"

namespace {

constexpr int kShortRounds = 300;

const std::string kNumbers[] = {"0",          "-1",          "1",           "7",     "356",   "357",   "10001",
                                "2147483647", "-2147483648", "99999999999", "1e308", "-1e38", "0.0001"};
const std::string kTokens[] = {"\"", "\\",  ",", "/",  "../",  "..\\",    "\t",   "\r\n",
                               "%",  "%00", "&", "=",  "[",    "{}",      "null", "true",
                               "{",  "}",   "]", "||", "\xff", "\\ud800", "小猫", {'\0'}};

class Mutator {
public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    std::string mutate(const std::vector<std::string>& seeds) {
        std::string input = pick(seeds);
        for (auto changes = 1 + below(4); changes > 0; --changes) change(input, pick(seeds));
        return input;
    }

private:
    // The limit must not be 0, so the seeds must not be empty. A plain remainder repeats the same
    // choices for a seed with every library, unlike std::uniform_int_distribution.
    std::size_t below(std::size_t limit) { return random_() % limit; }
    const std::string& pick(const auto& texts) { return texts[below(std::size(texts))]; }

    void change(std::string& input, const std::string& other) {
        const auto at = below(input.size() + 1);
        const auto length = 1 + below(16);
        // In 12,640 with `at` 3 the run 640 is replaced, perhaps by -1, giving 12,-1; with `at` 4
        // only 40 goes. For a run that ends the text the count is huge, and replace cuts it to
        // fit.
        const auto digit = input.find_first_of("0123456789", at);
        switch (below(10)) {
            case 0: input.resize(at); break;
            case 1: input.erase(at, length); break;
            case 2: input.replace(at, 1, 1, static_cast<char>(random_())); break;
            case 3: input.insert(at, pick(kTokens)); break;
            case 4: input.insert(at, other, below(other.size() + 1), 8 * length); break;
            case 5: input.insert(at, below(3000), at < input.size() ? input[at] : '['); break;
            default:
                // Changing a number keeps the form, so it gets furthest.
                if (digit != input.npos)
                    input.replace(digit, input.find_first_not_of("0123456789", digit) - digit, pick(kNumbers));
        }
    }

    std::mt19937 random_;
};

}  // namespace

void fuzz(const std::string& name, const std::vector<std::string>& seeds,
          const std::function<void(const std::string&)>& tryInput) {
    const auto evidence = Files::programFolder() + "fuzz-" + name + ".input";
    const auto previousSink = Log::setSink([](Log::Level, std::string_view) {});
    const auto attempt = [&](const std::string& input) {
        if (testing::Test::HasFailure()) return;
        // The temporary stream closes at the end of this statement, so the input is written even
        // if the next line crashes the program.
        std::ofstream(evidence, std::ios::binary) << input;
        tryInput(input);
    };

    for (const auto& seed : seeds) attempt(seed);
    // With an error code, a missing folder gives an empty loop instead of an exception.
    std::error_code noneKept;
    for (const auto& file : std::filesystem::directory_iterator("tests/fuzz/found/" + name, noneKept))
        attempt(Files::read(std::filesystem::absolute(file.path()).string()));

    const char* seconds = std::getenv("STORY_FUZZ_SECONDS");
    // Without the variable this moment has already passed when the loop starts, so it stops at 300
    // rounds. With 60 it runs until both 300 rounds and 60 seconds are done.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds ? std::atoi(seconds) : 0);
    Mutator mutator(seconds ? std::random_device()() : 1);
    int rounds = 0;
    for (; !testing::Test::HasFailure() && (rounds < kShortRounds || std::chrono::steady_clock::now() < end); ++rounds)
        attempt(mutator.mutate(seeds));

    Log::setSink(previousSink);
    fmt::print("{}: {} mutations\n", name, rounds);
    if (!testing::Test::HasFailure()) Files::remove(evidence);
}
