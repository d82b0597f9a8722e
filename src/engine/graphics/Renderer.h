// Collects what the nodes draw in one frame, and hands it to the GPU in batches. Colours have straight alpha.
#pragma once

#include <functional>
#include <memory>
#include <span>

#include "engine/base/Color.h"
#include "engine/base/Transform.h"

class Texture;

class Renderer {
public:
    struct Corner {
        Vec2 position;
        Color color;
    };
    // A picture drawn at its own size is moved onto whole pixels to keep it sharp. `Never` is for pieces that must meet
    // without a seam or drift smoothly; they are also all filtered alike.
    enum class Snap { ToPixels, Never };
    // Gives the offset of a point, both in window coordinates.
    using Warp = std::function<Vec2(Vec2)>;

    // Shows `view` (window coordinates) in `viewport` (pixels of the bound target, from its lower left).
    Renderer(Rect view, Rect viewport);
    ~Renderer();

    // `pixelBox` counts from the texture's top left; a negative width or height mirrors.
    void drawQuad(const Texture& texture, Rect pixelBox, Rect localBox, const Transform& toWorld, Color color,
                  Snap snap = Snap::ToPixels);
    void fillRect(Rect localBox, const Transform& toWorld, Color color);
    // Three corners for each triangle.
    void fillTriangles(std::span<const Corner> corners, const Transform& toWorld);

    // For a frame of the window, which leaves out a picture that is still being made rather than wait for it.
    void leaveOutWhatIsComing();

    // Whether anything inside the box could be seen.
    bool isVisible(const Rect& worldBox) const;
    float getPixelsPerUnit() const;

    void pushClipRect(Rect worldBox);
    void popClipRect();
    // What `drawContent` draws shows only where `drawMask` leaves more alpha than the threshold, or only elsewhere.
    void drawMasked(const std::function<void()>& drawMask, float alphaThreshold, bool isInverted,
                    const std::function<void()>& drawContent);
    void drawWarped(const Warp& warp, const std::function<void()>& drawContent);

    // Clears the target to black and draws everything. Needs the drawing context.
    void finish();

private:
    struct State;

    std::unique_ptr<State> state_;
};
