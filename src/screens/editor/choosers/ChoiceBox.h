// What the item chooser and the animation chooser are both made of: a panel, boxes with a title, and cells to tick.
#pragma once

#include <string_view>

#include "engine/widgets/MenuItem.h"

// The frame in the middle of the window, with the close button in its corner.
Node* addChoicePanel(Node* panel, MenuItem::Callback onClose);
// A pale box between a title bar and a foot.
Node* addChoiceBox(Node* frame, Rect box, std::string_view title);

Node* makeChoiceCell(Size size);
// A cell that is a button, in a row of a table.
MenuItem* addChoiceButton(Node* row, Size size, Vec2 position, MenuItem::Callback onTap);
// The box in the corner of a cell.
void addChoiceTick(Node* cell, bool isTicked);

// How many rows it takes to show `count` cells.
constexpr int countRows(std::size_t count, int columns) {
    return (static_cast<int>(count) + columns - 1) / columns;
}
