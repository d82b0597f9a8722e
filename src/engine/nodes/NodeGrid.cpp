/*
 * Bends the drawing of a subtree by giving the renderer a function from a world point to an
 * offset. Shaking fills a lattice of random offsets, and each lookup blends the four lattice
 * points around the place asked for. While the lattice is empty, the children are drawn the plain
 * way.
 */
#include "engine/nodes/NodeGrid.h"

#include "engine/actions/Actions.h"
#include "engine/base/Jitter.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Director.h"

void NodeGrid::shakeGrid(int cells, float range) {
    cells_ = std::max(cells, 1);
    // Cells have a point at both ends, so 4 cells a side need 5 by 5 offsets.
    offsets_.resize((cells_ + 1) * (cells_ + 1));
    for (Vec2& offset : offsets_) offset = {jitter(range), jitter(range)};
}

Vec2 NodeGrid::getOffsetAt(Vec2 world) const {
    const float x = std::clamp(world.x / kWinSize.width, 0.0f, 1.0f) * cells_;
    const float y = std::clamp(world.y / kWinSize.height, 0.0f, 1.0f) * cells_;
    // A point on the far edge, such as x = 4 with 4 cells, counts to the last column, 3. Otherwise
    // the lookup of its right neighbour would leave the row.
    const int column = std::min(static_cast<int>(x), cells_ - 1);
    const int row = std::min(static_cast<int>(y), cells_ - 1);
    const auto alongRow = [&](int line) {
        const Vec2* left = &offsets_[line * (cells_ + 1) + column];
        return left[0] + (left[1] - left[0]) * (x - column);
    };
    return alongRow(row) + (alongRow(row + 1) - alongRow(row)) * (y - row);
}

void NodeGrid::visit(Renderer& renderer, const Transform& parentToWorld) const {
    const auto drawChildren = [&] { Node::visit(renderer, parentToWorld); };
    if (!hasGrid()) return drawChildren();
    renderer.drawWarped([this](Vec2 world) { return getOffsetAt(world); }, drawChildren);
}

ActionPtr Act::shakeGrid(float seconds, int cells, float range) {
    return tween(seconds, [=](Node* node) -> Tween {
        return [=, grid = dynamic_cast<NodeGrid*>(node)](float) {
            if (grid) grid->shakeGrid(cells, range);
        };
    });
}
