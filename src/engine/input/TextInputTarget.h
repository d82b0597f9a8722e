// What takes the keyboard while it has the focus.
#pragma once

#include <string>

#include "engine/base/Geometry.h"

enum class Key { Back, Backspace, Delete, Enter, Left, Right, Up, Down, Home, End };

class TextInputTarget {
public:
    // Typed or pasted UTF-8.
    virtual void insertText(const std::string& text) = 0;
    // What an input method has not committed yet; empty when it has.
    virtual void setComposition(const std::string& text) = 0;
    virtual void handleKey(Key key) = 0;
    virtual void onFocusLost() = 0;
    // Where the input method shows its candidates, in window coordinates.
    virtual Rect getInputBox() const = 0;

protected:
    ~TextInputTarget() = default;
};
