/*
 * Collects a frame's triangles in one vertex array, split into batches of equal style, and draws
 * them in groups to save state changes. Batches lie end to end in the array in the order they were
 * added, and the other methods rely on that. `hide` shrinks quads in place beneath an opaque box
 * without removing vertices, so the ranges stay valid. `draw` has `joinBatches` bring batches of
 * one style together, copies the vertices into that order and issues one draw call for each group
 * whose texture binds.
 */
#include "engine/graphics/DrawList.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

void setEnabled(GLenum feature, bool isEnabled) {
    isEnabled ? glEnable(feature) : glDisable(feature);
}

void setBox(void (*setter)(GLint, GLint, GLsizei, GLsizei), Vec2 origin, Size size) {
    setter(static_cast<GLint>(origin.x), static_cast<GLint>(origin.y), static_cast<GLsizei>(size.width),
           static_cast<GLsizei>(size.height));
}

// With tested 1, written 2 and value 3, pixels whose lowest bit is set get the second bit as well,
// and the rest stay. With nothing tested, both sides of the comparison are masked to 0 and each
// pixel passes.
void applyStencil(const DrawList::Stencil& stencil) {
    setEnabled(GL_STENCIL_TEST, stencil.tested || stencil.written);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(stencil.value), stencil.tested);
    glStencilOp(GL_KEEP, GL_KEEP, stencil.written ? GL_REPLACE : GL_KEEP);
    glStencilMask(stencil.written);
    const GLboolean drawsColor = stencil.written == 0;
    glColorMask(drawsColor, drawsColor, drawsColor, drawsColor);
}

Shader::Standard shaderFor(const DrawList::Style& style) {
    if (!style.texture) return Shader::Standard::Solid;
    // The stencil is written for each fragment that is not discarded, however transparent, so a
    // textured mask needs a shader that tests alpha.
    return style.stencil.written ? Shader::Standard::AlphaTest : Shader::Standard::Textured;
}

