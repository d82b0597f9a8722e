// Clouds that fill the window and then clear, ring by ring from the middle outwards.
#pragma once

class Node;

// The topmost clouds have this z-order.
inline constexpr int kCloudZOrder = 100;

// The last cloud is gone after `seconds`.
void addCloudCover(Node* parent, float seconds);
