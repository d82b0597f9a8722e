/*
 * Connects SDL with the engine: window, mouse, finger and key events become calls to Input, and
 * the director's picture goes to the screen. Both directions fit the design area into the window
 * by the same letterbox, so a touch lands on what is drawn there. While events are pumped, the box
 * of the focused text target is compared with the last one seen, and SDL's text input is started,
 * moved or stopped to match.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <utility>

#include "engine/graphics/GlContext.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"

namespace {

constexpr int kMouseTouch = 0;
constexpr Size kSmallestWindow{480, 270};

// Several codes may share one key, as the two enter keys do. Codes that are not listed are
// ignored.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Back},   {SDLK_AC_BACK, Key::Back}, {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete}, {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter},
    {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},  {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},     {SDLK_HOME, Key::Home},    {SDLK_END, Key::End},
};

// The GUI modifier is the command key on a Mac.
bool isPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI))) ||
           (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

// For the texts that SDL leaves to its caller to free.
std::string take(char* text) {
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

}  // namespace

Window::Window(const std::string& title, const GlAttributes& attributes) {
    // Fingers have events of their own. SDL would otherwise send mouse events for them as well,
    // and one touch would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front then also arrives as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Long compositions then come as SDL_TEXTEDITING_EXT, whose text the receiver has to free.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    window_ = GlContext::openWindow(title, kWinSize, attributes);
    if (!window_) return;
    SDL_SetWindowMinimumSize(window_, kSmallestWindow.width, kSmallestWindow.height);
    SDL_GL_SetSwapInterval(1);
    // SDL can start with text input on. Here it waits for a text target to have the focus.
    SDL_StopTextInput();
}

Window::~Window() {
    GlContext::close();
}

Rect Window::letterbox(Size outer) {
    // The smaller ratio lets the whole area fit, and bars fill the rest. If the design were 800 by
    // 400, a window of 1000 by 600 would give a scale of 1.25, a size of 1000 by 500 and an origin
    // of 0, 50.
    const Size exact = kWinSize * std::min(outer.width / kWinSize.width, outer.height / kWinSize.height);
    const Size size{std::round(exact.width), std::round(exact.height)};
    return {{std::floor((outer.width - size.width) / 2), std::floor((outer.height - size.height) / 2)}, size};
}

Size Window::getSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {width, height};
}

Vec2 Window::toDesign(Vec2 point) const {
    const Size size = getSize();
    const Rect box = letterbox(size);
    // SDL counts y from the top and the design from the bottom, so y turns over before the bars
    // are taken off. A point on a bar falls outside the design area.
    return (Vec2{point.x, size.height - point.y} - box.origin) * (kWinSize.width / box.size.width);
}

void Window::pumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // An event may move the text focus, and the next one may already be text for the new
        // target, so the focus is followed after each.
        handle(event);
        followTextFocus();
    }
    // Catches a focus that changed since the last call without an event.
    followTextFocus();
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: isClosing_ = true; break;
        case SDL_WINDOWEVENT: handleWindowEvent(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            isMouseDown_ = event.type == SDL_MOUSEBUTTONDOWN;
            (isMouseDown_ ? Input::touchBegan : Input::touchEnded)(kMouseTouch,
                                                                   toDesign({event.button.x, event.button.y}));
            break;
        case SDL_MOUSEMOTION:
            // Without the button held, motion is no touch.
            if (isMouseDown_) Input::touchMoved(kMouseTouch, toDesign({event.motion.x, event.motion.y}));
            break;
        case SDL_MOUSEWHEEL:
            Input::wheel(toDesign({event.wheel.mouseX, event.wheel.mouseY}), event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(event.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event.key); break;
        case SDL_TEXTINPUT:
            isComposing_ = false;
            Input::textTyped(event.text.text);
            break;
        case SDL_TEXTEDITING:
        case SDL_TEXTEDITING_EXT: {
            // Only the extended event hands over text to be freed; the plain one carries it inside
            // itself.
            const std::string text = event.type == SDL_TEXTEDITING ? event.edit.text : take(event.editExt.text);
            isComposing_ = !text.empty();
            Input::textComposed(text);
            break;
        }
    }
}

void Window::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: isMinimized_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: isMinimized_ = false; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release may not reach a window without focus, so the press is forgotten here and
            // later motion does not drag.
            isMouseDown_ = false;
            Input::cancelTouches();
            break;
    }
}

void Window::handleFinger(const SDL_TouchFingerEvent& event) {
    // A touchpad reports its fingers too, but they only steer the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // Fingers start one above the mouse, so they never share its number. Only the low 16 bits are
    // kept, which holds the result between 1 and 65536: a finger of 65537 becomes 1, and its touch
    // 2.
    const int id = kMouseTouch + 1 + static_cast<std::uint16_t>(event.fingerId);
    const Size size = getSize();
    // SDL gives finger positions as fractions of the window, unlike those of the mouse.
    const Vec2 location = toDesign({event.x * size.width, event.y * size.height});
    if (event.type == SDL_FINGERDOWN) Input::touchBegan(id, location);
    if (event.type == SDL_FINGERMOTION) Input::touchMoved(id, location);
    if (event.type == SDL_FINGERUP) Input::touchEnded(id, location);
}

void Window::handleKey(const SDL_KeyboardEvent& event) {
    // While an input method composes, the keys are its own.
    if (isComposing_) return;
    const bool isDown = event.type == SDL_KEYDOWN;
    if (isDown && isPaste(event.keysym)) return Input::textTyped(take(SDL_GetClipboardText()));
    for (const auto& [code, key] : kKeys)
        if (code == event.keysym.sym) isDown ? Input::keyPressed(key) : Input::keyReleased(key);
}

void Window::followTextFocus() {
    const TextInputTarget* focus = Input::getTextFocus();
    const auto box = focus ? std::optional(focus->getInputBox()) : std::nullopt;
    // The exchange stores the new box and gives back the old one. A box that has only moved goes
    // on, so that the input method's window can follow it.
    if (box == std::exchange(inputBox_, box)) return;
    if (!box) {
        // A composition cut short may send no closing event, and while this flag is set handleKey
        // drops the keys.
        isComposing_ = false;
        return SDL_StopTextInput();
    }
    const Size size = getSize();
    const Rect area = letterbox(size);
    const float scale = area.size.width / kWinSize.width;
    // The way back from design to window. SDL wants the top edge, so maxY is used: at a height of
    // 600, a bar of 50 and a scale of 1.25, a maxY of 100 gives 600 - 50 - 125 = 425.
    const SDL_Rect rect{static_cast<int>(area.minX() + box->minX() * scale),
                        static_cast<int>(size.height - area.minY() - box->maxY() * scale),
                        static_cast<int>(box->size.width * scale), static_cast<int>(box->size.height * scale)};
    SDL_SetTextInputRect(&rect);
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

void Window::present() {
    int width = 0;
    int height = 0;
    // Drawing counts in pixels, which on a dense display can outnumber the window units of the
    // events, so the letterbox is worked out from this size.
    SDL_GL_GetDrawableSize(window_, &width, &height);
    Renderer renderer({{}, kWinSize}, letterbox({width, height}));
    renderer.leaveOutWhatIsComing();
    Director::getInstance()->draw(renderer);
    renderer.finish();
    SDL_GL_SwapWindow(window_);
}