// Two triangles that make an upright box, `a b c` and `a c d`, with texture coordinates that map it evenly and one
// colour. Its box is cut down to the part outside the cover where that part is a box too, or emptied. What lies beyond
// its clip does not count.
void cutQuad(std::span<Vertex> quad, const Rect& clip, Vec2 low, Vec2 high, bool cutsPartlyCovered) {
    // Whatever its turn, two triangles wholly within the cover are all hidden. Not those that touch its edges, where
    // a pixel's centre may fall to them and not to the cover.
    const auto isCovered = [&](const Vertex& corner) {
        return low.x < corner.position.x && corner.position.x < high.x && low.y < corner.position.y &&
               corner.position.y < high.y;
    };
    if (std::ranges::all_of(quad, isCovered)) {
        // The corners collapse to one point, which draws nothing and keeps the vertex count.
        for (Vertex& corner : quad) corner.position = quad[0].position;
        return;
    }
    if (!cutsPartlyCovered) return;
    const Vertex& a = quad[0];
    const Vertex& b = quad[1];
    const Vertex& c = quad[2];
    const Vertex& d = quad[5];
    const auto same = [](const Vertex& one, const Vertex& other) {
        return one.position == other.position && one.texCoord == other.texCoord && one.color == other.color;
    };
    // Only the layout that `addQuad` makes, a b c a c d, goes further, and only in one colour: a
    // cut gradient would need new colours at its corners too.
    if (!same(quad[3], a) || !same(quad[4], c) || a.color != b.color || a.color != c.color || a.color != d.color)
        return;
    // Without width or height, as in a quad emptied before, the divisions below would be by zero.
    if (a.position.x == c.position.x || a.position.y == c.position.y) return;
    // The corner beside `a` along x, and the one along y.
    const bool isBesideAlongX = b.position.y == a.position.y;
    const Vertex& alongX = isBesideAlongX ? b : d;
    const Vertex& alongY = isBesideAlongX ? d : b;
    if (alongX.position != Vec2{c.position.x, a.position.y} || alongY.position != Vec2{a.position.x, c.position.y})
        return;
    const Vec2 perX = (alongX.texCoord - a.texCoord) * (1 / (alongX.position.x - a.position.x));
    const Vec2 perY = (alongY.texCoord - a.texCoord) * (1 / (alongY.position.y - a.position.y));
    const auto texCoordAt = [&](Vec2 point) {
        return a.texCoord + perX * (point.x - a.position.x) + perY * (point.y - a.position.y);
    };
    constexpr float kTexelTolerance = 1e-4f;
    if ((texCoordAt(c.position) - c.texCoord).length() > kTexelTolerance) return;

    Vec2 keptLow{std::min(a.position.x, c.position.x), std::min(a.position.y, c.position.y)};
    Vec2 keptHigh{std::max(a.position.x, c.position.x), std::max(a.position.y, c.position.y)};
    // Keeps the part of [from, to] on one side of the cover's [coverFrom, coverTo], where that reaches over the
    // other end.
    const auto cut = [](float& from, float& to, float coverFrom, float coverTo) {
        // Of [0, 100], a cover of [60, 150] leaves [0, 60]. One of [30, 60] leaves two pieces,
        // which no single box can hold, so nothing changes.
        if (coverTo <= from || to <= coverFrom) return;
        if (coverFrom <= from && to <= coverTo)
            to = from;
        else if (coverFrom <= from)
            from = coverTo;
        else if (to <= coverTo)
            to = coverFrom;
    };
    // Cutting along y is right only if the cover spans all of the box's width that the clip lets
    // show, and the other way round. Where it spans neither, the rest is not a box and the quad
    // stays whole.
    if (low.x <= std::max(keptLow.x, clip.minX()) && std::min(keptHigh.x, clip.maxX()) <= high.x)
        cut(keptLow.y, keptHigh.y, low.y, high.y);
    else if (low.y <= std::max(keptLow.y, clip.minY()) && std::min(keptHigh.y, clip.maxY()) <= high.y)
        cut(keptLow.x, keptHigh.x, low.x, high.x);

    for (Vertex& corner : quad) {
        const Vec2 kept{std::clamp(corner.position.x, keptLow.x, keptHigh.x),
                        std::clamp(corner.position.y, keptLow.y, keptHigh.y)};
        if (kept == corner.position) continue;
        // `a` refers to quad[0], so the texture coordinate is worked out before the position
        // moves. Once both have moved, `a` still lies on the same mapping and serves the corners
        // after it.
        corner.texCoord = texCoordAt(kept);
        corner.position = kept;
    }
}

}  // namespace

// Call this before adding the covering box: it works on everything added so far, and with partial
// cutting an upright box that fills its own cover would be emptied too.
void DrawList::hide(Vec2 low, Vec2 high, bool cutsPartlyCovered) {
    constexpr std::size_t kQuad = 6;
    for (const auto& [style, first, count] : batches_) {
        if (style.stencil.written) continue;
        for (std::size_t corner = first; corner + kQuad <= first + count; corner += kQuad)
            cutQuad(std::span(vertices_).subspan(corner, kQuad), style.clip, low, high, cutsPartlyCovered);
    }
}

void DrawList::add(const Style& style, std::span<const Vertex> triangles) {
    // This keeps each batch from being empty, which `joinBatches` counts on when it reads a
    // batch's first vertex.
    if (triangles.empty()) return;
    if (batches_.empty() || batches_.back().style != style) batches_.push_back({style, vertices_.size(), 0});
    batches_.back().count += triangles.size();
    vertices_.insert(vertices_.end(), triangles.begin(), triangles.end());
}

void DrawList::addQuad(const Style& style, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const Vertex triangles[] = {a, b, c, a, c, d};
    add(style, triangles);
}

void DrawList::clear() {
    vertices_.clear();
    batches_.clear();
}

