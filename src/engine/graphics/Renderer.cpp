#include "engine/graphics/Renderer.h"

#include <bit>
#include <utility>

#include "engine/graphics/DrawList.h"

namespace {

// Below this many pixels, a cheaper way to fill does not pay for the batch that it breaks.
constexpr float kLargeArea = 200 * 200;
// From this many texels to a pixel, plain filtering makes edges flicker enough to pay for a sheet's mipmaps. A reduced
// copy holds fewer texels than the pixels it counts in.
constexpr float kMipmapDensity = 3.1f;
constexpr float kPixelTolerance = 0.01f;
constexpr float kWarpCell = 40;
constexpr int kMaxWarpCells = 32;
constexpr int kStencilBits = 8;

Color premultiplied(Color color) {
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * color.a + 127) / 255); };
    return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

Rect between(Vec2 low, Vec2 high) {
    return {low, {std::max(high.x - low.x, 0.0f), std::max(high.y - low.y, 0.0f)}};
}

Rect overlap(const Rect& a, const Rect& b) {
    return between({std::max(a.minX(), b.minX()), std::max(a.minY(), b.minY())},
                   {std::min(a.maxX(), b.maxX()), std::min(a.maxY(), b.maxY())});
}

float areaOf(const Rect& box) {
    return box.size.width * box.size.height;
}

Vec2 rounded(Vec2 point) {
    return {std::floor(point.x + 0.5f), std::floor(point.y + 0.5f)};
}

// The pixels whose centres lie in the box.
Rect wholePixels(const Rect& box) {
    return between(rounded(box.origin), rounded({box.maxX(), box.maxY()}));
}

// Maps the unit square onto the box.
Transform spanning(const Rect& box) {
    return {{box.size.width, 0}, {0, box.size.height}, box.origin};
}

constexpr Rect kUnitSquare{{}, {1, 1}};

bool isUpright(const Transform& quad) {
    return std::abs(quad.xAxis.y) < kPixelTolerance && std::abs(quad.yAxis.x) < kPixelTolerance;
}

}  // namespace

// A quad is the map from the unit square to pixels of the viewport.
struct Renderer::State {
    Rect viewport;
    Transform toPixels;
    std::vector<Rect> clips;
    DrawList::Stencil stencil;
    const Warp* warp = nullptr;
    bool isLeavingOutWhatIsComing = false;
    DrawList list;

    DrawList::Style plainStyle() const { return {.clip = clips.back(), .stencil = stencil}; }
    float getVisibleArea(const Transform& quad) const { return areaOf(overlap(quad.apply(kUnitSquare), clips.back())); }
    void pushClip(const Rect& pixels) { clips.push_back(overlap(wholePixels(pixels), clips.back())); }
    void addQuad(const DrawList::Style& style, const Transform& quad, const Transform& toTexture, Color color);
    void addWarpedQuad(const DrawList::Style& style, const Transform& quad, const Transform& toTexture, Color color);
    // What an upright quad that is opaque throughout covers is not drawn before it, if that is large.
    void hideBehind(const DrawList::Style& style, const Transform& quad, bool cutsPartlyCovered = true);
};

void Renderer::State::hideBehind(const DrawList::Style& style, const Transform& quad, bool cutsPartlyCovered) {
    if (warp || style.stencil != DrawList::Stencil{} || quad.xAxis.y != 0 || quad.yAxis.x != 0) return;
    // From the corners themselves, so that the cover meets the box's edges exactly.
    const Vec2 one = quad.apply({0, 0});
    const Vec2 other = quad.apply({1, 1});
    const Vec2 low{std::max(std::min(one.x, other.x), style.clip.minX()),
                   std::max(std::min(one.y, other.y), style.clip.minY())};
    const Vec2 high{std::min(std::max(one.x, other.x), style.clip.maxX()),
                    std::min(std::max(one.y, other.y), style.clip.maxY())};
    if (high.x > low.x && high.y > low.y && (high.x - low.x) * (high.y - low.y) >= kLargeArea)
        list.hide(low, high, cutsPartlyCovered);
}

void Renderer::State::addQuad(const DrawList::Style& style, const Transform& quad, const Transform& toTexture,
                              Color color) {
    color = premultiplied(color);
    if (warp) return addWarpedQuad(style, quad, toTexture, color);

    const auto corner = [&](Vec2 unit) { return Vertex{quad.apply(unit), toTexture.apply(unit), color}; };
    // A panel's opaque backdrop spares us the whole screen behind it, and a large opaque box what it covers.
    const Rect screen{{}, viewport.size};
    if (!style.isBlended && style.stencil == DrawList::Stencil{} && isUpright(quad)) {
        if (overlap(wholePixels(quad.apply(kUnitSquare)), style.clip) == screen) {
            list.clear();
        } else {
            hideBehind(style, quad);
        }
    }

    list.addQuad(style, corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1}));
}

