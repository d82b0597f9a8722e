#include "engine/platform/Application.h"

#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/input/Input.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Window.h"
#include "engine/scene/Director.h"

namespace {

using Seconds = std::chrono::duration<double>;

Application* instance = nullptr;

}  // namespace

Application* Application::getInstance() {
    return instance;
}

Application::Application() {
    instance = this;
}

Application::~Application() {
    if (instance == this) instance = nullptr;
}

int Application::run(const std::string& title) {
    Window window(title, getGlAttributes());
    if (!window.isOpen()) return EXIT_FAILURE;
    Audio::openDevice();
    const bool hasLaunched = launch();

    Director* director = Director::getInstance();
    FramePacer pacer;
    auto frameStart = std::chrono::steady_clock::now();
    while (hasLaunched && window.isOpen() && !director->hasEnded()) {
        std::this_thread::sleep_until(frameStart + Seconds(pacer.getSecondsToNextStep()));
        window.pumpEvents();
        window.isMinimized() ? enterBackground() : enterForeground();

        const auto previousStart = std::exchange(frameStart, std::chrono::steady_clock::now());
        for (int steps = pacer.takeSteps(Seconds(frameStart - previousStart).count()); steps > 0; --steps)
            director->step();
        if (!isInBackground_) window.present();
    }
    shutDown();
    return hasLaunched ? EXIT_SUCCESS : EXIT_FAILURE;
}

bool Application::launch() {
    isInBackground_ = false;
    return onLaunch();
}

void Application::enterBackground() {
    if (std::exchange(isInBackground_, true)) return;
    Input::cancelTouches();
    onEnterBackground();
}

void Application::enterForeground() {
    if (std::exchange(isInBackground_, false)) onEnterForeground();
}

void Application::shutDown() {
    Director::getInstance()->reset();
    onShutDown();
    AnimationCache::clear();
    SpriteFrameCache::clear();
    TextureCache::clear();
    RefCounted::collect();
}
