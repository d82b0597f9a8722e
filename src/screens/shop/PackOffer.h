// A pack of diamonds, star coins or wheat on offer, on the shop's cards and on the wheat panel: the house's tile, which
// answers a tap, the plate on it with the pack's name on its board, its pictures and its count, and the price button
// under the tile. The tile and the price buy alike.
#pragma once

#include <functional>

#include "engine/base/Geometry.h"
#include "model/TextId.h"

class MyButton;
class Node;

enum class PackPicture { Diamond, StarCoin, Wheat };

struct PackOffer {
    TextId name;
    // The height of the name on the plate.
    float nameY;
    PackPicture picture;
    // How many pictures the plate shows, from 1 to 3.
    int imageCount;
    // What the pack holds.
    int count;
};

void addPackOffer(Node* face, Vec2 position, const PackOffer& offer, MyButton* price, const std::function<void()>& buy);
