// Simple shapes with smooth edges, drawn in the order they were added. The node's colour and opacity apply to them.
#pragma once

#include "engine/scene/Node.h"

class DrawNode : public Node {
public:
    static DrawNode* create() { return new DrawNode; }

    // With round ends; it is twice the radius thick.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color color);
    void drawDot(Vec2 center, float radius, Color color);
    void drawSolidRect(Rect box, Color color) { drawRoundedRect(box, 0, color); }
    void drawRoundedRect(Rect box, float cornerRadius, Color color);
    // The border lies inside the box.
    void drawRoundedBorder(Rect box, float cornerRadius, float width, Color color);
    void clear() { shapes_.clear(); }
    std::size_t getShapeCount() const { return shapes_.size(); }

protected:
    DrawNode() = default;

    void draw(Renderer& renderer, const Transform& toWorld) const override;

private:
    // Every shape is a rounded box around the origin of its placement.
    struct Shape {
        Transform placement;
        Size size;
        float cornerRadius;
        Color color;
        float borderWidth = 0;  // 0 fills it.
    };

    static void drawShape(Renderer& renderer, const Shape& shape, const Transform& toWorld, Color color);

    std::vector<Shape> shapes_;
};
