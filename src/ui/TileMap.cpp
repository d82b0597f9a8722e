/*
 * Turns a point into a tile's column and row, then into the tile's class through the layer's flat
 * list of ids.
 */
#include "ui/TileMap.h"

namespace Global {
namespace {

// Indexed by tile id: ids 2 to 4 share class 2, and 5 to 7 class 3.
constexpr int kClassOfTile[] = {0, 1, 2, 2, 2, 3, 3, 3};

bool isInside(const TileMap& map, Vec2 point) {
    return point.x >= 0 && point.y >= 0 && point.x < map.columns * map.tileSize.width &&
           point.y < map.rows * map.tileSize.height;
}

}  // namespace

Vec2 convertPosToMapPos(const TileMap& map, Vec2 point) {
    if (!isInside(map, point)) return {};
    // Points count up from the foot, rows down from the top: with 10 rows of height 32, y = 40
    // gives floor(8.75) = 8. At y = 0 the result is 10, which the next line brings back to 9.
    const float row = std::floor(map.rows - point.y / map.tileSize.height);
    return {std::floor(point.x / map.tileSize.width), std::min(row, map.rows - 1.f)};
}

int convertPosToGid(const TileMap& map, const std::string& layerName, Vec2 point) {
    const auto layer = map.layers.find(layerName);
    if (layer == map.layers.end() || !isInside(map, point)) return 0;
    const Vec2 tile = convertPosToMapPos(map, point);
    const auto index = static_cast<size_t>(tile.y * map.columns + tile.x);
    const int id = index < layer->second.size() ? layer->second[index] : 0;
    return id >= 0 && id < std::ssize(kClassOfTile) ? kClassOfTile[id] : 0;
}

}  // namespace Global
