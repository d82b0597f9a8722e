// A field to type in. A tap gives it the keyboard; Enter, Escape or a touch elsewhere takes it away.
// Anchored at its centre.
#pragma once

#include <functional>

#include "engine/input/TextInputTarget.h"
#include "engine/widgets/Widget.h"

class Label;

class EditBox : public Widget, private TextInputTarget {
public:
    enum class InputMode {
        SingleLine,
        Any,      // Wraps, and Enter breaks the line.
        Numeric,  // Digits.
        Decimal,  // Digits and one point.
        Phone,    // Digits, + and -.
    };

    // The background, which may be null, is given the box's size.
    static EditBox* create(Size size, Node* background, const std::string& font) {
        return new EditBox(size, background, font);
    }

    std::string getText() const;
    // Tells no listener, and is not cut to the limit.
    void setText(const std::string& text);
    void setFontSize(float size);
    void setFontColor(Color color);
    // Shown while the box is empty; it shrinks to fit.
    void setPlaceHolder(const std::string& text);
    void setPlaceholderFontSize(float size);
    void setPlaceholderFontColor(Color color);
    // 0 for no limit. In a box of words the limit counts wide characters, such as Chinese ones, and a letter, a digit
    // or a blank takes half of one, so that a limit that holds a Chinese title holds an English one as wide. In a box
    // of digits, or of a password, it counts characters. What does not fit is refused, and the box shakes to say so.
    void setMaxLength(int length) { maxLength_ = length; }
    // Whether the limit has refused a character since the text last changed in any other way.
    bool isFull() const { return isFull_; }
    void setInputMode(InputMode mode);
    bool isPassword() const { return isPassword_; }
    void setPassword(bool masked);
    Node* getBackground() const { return background_; }

    bool hasFocus() const;
    void focus();
    void unfocus();
    void pause() override;

    std::function<void()> onEditingBegan;
    std::function<void(const std::string& text)> onTextChanged;
    // However the editing ends, except by the box's removal.
    std::function<void()> onEditingEnded;
    // After onEditingEnded, when Enter ended it.
    std::function<void()> onReturn;

protected:
    EditBox(Size size, Node* background, const std::string& font);
    ~EditBox() override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onExit() override;
    void update(float dt) override;

private:
    void insertText(const std::string& text) override;
    void setComposition(const std::string& text) override;
    void handleKey(Key key) override;
    void onFocusLost() override;
    Rect getInputBox() const override { return getWorldBox(); }

    bool accepts(char32_t character) const;
    bool fitsLimit(const std::u32string& text) const;
    void showFull();
    // The cluster boundary next to the caret, or the caret itself at either end.
    size_t clusterBefore(size_t index) const;
    size_t clusterAfter(size_t index) const;
    void erase(size_t from, size_t to);
    void textChanged();
    void moveCaretTo(Vec2 pointInLabel);
    void layOut();
    void shortenToWindow(const std::u32string& shown);
    void layOutPlaceholder();

    InputMode mode_ = InputMode::SingleLine;
    int maxLength_ = 0;
    bool isPassword_ = false;
    bool isFull_ = false;

    std::u32string text_;
    std::u32string composition_;
    size_t caretIndex_ = 0;
    float blinkSeconds_ = 0;
    // How far the text is moved left and up to keep the caret in view.
    Vec2 scroll_;

    Node* background_;
    Node* window_;
    Label* label_;
    Label* placeholder_;
    Node* caret_;
    Node* underline_;
};
