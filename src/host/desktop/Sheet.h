// A panel of the desktop host's own. It lies above every scene and takes all touches; the back key cancels it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/input/TextInputTarget.h"
#include "engine/scene/Layer.h"

class Label;
class Menu;

class Sheet : public Layer {
public:
    using Callback = std::function<void()>;

    struct Choice {
        std::string caption;
        // One of the faces below.
        std::string_view face;
        Callback callback;
    };

    static constexpr const char* kFont = "fonts/ZAREZ.TTF";
    static constexpr Color kBrown{0x5A, 0x3B, 0x1E};
    static constexpr Color kHoney{0xE9, 0xA9, 0x4B};
    // Colours for the sheets' own symbols.
    static constexpr Color kCoral{0xC3, 0x51, 0x49};
    static constexpr Color kBlue{0x3F, 0x9B, 0xD8};
    // The faces of the buttons: the app's confirm and cancel buttons, and a blue one for the others.
    static constexpr std::string_view kConfirm = "surebtn01.png";
    static constexpr std::string_view kCancel = "refusebtn01.png";
    static constexpr std::string_view kOther = "sheetbtn.png";

    // These open the sheet.
    static Sheet* create(const std::string& title, Size size) { return new Sheet(title, size); }
    static void showMessage(const std::string& title, const std::string& text);

    // Places count from the middle of the panel.
    Node* getPanel() const { return panel_; }
    // Says that no real service stands behind the sheet.
    void markAsSimulated(const std::string& explanation);
    // Centred and wrapped.
    Label* addText(const std::string& text, float y, float fontSize = 44);
    // A row of buttons, each of which closes the sheet and then answers.
    void addChoices(const std::vector<Choice>& choices, float y);
    void addFootChoices(const std::vector<Choice>& choices);
    // Does nothing once the sheet is closed, so that it never gives two answers.
    void answer(const Callback& callback);

    // The answer to the back key.
    Callback onCancel;

protected:
    Sheet(const std::string& title, Size size);

    static Menu* addMenu(Node* parent);
    // Cut short with dots where it is wider than `width`.
    static Label* makeLine(const std::string& text, float fontSize, Color color, float width);
    static void addButton(Menu* menu, const Choice& choice, Vec2 position, float width);

    float getFootY() const;

private:
    static bool takeKey(Key key);

    Size panelSize_;
    Node* panel_;
};
