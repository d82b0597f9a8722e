// The triangles of one frame. Neighbours that are drawn the same way share a batch.
#pragma once

#include <vector>

#include "engine/graphics/Shader.h"
#include "engine/graphics/TextureStorage.h"

class DrawList {
public:
    // Each level of masking has one bit of the stencil buffer.
    struct Stencil {
        unsigned tested = 0;   // Only pixels whose tested bits equal those of `value` are drawn.
        unsigned written = 0;  // With any of these, the triangles set them to those of `value` and draw no colour.
        unsigned value = 0;
        float alphaThreshold = 0;

        bool operator==(const Stencil&) const = default;
    };

    struct Style {
        const Texture* texture = nullptr;
        TextureFilter filter = TextureFilter::Linear;
        bool isBlended = true;
        Rect clip;  // In whole pixels of the viewport.
        Stencil stencil;

        bool operator==(const Style&) const = default;
    };

    void add(const Style& style, std::span<const Vertex> triangles);
    // The corners go round the quad.
    void addQuad(const Style& style, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    void clear();
    // What an opaque box from `low` to `high` will cover: the quads behind it that lie wholly within it are emptied,
    // and where `cutsPartlyCovered`, the upright ones that reach beyond it are cut down to what lies outside. Masks
    // stay whole, since what is drawn after the box may test them.
    void hide(Vec2 low, Vec2 high, bool cutsPartlyCovered = true);

    std::size_t getVertexCount() const { return vertices_.size(); }
    // Around the vertices from `first` on.
    Rect getBounds(std::size_t first) const;

    void draw(const Rect& viewport) const;

private:
    struct Batch {
        Style style;
        std::size_t first;
        std::size_t count;
    };

    // Batches of one style, drawn together where nothing drawn between them overlaps those that follow.
    struct Group {
        const Style* style;
        std::vector<std::size_t> members;
        Vec2 low;
        Vec2 high;
    };
    std::vector<Group> joinBatches() const;

    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};
