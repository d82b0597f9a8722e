// The whole app in a session of the script driver, each step drawn as the window would draw it.
#pragma once

#include <string>
#include <vector>

#include <chrono>
#include <functional>
#include <map>

#include "driver/Session.h"
#include "engine/platform/FramePacer.h"

namespace Bench {

class Stage {
public:
    // A new user's device, in the figure's folder, on the driver's fixed clock.
    Stage();

    Session& session() { return session_; }
    // A line of a drive script, as `./dev drive` runs it. The time that `open` takes counts in the next frame.
    void run(const std::string& line);
    void run(const std::vector<std::string>& lines);

    // Draws each step at full size and waits for it, and keeps how long the step and its drawing took.
    void drawSteps(bool isDrawn);
    // Paces the steps as the window does, in real time, with several steps to a frame when drawing falls behind. As in
    // the window, a step then does not wait for the replies and other work that are on their way.
    void paceSteps(bool isPaced) {
        isPaced_ = isPaced;
        frameStart_ = std::chrono::steady_clock::now();
        session_.isServerStalling = isPaced ? std::function<bool()>([] { return true; }) : nullptr;
    }
    struct Frame {
        double seconds;
        std::string line;  // Of the script, during which the frame was drawn.
    };
    // The frames since the last call.
    std::vector<Frame> takeFrames();
    // Runs after each frame that is drawn, with the line of the script during which it came.
    std::function<void(const std::string& line)> onFrameDrawn;

    // One whole frame: the update of a step, drawn. In seconds.
    double frame();
    // The screen drawn as it stands, without a step.
    static void drawStill();
    // Three blended textures that cover the screen, drawn the same way. In seconds.
    static double referenceFrame();

private:
    void failOnMissingAssets();

    std::string folder_;
    Session session_;
    std::map<std::string, std::string> variables_;
    std::string line_;
    bool isDrawn_ = false;
    bool isPaced_ = false;
    FramePacer pacer_;
    std::chrono::steady_clock::time_point frameStart_;
    int stepsLeft_ = 0;
    double pendingSeconds_ = 0;
    std::vector<Frame> frames_;
};

// The lines of a drive script of this folder, with those of the files that it includes.
std::vector<std::string> readLines(const std::string& script);
// The longest of the frames in milliseconds, NaN for none. The line of the script during which it came goes to the
// error output, as a place to start looking.
double longestFrame(const std::vector<Stage::Frame>& frames);

// As many moving items as the frames of the editor and the player are measured with.
inline constexpr int kFewItems = 60;
// Stores the story "bench" on the meadow: `count` characters and catalogue items that walk, roam and fly.
void storeMovingStory(int count);
// Stores `count` picture stories of two pages, each with a character and a few items.
bool storeStories(int count);
// The median of a series of times.
double median(std::vector<double> times);
// What the process holds in memory now.
double residentMegabytes();
// What it holds in memory now that no file backs: its heap, the blocks mapped on their own, the stacks, the compiled
// shaders. The pages of the program and its libraries are left out, since the system drops and reads them again as
// the rest of the machine needs memory.
double anonymousMegabytes();
// What the process has asked of the C library and not yet freed, in the heap or mapped on its own: NaN where the
// library does not say.
double heapInUseMegabytes();

}  // namespace Bench
