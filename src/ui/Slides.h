// How a panel enters and leaves.
#pragma once

#include "engine/scene/Node.h"

namespace Global {

enum class MOVE_TYPE { FromTop, FromBottom, FromLeft, FromRight, Grow };

inline constexpr float kSlideSeconds = 0.2f;

// A panel that slides comes to rest at its parent's origin; one that grows stays where it is.
void moveIn(Node* panel, MOVE_TYPE type);
// Removes `layer` at the end. Until then the layer takes no more touches, and further calls do nothing.
void moveOut(Node* panel, Node* layer, MOVE_TYPE type);
bool isMovingOut(const Node* layer);

}  // namespace Global

using MoveType = Global::MOVE_TYPE;
