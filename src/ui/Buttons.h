// Puts a working button on a screen in one call: placed, in a menu, and clicking before it calls back.
#pragma once

#include "engine/scene/Director.h"
#include "engine/widgets/MenuItemToggle.h"
#include "ui/MyButton.h"
#include "ui/MyMenu.h"

// An empty menu at the parent's origin, for buttons that are disabled, hidden or aligned together.
// In a table's cell or a scroll view it is a MyMenu, provided that `parent` has been added there already.
Menu* addMenuTo(Node* parent, ZOrder z = 0);

// `parent` is a menu, or any other node, in which case the button gets a menu of its own.
void placeButton(Node* parent, MenuItem* button, Vec2 position, MenuItem::Callback onTap, ZOrder z = 0);

template <std::derived_from<MenuItem> Button>
Button* addButton(Node* parent, Button* button, Vec2 position, MenuItem::Callback onTap, ZOrder z = 0) {
    placeButton(parent, button, position, std::move(onTap), z);
    return button;
}

inline MyButton* addButton(Node* parent, std::string_view picture, Vec2 position, MenuItem::Callback onTap,
                           ZOrder z = 0) {
    return addButton(parent, MyButton::create(picture), position, std::move(onTap), z);
}

inline MyButton* addButton(Node* parent, std::string_view caption, std::string_view picture, Vec2 position,
                           MenuItem::Callback onTap, ZOrder z = 0) {
    return addButton(parent, MyButton::create(caption, picture), position, std::move(onTap), z);
}

// The sky disc with its arrow that selects the next row of a list. Standing under a list, it says that there is more
// below, and that list's own arrow (`addScrollHint`) gives way to it while it shows.
inline constexpr std::string_view kNextRowPicture = "buttondown.png";

// The one close button, the coral cross, centred the same way in from the top right corner of every frame: of
// `parent`'s own box, or of `frame`, a box in `parent`'s coordinates, where the drawn frame is not the whole node.
MyButton* addCloseButton(Node* parent, MenuItem::Callback onClose, ZOrder z = 0);
// A screen that fills the window has a frame a little inside it.
inline constexpr Rect kWholeScreenFrame{{}, {kWinSize.width - 34, kWinSize.height - 32}};
MyButton* addCloseButton(Node* parent, Rect frame, MenuItem::Callback onClose, ZOrder z = 0);

// Index 0 shows the first picture.
MenuItemToggle* makeToggle(std::string_view firstPicture, std::string_view secondPicture);

// The tick follows the taps, and `onChange` hears each.
MyButton* addCheckBox(Node* parent, Vec2 position, bool isTicked, std::function<void(bool isTicked)> onChange);