void Renderer::State::addWarpedQuad(const DrawList::Style& style, const Transform& quad, const Transform& toTexture,
                                    Color color) {
    const Transform toWorld = toPixels.inverse() * quad;
    const auto cellsAlong = [](Vec2 side) {
        return std::min(std::ceil(side.length() / kWarpCell), 1.0f * kMaxWarpCells);
    };
    const float columns = cellsAlong(toWorld.xAxis);
    const float rows = cellsAlong(toWorld.yAxis);
    const auto corner = [&](int column, int row) {
        const Vec2 unit{column / columns, row / rows};
        const Vec2 world = toWorld.apply(unit);
        return Vertex{toPixels.apply(world + (*warp)(world)), toTexture.apply(unit), color};
    };
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            list.addQuad(style, corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1));
}

Renderer::Renderer(Rect view, Rect viewport) : state_(std::make_unique<State>()) {
    const Rect screen{{}, viewport.size};
    state_->viewport = viewport;
    state_->toPixels = spanning(screen) * spanning(view).inverse();
    state_->clips = {screen};
}

Renderer::~Renderer() = default;

void Renderer::leaveOutWhatIsComing() {
    state_->isLeavingOutWhatIsComing = true;
}

void Renderer::drawQuad(const Texture& texture, Rect pixelBox, Rect localBox, const Transform& toWorld, Color color,
                        Snap snap) {
    Transform quad = state_->toPixels * toWorld * spanning(localBox);
    const float area = state_->getVisibleArea(quad);
    if (color.a == 0 || !(area > 0) || (state_->isLeavingOutWhatIsComing && !texture.hasCome())) return;

    DrawList::Style style = state_->plainStyle();
    style.texture = &texture;

    const Rect texels = spanning(pixelBox).apply(kUnitSquare);
    const Size drawn{quad.xAxis.length(), quad.yAxis.length()};
    const bool isSharp = snap == Snap::ToPixels && !state_->warp && isUpright(quad) &&
                         std::abs(drawn.width - texels.size.width) < kPixelTolerance &&
                         std::abs(drawn.height - texels.size.height) < kPixelTolerance;
    if (isSharp) {
        quad.origin = rounded(quad.origin);
        if (area >= kLargeArea) style.filter = TextureFilter::Nearest;
    } else if (const float density = kMipmapDensity / texture.getTexelScale();
               snap == Snap::ToPixels && texels.size.width > drawn.width * density &&
               texels.size.height > drawn.height * density) {
        style.filter = TextureFilter::Mipmap;
    }
    const bool isDrawnSmall = style.filter == TextureFilter::Mipmap;
    texture.getStorage().prepare(isDrawnSmall);
    // So that the first frame to draw a picture draws it as the frames after it do, cut to its ink, in bands, and
    // hiding what it covers. What a large picture hides is worth the wait for its decoding; that of a smaller one goes
    // on beside the others of the frame, and it is drawn whole this once.
    texture.getStorage().load(isDrawnSmall, area >= kLargeArea);

    if (color.a == 255 && area >= kLargeArea && texture.getStorage().isOpaque(texels)) {
        // Filtering must not reach the gap around a frame, which would show as a dark edge without blending.
        const Rect reach = overlap({texels.origin - Vec2{1, 1}, texels.size + Size{2, 2}}, texture.getBox());
        if (isSharp || texture.getStorage().isOpaque(reach)) {
            style.isBlended = false;
        } else if (snap == Snap::ToPixels) {
            style.isBlended = false;
            const Vec2 inset{std::copysign(0.5f, pixelBox.size.width), std::copysign(0.5f, pixelBox.size.height)};
            pixelBox = {pixelBox.origin + inset, pixelBox.size + Size{-2 * inset.x, -2 * inset.y}};
        }
    }

    const Size size = texture.getSize();
    const Transform toTexture{{pixelBox.size.width / size.width, 0},
                              {0, -pixelBox.size.height / size.height},
                              {pixelBox.minX() / size.width, pixelBox.maxY() / size.height}};
    // A large picture that is partly clear, such as a page's landscape under its sky, is drawn in bands: where it is
    // opaque without blending, which also hides what lies behind, and where nothing shows not at all.
    const bool mayBand = style.isBlended && color.a == 255 && area >= kLargeArea && !state_->warp &&
                         style.stencil.written == 0 && style.filter != TextureFilter::Mipmap && isUpright(quad);
    if (!mayBand) {
        // A piece of a sheet is often clear round its edges, and every pixel of its box would be blended all the
        // same: the box is cut down to where something shows. Mipmaps spread the ink further.
        if (style.isBlended && style.filter != TextureFilter::Mipmap && !state_->warp) {
            const Rect ink = texture.getStorage().inkBoxOf(texels);
            if (!(areaOf(ink) > 0)) return;
            if (ink != texels) {
                const Vec2 one{(ink.minX() - pixelBox.minX()) / pixelBox.size.width,
                               (pixelBox.maxY() - ink.minY()) / pixelBox.size.height};
                const Vec2 other{(ink.maxX() - pixelBox.minX()) / pixelBox.size.width,
                                 (pixelBox.maxY() - ink.maxY()) / pixelBox.size.height};
                const Transform part = spanning(between({std::min(one.x, other.x), std::min(one.y, other.y)},
                                                        {std::max(one.x, other.x), std::max(one.y, other.y)}));
                return state_->addQuad(style, quad * part, toTexture * part, color);
            }
        }
        return state_->addQuad(style, quad, toTexture, color);
    }
    for (const auto& [begin, end, isOpaque, opaqueBox] : texture.getStorage().bandsOf(texels)) {
        // The unit square's height runs from the box's last row of texels to its first.
        const auto heightOf = [&](float row) { return (pixelBox.maxY() - row) / pixelBox.size.height; };
        const auto rows = [&](float from, float to) {
            return Transform{{1, 0}, {0, std::abs(to - from)}, {0, std::min(from, to)}};
        };
        const Transform band = rows(heightOf(end), heightOf(begin));
        DrawList::Style banded = style;
        banded.isBlended = !isOpaque;
        // The opaque middle of a band, such as a card's within its soft edges, hides what lies wholly behind it. The
        // band stays whole and blended: cut at its middle's edges, it would be filtered a step differently along
        // them. So would what it covers in part, cut down to what lies outside: that stays whole too.
        if (!isOpaque && pixelBox.size.width > 0 && areaOf(opaqueBox) > 0) {
            const float left = (opaqueBox.minX() - pixelBox.minX()) / pixelBox.size.width;
            const float right = (opaqueBox.maxX() - pixelBox.minX()) / pixelBox.size.width;
            const Transform middle = Transform{{right - left, 0}, {0, 1}, {left, 0}} *
                                     rows(heightOf(opaqueBox.maxY()), heightOf(opaqueBox.minY()));
            state_->hideBehind(banded, quad * middle, false);
        }
        state_->addQuad(banded, quad * band, toTexture * band, color);
    }
}

