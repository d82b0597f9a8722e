// Bends what its children draw along a grid that spans the window. Touches and boxes are not affected.
#pragma once

#include "engine/scene/Node.h"

class NodeGrid : public Node {
public:
    static NodeGrid* create() { return new NodeGrid; }

    // Moves every point of a grid of `cells` by `cells` at random, by `range` at most each way.
    void shakeGrid(int cells, float range);
    bool hasGrid() const { return !offsets_.empty(); }
    void removeGrid() { offsets_.clear(); }

    void visit(Renderer& renderer, const Transform& parentToWorld) const override;

protected:
    NodeGrid() = default;

private:
    Vec2 getOffsetAt(Vec2 world) const;

    int cells_ = 0;
    std::vector<Vec2> offsets_;
};

namespace Act {

// For a NodeGrid: shakes it anew in every step. The grid stays until it is removed.
ActionPtr shakeGrid(float seconds, int cells, float range);

}  // namespace Act
