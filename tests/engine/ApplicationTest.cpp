/*
 * Runs the application's real frame loop without a visible window, and the frame pacer by itself.
 * The scripted app pushes SDL events from inside its scene, and its touch, key and lifecycle
 * callbacks write to one list. Comparing that list checks both what arrived and in which order.
 */
#include "engine/platform/Application.h"

#include <SDL.h>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <cstdlib>

#include "engine/input/Input.h"
#include "engine/platform/FramePacer.h"
#include "engine/scene/Scene.h"
#include "support/LogCapture.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Plays events into the real frame loop once its scene runs, and notes what it hears.
class ScriptedApp : public Application {
public:
    std::vector<SDL_Event> script;
    std::vector<std::string> heard;

private:
    bool onLaunch() override {
        auto* scene = Scene::create();
        const auto note = [this](const Touch& touch) {
            heard.push_back(fmt::format("{:.0f},{:.0f}", touch.location.x, touch.location.y));
            return true;
        };
        const auto play = [this](float) {
            // The expected touches follow from this size. The scene shows at half scale with bars
            // of 100 above and below, so y 630 lies 10 above the picture's lower edge at 640 and
            // becomes 20 in the scene.
            SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 960, 740);
            for (SDL_Event& event : script) SDL_PushEvent(&event);
        };
        scene->addTouchListener({.onBegan = note, .onEnded = note});
        scene->scheduleOnce("play", play, 0);
        Input::addKeyListener("test", [this](Key key) { heard.push_back(key == Key::Back ? "back" : "key"); });
        Director::getInstance()->replaceScene(scene);
        return true;
    }
    void onEnterBackground() override { heard.push_back("background"); }
    // Tells whether the scene was already gone when the app shut down.
    void onShutDown() override { heard.push_back(runningScene() ? "scene left over" : "end"); }
};

TEST(ApplicationTest, EventsReachTheSceneThroughTheLetterbox) {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ScriptedApp app;
    // SDL_Event is a union whose members begin with the type, so a type set inside a member is the
    // event's own. The right button leaves no entry in the list.
    app.script = {
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}},
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 100}},
        {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 480, .y = 630}},
        {.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_ESCAPE}}},
        {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}},
        {.type = SDL_QUIT},
    };
    EXPECT_EQ(app.run("test"), EXIT_SUCCESS);
    EXPECT_EQ(app.heard, (std::vector<std::string>{"20,1080", "960,20", "back", "background", "end"}));
}

TEST(ApplicationTest, WithoutADisplayItSaysSoAndFails) {
    SDL_setenv("SDL_VIDEODRIVER", "nowhere", 1);
    const LogCapture log;
    ScriptedApp app;
    EXPECT_EQ(app.run("test"), EXIT_FAILURE);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("no display")));
    // Not even "end" is heard: a start that fails skips the shutdown callback too.
    EXPECT_EQ(app.heard, std::vector<std::string>{});
    unsetenv("SDL_VIDEODRIVER");
}

TEST(FramePacerTest, KeepsSixtyStepsASecondButDoesNotRaceAfterAStall) {
    for (const int framesPerSecond : {24, 60, 144}) {
        FramePacer pacer;
        int steps = 0;
        // Ten seconds at each rate: 240, 600 or 1440 frames must all add up to 600 steps.
        for (int frame = 0; frame < framesPerSecond * 10; ++frame) steps += pacer.takeSteps(1.0 / framesPerSecond);
        EXPECT_EQ(steps, 600) << framesPerSecond;
    }
    FramePacer pacer;
    EXPECT_EQ(pacer.takeSteps(3600), FramePacer::kMaxStepsPerFrame);
    // One step per frame shows that the rest of the stalled hour was dropped, and that a few
    // milliseconds of jitter neither skip nor double a step.
    for (const double jitter : {-0.002, 0.002, -0.001, 0.003}) EXPECT_EQ(pacer.takeSteps(kStepSeconds + jitter), 1);
}

}  // namespace
