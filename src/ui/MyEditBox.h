// The text field of every form. A form can be dragged from it, and a part that is scrolled away takes no touch.
#pragma once

#include "engine/widgets/EditBox.h"
#include "ui/Palette.h"

// The usual field, where nothing else is said: {.size = {550, 70}, .maxLength = 8, .placeholder = Text::storyName}
struct FieldStyle {
    Size size;
    int maxLength = 0;
    std::string placeholder;
    // Empty for a form that draws the frame itself.
    std::string frame = "realnamebox.png";
    float fontSize = 40;
    Color color = Palette::kBrown;
    EditBox::InputMode mode = EditBox::InputMode::SingleLine;
    bool isPassword = false;
    // Dark enough on a light field for 3:1 beside the brown that is typed there.
    Color placeholderColor = Palette::kHint;
};

class MyEditBox : public EditBox {
public:
    static MyEditBox* create(Size size, Node* background) { return new MyEditBox(size, background); }
    static MyEditBox* create(const FieldStyle& style);

    void setBackgroundSpriteVisible(bool visible);

private:
    MyEditBox(Size size, Node* background);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
};
