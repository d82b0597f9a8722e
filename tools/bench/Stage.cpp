/*
 * Plays drive-script lines on a session of the app and times the frames that they lead to. A line
 * goes from `run` to the session, whose steps call the hook that the constructor sets; while
 * drawing is on, the hook draws the director's scene and adds a timed frame, labelled with the
 * current line, to `frames_`, which `takeFrames` hands over and empties. Beside this stand
 * functions that fill the user's database with stories and that read the process's memory, with
 * NaN for a reading that cannot be had.
 */
#include "Stage.h"

#include <fmt/ranges.h>
#include <malloc.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <string_view>
#include <thread>

#include "driver/Command.h"
#include "driver/Runner.h"
#include "engine/files/Files.h"
#include "engine/graphics/Capture.h"
#include "engine/graphics/GlContext.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture.h"
#include "model/Clock.h"
#include "model/Dates.h"
#include "model/Random.h"
#include "storage/MySqlite.h"

namespace {

using Watch = std::chrono::steady_clock;

// The same Wednesday noon as a drive script, because the app draws its random numbers from the clock.
std::string startClock() {
    Clock::freezeAt(std::chrono::sys_days(std::chrono::year(2027) / 3 / 3).time_since_epoch() + std::chrono::hours(12));
    Global::seedRandom(1);
    return Files::writablePath();
}

double secondsSince(Watch::time_point start) {
    return std::chrono::duration<double>(Watch::now() - start).count();
}

// Straight alpha that varies, so that nothing about the picture lets a layer be skipped.
Strong<Texture> makeLayer(int index) {
    Image image(static_cast<int>(kWinSize.width), static_cast<int>(kWinSize.height));
    // Colours wrap at 256: in layer 1, x = 200 gives 280, stored as 24. Alpha stays between 128
    // and 227, so no pixel is fully clear or fully opaque.
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            image.setPixel(x, y,
                           {static_cast<std::uint8_t>(x + index * 80), static_cast<std::uint8_t>(y),
                            static_cast<std::uint8_t>(x ^ y), static_cast<std::uint8_t>(128 + (x + y) % 100)});
    return Strong<Texture>(Texture::create(std::move(image)));
}

}  // namespace

// `folder_` is declared before `session_` and so is initialised first: the clock is frozen and the
// random numbers are seeded before the session exists. The hook holds `this`, so a stage has to
// stay where it was made.
Bench::Stage::Stage()
    : folder_(startClock()),
      session_(folder_, "device"),
      variables_{{"here", STORY_BENCH_FOLDER}, {"home", session_.homeFolder()}} {
    session_.onStepped = [this](double seconds) {
        if (!isDrawn_) return;
        // These steps were due together with one that is still to come, so they run undrawn and
        // only the last of them makes a frame.
        if (isPaced_ && stepsLeft_ > 0) {
            --stepsLeft_;
            return;
        }
        const auto start = Watch::now();
        Capture::drawFrame([](Renderer& renderer) { Director::getInstance()->draw(renderer); });
        // The pending time is cleared as it is read, so an `open` weighs on the first frame after
        // it and on no later one.
        frames_.push_back({std::exchange(pendingSeconds_, 0) + seconds + secondsSince(start), line_});
        if (onFrameDrawn) onFrameDrawn(line_);
        if (!isPaced_) return;
        // As the window's loop does: it waits for the next step, and then takes the steps that are due in one frame.
        std::this_thread::sleep_until(frameStart_ + std::chrono::duration<double>(pacer_.getSecondsToNextStep()));
        const auto previousStart = std::exchange(frameStart_, Watch::now());
        // The difference is the time from the last frame's start to this one's. One of the steps
        // due is the one that draws: with 3 due, 2 pass undrawn and the third makes the frame.
        // With 0 or 1 due, the next step draws.
        stepsLeft_ = pacer_.takeSteps(secondsSince(previousStart) - secondsSince(frameStart_)) - 1;
    };
}

// As the window is opened before the app's first frame, the drawing context is.
void Bench::Stage::drawSteps(bool isDrawn) {
    isDrawn_ = isDrawn;
    if (isDrawn && !GlContext::ensure()) fail("there is nothing to draw with");
}

void Bench::Stage::run(const std::string& line) {
    // Set before anything steps, since the hook labels each frame with it.
    line_ = line;
    const ScriptLine script{.place = "bench", .source = line, .words = splitLine(line, "bench")};
    // An `open` is handled here because its building of the screen has to be timed apart from the
    // step after it. A line without words throws at this point.
    if (script.words.at(0).text != "open") return runLine(session_, variables_, script);

    // As a tap would, within a step.
    Call call(session_, variables_, script.words);
    const auto start = Watch::now();
    openScreen(call);
    if (isDrawn_) pendingSeconds_ += secondsSince(start);
    session_.step();
    failOnMissingAssets();
}

void Bench::Stage::run(const std::vector<std::string>& lines) {
    for (const auto& line : lines) run(line);
}

std::vector<Bench::Stage::Frame> Bench::Stage::takeFrames() {
    return std::exchange(frames_, {});
}

double Bench::Stage::frame() {
    const bool wasDrawn = std::exchange(isDrawn_, true);
    // Frames not yet taken are dropped here, so call `takeFrames` first if they matter. The
    // drawing switch is put back as it was, and a paced step that falls within a later frame draws
    // nothing and gives NaN.
    frames_.clear();
    session_.step();
    isDrawn_ = wasDrawn;
    failOnMissingAssets();
    return frames_.empty() ? NAN : takeFrames().back().seconds;
}

