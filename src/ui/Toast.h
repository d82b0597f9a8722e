// A short message in the middle of the window. It goes by itself, later the longer it is, or when it is tapped.
#pragma once

#include <string_view>

#include "ui/Slides.h"

class Node;

namespace Global {

// The thanks for a payment or a purchase wait until the dialog that paid has slid away, so that they stand alone.
inline constexpr float kThanksSeconds = kSlideSeconds;

// On the running scene. An empty text shows nothing.
void showInfo(std::string_view text);
// Inside `parent`, with which it goes.
void showResultInfo(std::string_view text, Node* parent);
// The one on the running scene, or null; and taking it away at once.
Node* findInfo();
void hideInfo();

}  // namespace Global