Rect DrawList::getBounds(std::size_t first) const {
    if (first >= vertices_.size()) return {};
    Vec2 low = vertices_[first].position;
    Vec2 high = low;
    for (const Vertex& vertex : std::span(vertices_).subspan(first)) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

// Joining an earlier group draws a batch ahead of the groups in between, so the search goes back
// from the newest and stops at the first that overlaps it. With A and C of one style and B between
// them, C joins A if it is clear of B. The groups point to styles in `batches_` and must not
// outlive a change to it.
std::vector<DrawList::Group> DrawList::joinBatches() const {
    // Enough to reach over the items of a page, whose pictures take turns.
    constexpr std::size_t kFarthest = 32;
    std::vector<Group> groups;
    for (std::size_t index = 0; index < batches_.size(); ++index) {
        const Batch& batch = batches_[index];
        Vec2 low = vertices_[batch.first].position;
        Vec2 high = low;
        for (const Vertex& vertex : std::span(vertices_).subspan(batch.first, batch.count)) {
            low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
            high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
        }
        // A batch of masks stays where it is, and so does what it is passed by.
        Group* joining = nullptr;
        for (std::size_t back = 0; back < std::min(groups.size(), kFarthest) && batch.style.stencil == Stencil{};
             ++back) {
            Group& group = groups[groups.size() - 1 - back];
            // Style is compared before overlap: members are drawn in order, so a batch may overlap
            // the group it joins.
            if (*group.style == batch.style) {
                joining = &group;
                break;
            }
            const bool overlaps =
                low.x <= group.high.x && group.low.x <= high.x && low.y <= group.high.y && group.low.y <= high.y;
            if (overlaps || group.style->stencil != Stencil{}) break;
        }
        if (!joining) {
            groups.push_back({&batch.style, {index}, low, high});
            continue;
        }
        joining->members.push_back(index);
        joining->low = {std::min(joining->low.x, low.x), std::min(joining->low.y, low.y)};
        joining->high = {std::max(joining->high.x, high.x), std::max(joining->high.y, high.y)};
    }
    return groups;
}

void DrawList::draw(const Rect& viewport) const {
    setBox(glViewport, viewport.origin, viewport.size);
    glDisable(GL_DITHER);
    // This suits colours already multiplied by their alpha: white at half strength is (0.5, 0.5,
    // 0.5, 0.5) and adds 0.5 to half of what is beneath.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // glClear obeys the stencil mask, which the previous `draw` left at 0.
    glStencilMask(~0u);
    glClearColor(0, 0, 0, 1);
    const bool usesStencil = std::ranges::any_of(batches_, [](auto& batch) { return batch.style.stencil.written; });
    glClear(GL_COLOR_BUFFER_BIT | (usesStencil ? GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : 0));

    // One array for the frame, in the order of the draws.
    const std::vector<Group> groups = joinBatches();
    std::vector<Vertex> ordered;
    ordered.reserve(vertices_.size());
    for (const Group& group : groups)
        for (const std::size_t member : group.members) {
            const auto part = std::span(vertices_).subspan(batches_[member].first, batches_[member].count);
            ordered.insert(ordered.end(), part.begin(), part.end());
        }
    if (!ordered.empty()) Shader::setVertices(ordered);

    const Shader* current = nullptr;
    std::size_t first = 0;
    for (const auto& [style, members, low, high] : groups) {
        std::size_t count = 0;
        for (const std::size_t member : members) count += batches_[member].count;
        // Advanced before a texture can fail to bind, so that the groups after a skipped one still
        // find their vertices.
        first += count;
        if (style->texture && !style->texture->getStorage().bind(style->filter)) continue;
        const Shader& shader = Shader::get(shaderFor(*style));
        if (&shader != std::exchange(current, &shader)) shader.use(viewport.size);
        if (style->stencil.written) shader.set("u_threshold", style->stencil.alphaThreshold);
        setEnabled(GL_BLEND, style->isBlended);
        setEnabled(GL_SCISSOR_TEST, style->clip != Rect{{}, viewport.size});
        setBox(glScissor, viewport.origin + style->clip.origin, style->clip.size);
        applyStencil(style->stencil);
        Shader::drawTriangles(first - count, count);
    }

    glDisable(GL_BLEND);
    // glClear obeys the scissor box as well, so a clip left on would confine the next frame's
    // clear.
    glDisable(GL_SCISSOR_TEST);
    applyStencil({});
}
