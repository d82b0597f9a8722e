/*
 * Cuts a picture into three columns and three rows, and draws the nine pieces so that the corners
 * keep their size while the edges and the middle stretch. The same insets cut the picture and the
 * content box, so each piece of one has its partner in the other. The cuts are worked out anew in
 * each draw, so a new frame, inset or size needs no further call.
 */
#include "engine/nodes/NineSlice.h"

#include <array>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/SpriteFrameCache.h"

namespace {

// The four cuts along one side. Borders that do not fit shrink together.
std::array<float, 4> cutsAlong(float length, float firstBorder, float lastBorder) {
    const float borders = firstBorder + lastBorder;
    // Borders of 30 and 30 on a length of 40 shrink by 40 / 60, so both inner cuts land at 20 and
    // the middle is empty. The lower limit of zero keeps a negative length without borders from
    // dividing by zero.
    const float shrink = borders > std::max(length, 0.0f) ? length / borders : 1;
    return {0, firstBorder * shrink, length - lastBorder * shrink, length};
}

}  // namespace

NineSlice* NineSlice::create(std::string_view file, std::optional<Size> size) {
    return new NineSlice(SpriteFrame::fromFile(file), size);
}

NineSlice* NineSlice::createWithFrame(std::string_view name, std::optional<Size> size) {
    return new NineSlice(SpriteFrameCache::get(name), size);
}

NineSlice::NineSlice(SpriteFrame frame, std::optional<Size> size) : frame_(std::move(frame)) {
    setAnchorPoint(kAnchorCenter);
    Node::setContentSize(size.value_or(frame_.getSize()));
}

void NineSlice::setFrame(std::string_view name) {
    frame_ = SpriteFrameCache::get(name);
}

void NineSlice::draw(Renderer& renderer, const Transform& toWorld) const {
    if (frame_.isEmpty()) return;
    const Size picture = frame_.getSize();
    const Size third = picture * (1.0f / 3);
    const Insets insets = insets_.value_or(Insets{third.width, third.height, third.width, third.height});
    const Size size = getContentSize();
    const Color color = getDisplayedColor();

    // All of these count from the top left.
    const auto sourceX = cutsAlong(picture.width, insets.left, insets.right);
    const auto sourceY = cutsAlong(picture.height, insets.top, insets.bottom);
    const auto targetX = cutsAlong(size.width, insets.left, insets.right);
    const auto targetY = cutsAlong(size.height, insets.top, insets.bottom);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // The cuts are in design units and the texture is in pixels: at a density of 2, a cut
            // at 10 lies 20 pixels past the frame's origin.
            const Rect source{frame_.pixelBox.origin + Vec2{sourceX[x], sourceY[y]} * frame_.density,
                              Size{sourceX[x + 1] - sourceX[x], sourceY[y + 1] - sourceY[y]} * frame_.density};
            // The target box counts from the bottom, so the rows turn over: at height 100 with
            // cuts at 0, 20, 80 and 100, the top row starts at 100 - 20 = 80.
            const Rect target{{targetX[x], size.height - targetY[y + 1]},
                              {targetX[x + 1] - targetX[x], targetY[y + 1] - targetY[y]}};
            renderer.drawQuad(*frame_.texture, source, target, toWorld, color, Renderer::Snap::Never);
        }
    }
}
