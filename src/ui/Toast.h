// A short message in the middle of the window. It goes by itself, later the longer it is, or when it is tapped.
#pragma once

#include <string_view>

class Node;

namespace Global {

// On the running scene. An empty text shows nothing.
void showInfo(std::string_view text);
// Inside `parent`, with which it goes.
void showResultInfo(std::string_view text, Node* parent);
// The one on the running scene, or null; and taking it away at once.
Node* findInfo();
void hideInfo();

}  // namespace Global
