#include "engine/platform/Application.h"

#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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

// Pictures, sounds and drawing targets are blocks of a megabyte or more that come and go with each screen. Left to
// itself, the C library raises its threshold for mapping a block of its own to the largest block freed, so these blocks
// then come from the common heap, and the pages they leave free stay with the process: opening and closing screens
// raised the resident memory by 8 MB at a time. Mapped on their own, they go back to the system when freed.
void returnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
    constexpr int kLargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

}  // namespace

Application* Application::getInstance() {
    return instance;
}

Application::Application() {
    instance = this;
    returnLargeBlocksWhenFreed();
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
