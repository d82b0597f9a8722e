// What moves on the hub by itself.
#pragma once

class MyButton;
class Node;

namespace HubLife {

enum class Facing { Left, Right };

// The figure walks `distance` (leftwards when negative) and back for ever, and turns to face its way.
void pace(MyButton* figure, Facing drawnFacing, float distance, float speed);
// Comes and goes over some minutes.
void hallofameAction(Node* glow);
// Adds clouds that drift across the top of the window.
void cloudMove(Node* sky);

}  // namespace HubLife
