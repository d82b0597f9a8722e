// The desktop window. It shows the whole design area between black bars, and passes what the user does to Input.
#pragma once

#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/graphics/GlAttributes.h"

struct SDL_Window;
struct SDL_KeyboardEvent;
struct SDL_TouchFingerEvent;
struct SDL_WindowEvent;
union SDL_Event;

class Window {
public:
    // A window that does not open says why in the log.
    Window(const std::string& title, const GlAttributes& attributes);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The largest box of the design area's shape in the middle of `outer`, in whole pixels.
    static Rect letterbox(Size outer);

    // False once the user has asked to close it.
    bool isOpen() const { return window_ && !isClosing_; }
    bool isMinimized() const { return isMinimized_; }

    void pumpEvents();
    // Draws the director's scene and shows it.
    void present();

private:
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void followTextFocus();
    Size getSize() const;
    // From the window's own coordinates, which run down.
    Vec2 toDesign(Vec2 point) const;

    SDL_Window* window_;
    bool isClosing_ = false;
    bool isMinimized_ = false;
    bool isMouseDown_ = false;
    bool isComposing_ = false;
    std::optional<Rect> inputBox_;
};