void Renderer::fillRect(Rect localBox, const Transform& toWorld, Color color) {
    const Transform quad = state_->toPixels * toWorld * spanning(localBox);
    const float area = state_->getVisibleArea(quad);
    if (color.a == 0 || !(area > 0)) return;
    DrawList::Style style = state_->plainStyle();
    style.isBlended = color.a < 255 || area < kLargeArea;
    state_->addQuad(style, quad, {}, color);
}

void Renderer::fillTriangles(std::span<const Corner> corners, const Transform& toWorld) {
    std::vector<Vertex> vertices;
    vertices.reserve(corners.size());
    for (const Corner& corner : corners) {
        Vec2 world = toWorld.apply(corner.position);
        if (state_->warp) world += (*state_->warp)(world);
        vertices.push_back({state_->toPixels.apply(world), {}, premultiplied(corner.color)});
    }
    state_->list.add(state_->plainStyle(), vertices);
}

bool Renderer::isVisible(const Rect& worldBox) const {
    return state_->getVisibleArea(state_->toPixels * spanning(worldBox)) > 0;
}

float Renderer::getPixelsPerUnit() const {
    return state_->toPixels.xAxis.x;
}

void Renderer::pushClipRect(Rect worldBox) {
    state_->pushClip(state_->toPixels.apply(worldBox));
}

void Renderer::popClipRect() {
    state_->clips.pop_back();
}

void Renderer::drawMasked(const std::function<void()>& drawMask, float alphaThreshold, bool isInverted,
                          const std::function<void()>& drawContent) {
    State& state = *state_;
    const DrawList::Stencil outer = state.stencil;
    const int level = std::bit_width(outer.tested | outer.written);
    if (level == kStencilBits) return drawContent();
    const unsigned bit = 1u << level;

    const std::size_t firstVertex = state.list.getVertexCount();
    state.stencil = {.written = bit, .value = bit, .alphaThreshold = alphaThreshold};
    drawMask();
    const Rect bounds = state.list.getBounds(firstVertex);

    state.stencil = outer;
    state.stencil.tested |= bit;
    if (!isInverted) state.stencil.value |= bit;
    state.pushClip(isInverted ? state.clips.back() : bounds);
    if (areaOf(state.clips.back()) > 0) drawContent();
    popClipRect();

    // The next mask of this level needs the bit clear.
    state.stencil = {.written = bit};
    if (areaOf(bounds) > 0) {
        const Warp* warp = std::exchange(state.warp, nullptr);
        state.addQuad(state.plainStyle(), spanning({bounds.origin - Vec2{1, 1}, bounds.size + Size{2, 2}}), {}, kWhite);
        state.warp = warp;
    }
    state.stencil = outer;
}

void Renderer::drawWarped(const Warp& warp, const std::function<void()>& drawContent) {
    const Warp* outer = std::exchange(state_->warp, &warp);
    drawContent();
    state_->warp = outer;
}

void Renderer::finish() {
    state_->list.draw(state_->viewport);
    state_->list.clear();
    Texture::Storage::trim();
}
