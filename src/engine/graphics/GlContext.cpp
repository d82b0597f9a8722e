/*
 * Holds the process's one SDL window and its OpenGL ES context. `openWindow` replaces whatever is
 * open with a visible window, while `ensure` keeps an existing context or makes one behind a
 * hidden window on SDL's offscreen driver. Both build through `create`, and `close` undoes their
 * work, whether it is complete or stopped half way.
 */
#include "engine/graphics/GlContext.h"

#include <SDL.h>

#include <utility>

#include "engine/base/Log.h"
#include "engine/graphics/Capture.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/TextureStorage.h"

#ifdef __SANITIZE_ADDRESS__
// The graphics drivers keep memory until the process ends. They stay loaded so that these names can be matched.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL\nleak:libGLX\nleak:libLLVM\nleak:libgallium\nleak:libdbus\nleak:libX11\n";
}
// The drivers' threads hold dynamic TLS that the leak checker, when it follows it, can read after it has gone.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0:intercept_tls_get_addr=0";
}
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace {

constexpr float kScreenShare = 0.9f;

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool isShown = false;

bool create(const char* title, Size size, Uint32 flags, const GlAttributes& attributes) {
    const std::pair<SDL_GLattr, int> settings[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, attributes.red},
        {SDL_GL_GREEN_SIZE, attributes.green},
        {SDL_GL_BLUE_SIZE, attributes.blue},
        {SDL_GL_ALPHA_SIZE, attributes.alpha},
        {SDL_GL_DEPTH_SIZE, attributes.depth},
        {SDL_GL_STENCIL_SIZE, attributes.stencil},
    };
    // SDL reads these when it makes the window and the context, so they have to be set first.
    for (const auto& [name, value] : settings) SDL_GL_SetAttribute(name, value);
    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                              static_cast<int>(size.height), flags | SDL_WINDOW_OPENGL);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (context) return true;
    // Logged first, since the SDL calls in `close` could replace the error.
    Log::error("OpenGL ES 2 is not available: {}", SDL_GetError());
    GlContext::close();
    return false;
}

// Left to itself, SDL falls back on drivers that show nothing.
bool hasDisplay() {
    // Video has to be initialised by now: SDL gives null before that, from which no string_view
    // can be made. `openWindow` tests the initialisation first for this reason.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

Size fitToScreen(Size size) {
    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0 || (screen.w >= size.width && screen.h >= size.height)) return size;
    // A size of 1000 x 2000 on 1600 x 900 usable pixels is limited by the height: 0.9 * 0.45 =
    // 0.405, so the window gets 405 x 810.
    return size * (kScreenShare * std::min(screen.w / size.width, screen.h / size.height));
}

}  // namespace

SDL_Window* GlContext::openWindow(const std::string& title, Size size, const GlAttributes& attributes) {
    close();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !hasDisplay()) {
        Log::error("There is no display to open a window on. Start the app from a desktop session.");
        close();
        return nullptr;
    }
    isShown = create(title.c_str(), fitToScreen(size), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, attributes);
    return window;
}

bool GlContext::hasWindow() {
    return isShown;
}

bool GlContext::hasContext() {
    return context != nullptr;
}

bool GlContext::ensure() {
    if (context) return true;
    // Nobody would read the quit event that SDL makes of a signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The override beats an SDL_VIDEODRIVER from the environment. SDL reads the driver hint while
    // it initialises, so it is reset right after, and a later `openWindow` gets its usual driver.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
    if (!hasVideo) Log::error("cannot draw without a window: {}", SDL_GetError());
    // The window can be tiny, since captures draw into framebuffers of their own.
    return hasVideo && create("", {16, 16}, SDL_WINDOW_HIDDEN, {});
}

void GlContext::close() {
    if (context) {
        // Whatever holds GL objects lets go of them while the context still exists. The context
        // goes next, and then the window it was made for.
        Texture::Storage::unloadAll();
        Capture::releaseFrameTarget();
        Shader::unloadStandard();
        SDL_GL_DeleteContext(std::exchange(context, nullptr));
    }
    if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    isShown = false;
}
