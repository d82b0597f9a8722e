// Finds the tile under a point of a map whose rows count from the top.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

struct TileMap {
    int columns = 0;
    int rows = 0;
    Size tileSize;
    // The tile ids of each layer, row by row.
    std::map<std::string, std::vector<int>> layers;
};

namespace Global {

// Column and row; (0, 0) outside the map.
Vec2 convertPosToMapPos(const TileMap& map, Vec2 point);
// The class of the tile there, from 1 to 3; 0 for no tile or an unknown one.
int convertPosToGid(const TileMap& map, const std::string& layerName, Vec2 point);

}  // namespace Global