// A line of a script fails on them by itself, but an `open` and the frames between lines do not go through one.
void Bench::Stage::failOnMissingAssets() {
    if (const auto missing = session_.takeMissingAssets(); !missing.empty())
        fail("what was drawn lacks a part of the package: {}", fmt::join(missing, ", "));
}

void Bench::Stage::drawStill() {
    Capture::drawFrame([](Renderer& renderer) { Director::getInstance()->draw(renderer); });
}

double Bench::Stage::referenceFrame() {
    // Made on the first call, before the timing starts, and kept for later calls, so their making
    // is not in the figure.
    static const std::vector<Strong<Texture>> layers{makeLayer(0), makeLayer(1), makeLayer(2)};
    const auto start = Watch::now();
    const bool isDrawn = Capture::drawFrame([](Renderer& renderer) {
        for (const auto& layer : layers)
            renderer.drawQuad(*layer, {{}, kWinSize}, {{}, kWinSize}, {}, {255, 255, 255, 230});
    });
    return isDrawn ? secondsSince(start) : NAN;
}

std::vector<std::string> Bench::readLines(const std::string& script) {
    std::vector<std::string> lines;
    // The path is joined without a separator, so the folder has to end in a slash.
    for (const auto& line : readScript(STORY_BENCH_FOLDER + script)) lines.push_back(line.source);
    return lines;
}

double Bench::longestFrame(const std::vector<Stage::Frame>& frames) {
    if (frames.empty()) return NAN;
    const auto& worst = *std::ranges::max_element(frames, {}, &Stage::Frame::seconds);
    fmt::print(stderr, "The longest frame, {:.0f} ms, came during the line: {}\n", 1000 * worst.seconds, worst.line);
    return 1000 * worst.seconds;
}

void Bench::storeMovingStory(int count) {
    constexpr int kMoving[] = {340, 341, 345, 351, 17, 18, 19, 20, 21, 22, 27};
    constexpr int kMeadow = 1;
    std::string layout;
    // Item 45 becomes "341,195,405,45,100": kind 45 % 11 = 1, x = 150 + 1665 % 1620, y = 120 +
    // 2385 % 700. So x stays within 150 to 1769 and y within 120 to 819, and the same count gives
    // the same layout.
    for (int index = 0; index < count; ++index)
        layout += fmt::format("{}{},{},{},{},100", index ? "/" : "", kMoving[index % std::size(kMoving)],
                              150 + index * 37 % 1620, 120 + index * 53 % 700, index);
    const UserInfo::StoryInfo story{.uid = UserInfo::getInstance()->uid,
                                    .storyId = fmt::format("{:0<32}", "bench"),
                                    .storyName = "Bench",
                                    .storyBgId = kMeadow,
                                    .pageNum = 1,
                                    .storyInfo = layout,
                                    .createTime = Global::getCompleteCurrentTime(),
                                    .updateTime = Global::getCompleteCurrentTime(),
                                    .type = StoryType::Picture};
    if (!MySqlite::user()->insertStoryInfo(story)) fail("the story cannot be stored");
}

bool Bench::storeStories(int count) {
    constexpr int kBackgrounds = 8;
    const auto database = MySqlite::user();
    // One transaction for the whole batch, which spares SQLite a commit for every story.
    // Backgrounds run from 1 to 8 and start again: story 7 has 8, story 8 has 1.
    return database->transact([&] {
        for (int number = 0; number < count; ++number)
            database->insertStoryInfo({.storyId = fmt::format("story{}", number),
                                       .storyName = fmt::format("Story {}", number),
                                       .storyBgId = number % kBackgrounds + 1,
                                       .pageNum = 2,
                                       .storyInfo = "1,400,500,0,120/4,700,300,1,100/340,900,300,2,100/331,1400,300,3,"
                                                    "100/341,2900,300,4,100/10001,960,900,Hello",
                                       .type = StoryType::Picture});
        return true;
    });
}

double Bench::median(std::vector<double> times) {
    if (times.empty()) return NAN;
    // This reorders the series, hence the copy taken by value. Of an even number it gives the
    // upper middle one: 3 for 1, 2, 3, 4.
    std::ranges::nth_element(times, times.begin() + times.size() / 2);
    return times[times.size() / 2];
}

namespace {

// The sum of the lines of /proc/self/status with these names, in megabytes.
double statusMegabytes(std::initializer_list<std::string_view> names) {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    int found = 0;
    for (std::string word; status >> word;) {
        if (!word.ends_with(':') || std::ranges::find(names, word.substr(0, word.size() - 1)) == names.end()) continue;
        double value = 0;
        if (!(status >> value)) return NAN;
        kilobytes += value;
        ++found;
    }
    // A missing line gives NaN rather than a sum that is too small. With 51200 kB and 1024 kB
    // found for two names, the result is 51.
    return found == static_cast<int>(names.size()) ? kilobytes / 1024 : NAN;
}

}  // namespace

double Bench::residentMegabytes() {
    return statusMegabytes({"VmRSS"});
}

double Bench::anonymousMegabytes() {
    return statusMegabytes({"RssAnon", "RssShmem"});
}

double Bench::heapInUseMegabytes() {
#ifdef __GLIBC__
    // `uordblks` counts the blocks in use within the heap and `hblkhd` those mapped on their own,
    // both in bytes.
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
#else
    return NAN;
#endif
}
