// Draws into an image. Without a window, the first call sets up a drawing context of its own.
// A capture that fails is logged and gives an empty image.
#pragma once

#include <functional>

#include "engine/graphics/Image.h"
#include "engine/scene/Director.h"

namespace Capture {

// The node and its children where they stand, over black; it need not be running. `area` is in window coordinates, and
// `scale` gives the pixels per design unit.
Image node(const Node& node, float scale = 1, Rect area = {{}, kWinSize});
// The running scene and the overlay, or the part of them in `area`, which is in window coordinates.
Image screen(float scale = 1, Rect area = {{}, kWinSize});
// Draws as `screen` does, at full size, and waits until the drawing is done without reading it back: what a frame of
// the window costs. As the window does, it leaves out a picture that is still being made. False when there is no
// drawing context.
bool drawFrame(const std::function<void(Renderer&)>& draw);
// What the frames are drawn into lasts until the drawing context closes, which calls this.
void releaseFrameTarget();

struct Blur {
    float radius;  // In design units for a node, in pixels for an image.
    int samples;   // Along each axis.
};

// Behind a dialog the screen beneath is blurred this far, till its words no longer read: only the dialog's do.
inline constexpr Blur kBehindDialog{40, 15};

// A quarter of the window's width and height: a blur has no finer detail, and the picture is saved and loaded quickly.
Image blurredNode(const Node& node, Blur blur);
// The same in two parts: drawing the node, which needs the drawing context, and then blurring what was drawn down to
// `blurredSize` on the processor with the shader's samples and weights, which runs on any thread.
Image drawForBlur(const Node& node);
Image blurDrawn(const Image& drawn, Blur blur);
Size blurredSize();
// At the image's size, with the blur shader, on the drawing context.
Image blurred(const Image& image, Blur blur);

}  // namespace Capture
