// What a list with nothing in it shows in its place: a picture of what will be there, and a line that says how to get
// it. `ListView::setEmptyNote` keeps one in a list's middle while the list is empty.
#pragma once

#include <string_view>

class Node;

inline constexpr float kEmptyNoteWidth = 600;

// Centred on its position; the picture stands above the line.
Node* makeEmptyNote(std::string_view picture, std::string_view line, float width = kEmptyNoteWidth);
