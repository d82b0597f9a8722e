// Carries touches, the wheel, keys and text to the nodes. The window feeds it, and so do tests.
#pragma once

#include <functional>
#include <string>

#include "engine/input/TextInputTarget.h"

namespace Input {

// A touch is offered to the nodes in reverse drawing order.
void touchBegan(int id, Vec2 location);
void touchMoved(int id, Vec2 location);
void touchEnded(int id, Vec2 location);
void cancelTouches();
void wheel(Vec2 location, float notches);

// A key that goes down, or repeats, edits the focused text. Key listeners hear its release, unless it did that.
void keyPressed(Key key);
void keyReleased(Key key);
// Stays for the rest of the process. Adding under the same name again replaces the listener.
void addKeyListener(const std::string& name, std::function<void(Key)> onReleased);
// For the overlay: hears a key before the listeners, and keeps it from them by answering true.
void setKeyFilter(std::function<bool(Key)> filter);

void textTyped(const std::string& text);
void textComposed(const std::string& text);
// Null takes the focus away. A target gives it up before it is destroyed.
void setTextFocus(TextInputTarget* target);
TextInputTarget* getTextFocus();

// Forgets touches, focus and key listeners.
void reset();

}  // namespace Input
