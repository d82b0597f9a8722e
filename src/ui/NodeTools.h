// Things done to a whole subtree, and fitting a node into a box.
#pragma once

#include "engine/scene/Node.h"

namespace Global {

// The node and every descendant.
void pause(Node* node);
void resume(Node* node);
void setColor(Node* node, Color color);
void setOpacity(Node* node, std::uint8_t opacity);
// So that a fade of the node reaches everything on it.
void cascadeOpacity(Node* node);

// As large as fits inside `size`, keeping its proportions.
void setScale(Node* node, Size size);
// Stretched to fill `size` exactly.
void setHeadScale(Node* node, Size size);

}  // namespace Global
