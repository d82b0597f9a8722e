#include "engine/graphics/DrawList.h"

#include <GLES2/gl2.h>

#include <utility>

namespace {

void setEnabled(GLenum feature, bool isEnabled) {
    isEnabled ? glEnable(feature) : glDisable(feature);
}

void setBox(void (*setter)(GLint, GLint, GLsizei, GLsizei), Vec2 origin, Size size) {
    setter(static_cast<GLint>(origin.x), static_cast<GLint>(origin.y), static_cast<GLsizei>(size.width),
           static_cast<GLsizei>(size.height));
}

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
    return style.stencil.written ? Shader::Standard::AlphaTest : Shader::Standard::Textured;
}

}  // namespace

void DrawList::add(const Style& style, std::span<const Vertex> triangles) {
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

void DrawList::draw(const Rect& viewport) const {
    setBox(glViewport, viewport.origin, viewport.size);
    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glStencilMask(~0u);
    glClearColor(0, 0, 0, 1);
    const bool usesStencil = std::ranges::any_of(batches_, [](auto& batch) { return batch.style.stencil.written; });
    glClear(GL_COLOR_BUFFER_BIT | (usesStencil ? GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : 0));

    const Shader* current = nullptr;
    for (const auto& [style, first, count] : batches_) {
        if (style.texture && !style.texture->getStorage().bind(style.filter)) continue;
        const Shader& shader = Shader::get(shaderFor(style));
        if (&shader != std::exchange(current, &shader)) shader.use(viewport.size);
        if (style.stencil.written) shader.set("u_threshold", style.stencil.alphaThreshold);
        setEnabled(GL_BLEND, style.isBlended);
        setEnabled(GL_SCISSOR_TEST, style.clip != Rect{{}, viewport.size});
        setBox(glScissor, viewport.origin + style.clip.origin, style.clip.size);
        applyStencil(style.stencil);
        Shader::drawTriangles(std::span(vertices_).subspan(first, count));
    }

    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    applyStencil({});
}
