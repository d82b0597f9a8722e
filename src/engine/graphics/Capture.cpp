/*
 * Draws nodes, scenes and blurs into offscreen framebuffers and, except for `drawFrame`, gives the
 * result as an image. `capture` is the common path: it makes sure of a context, binds a
 * RenderTarget, lets a Renderer draw into it and reads the pixels before the target goes.
 * `applyBlur` runs a shader over an image instead, while `blurDrawn` leaves the work to Image.
 * Only the target of `drawFrame` outlives its call, and it has to be released before the context
 * closes.
 */
#include "engine/graphics/Capture.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <memory>

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/graphics/GlContext.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/TextureStorage.h"

namespace {

constexpr std::string_view kBlurShader = "shaders/example_Blur.fsh";
// Any smaller, and every sheet on screen would need its mipmaps first.
constexpr float kBlurSourceScale = 0.5f;
constexpr float kBlurResultScale = 0.25f;

// Takes the drawing in place of the window for as long as it lives.
class RenderTarget {
public:
    // Leaves its framebuffer bound, so the drawing that follows lands in it. The stencil buffer is
    // there for masks, which DrawList writes as stencil bits.
    explicit RenderTarget(Size size) : width_(std::lround(size.width)), height_(std::lround(size.height)) {
        glGenTextures(1, &color_);
        glBindTexture(GL_TEXTURE_2D, color_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenRenderbuffers(1, &stencil_);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width_, height_);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
        glViewport(0, 0, width_, height_);
    }
    // Again, after another target has been drawn into.
    void bind() const {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glViewport(0, 0, width_, height_);
    }
    // Deleting the bound framebuffer makes GL bind the default one again; the viewport stays as it
    // was set.
    ~RenderTarget() {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &stencil_);
        glDeleteTextures(1, &color_);
    }
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    Size getSize() const { return {width_, height_}; }

    Image read() const {
        // This check and the reading both act on the framebuffer bound at the moment, so no other
        // target may have been bound since. A size that rounds to zero fails here.
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::error("cannot capture {} x {} pixels", width_, height_);
            return {};
        }
        Image image(width_, height_);
        // GL delivers the bottom row first. Pixels of 4 bytes fit the default row alignment of 4,
        // so the rows come without padding.
        glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.row(0));
        image.flipVertically();
        return image;
    }

private:
    GLsizei width_;
    GLsizei height_;
    GLuint color_ = 0;
    GLuint stencil_ = 0;
    GLuint framebuffer_ = 0;
};

Image capture(Rect area, float scale, const std::function<void(Renderer&)>& draw) {
    if (!GlContext::ensure()) return {};
    const RenderTarget target(area.size * scale);
    Renderer renderer(area, {{}, target.getSize()});
    draw(renderer);
    renderer.finish();
    return target.read();
}

// The shader's blur on the drawing context. `resolution` is the image's size in the unit of the radius.
Image applyBlur(Image image, Capture::Blur blur, Size resolution, Size resultSize) {
    if (!Files::exists(kBlurShader)) {
        Log::missingAsset("shader", kBlurShader);
        return {};
    }
    if (image.isEmpty() || !GlContext::ensure()) return {};
    const Shader shader(kBlurShader, Files::read(kBlurShader));
    const RenderTarget target(resultSize);
    // The loader moves the image out, so it can deliver the pixels only once. The source is bound
    // after the target is made, whose constructor leaves its own texture bound.
    Texture::Storage source(image.getSize(), [&image] { return std::move(image); });
    if (!shader.isValid() || !source.bind(TextureFilter::Linear)) return {};

    const Size size = target.getSize();
    shader.use(size);
    shader.set("resolution", resolution);
    shader.set("blurRadius", blur.radius);
    shader.set("sampleNum", static_cast<float>(blur.samples));
    // One triangle twice the target's size covers it without a seam. At the target's far corner,
    // half way along the long side, the texture coordinates are (1, 0), so the visible part spans
    // exactly 0 to 1, with v falling as y rises.
    const Vertex coveringTriangle[] = {
        {{0, 0}, {0, 1}}, {{2 * size.width, 0}, {2, 1}}, {{0, 2 * size.height}, {0, -1}}};
    Shader::drawTriangles(coveringTriangle);
    return target.read();
}

// As a window's surface does, the one that frames are drawn into lasts from frame to frame.
std::unique_ptr<RenderTarget>& frameTarget() {
    // The pointer is never deleted, so no GL call is made at exit, when the context may be gone;
    // `releaseFrameTarget` frees the target itself.
    static auto* target = new std::unique_ptr<RenderTarget>;
    return *target;
}

}  // namespace

Image Capture::node(const Node& node, float scale, Rect area) {
    const Transform parentToWorld = node.getParent() ? node.getParent()->getNodeToWorld() : Transform{};
    return capture(area, scale, [&](Renderer& renderer) { node.visit(renderer, parentToWorld); });
}

Image Capture::screen(float scale, Rect area) {
    return capture(area, scale, [](Renderer& renderer) { Director::getInstance()->draw(renderer); });
}

bool Capture::drawFrame(const std::function<void(Renderer&)>& draw) {
    if (!GlContext::ensure()) return false;
    auto& target = frameTarget();
    if (target)
        target->bind();
    else
        target = std::make_unique<RenderTarget>(kWinSize);
    Renderer renderer({{}, kWinSize}, {{}, target->getSize()});
    renderer.leaveOutWhatIsComing();
    draw(renderer);
    renderer.finish();
    glFinish();
    return true;
}

void Capture::releaseFrameTarget() {
    frameTarget().reset();
}

Image Capture::blurredNode(const Node& source, Blur blur) {
    return blurDrawn(drawForBlur(source), blur);
}

Image Capture::drawForBlur(const Node& source) {
    return node(source, kBlurSourceScale);
}

Image Capture::blurDrawn(const Image& drawn, Blur blur) {
    const Size size = blurredSize();
    // The radius is in design units and the drawing has half a pixel for each, so 40 becomes 20
    // pixels.
    return drawn.blurred(static_cast<int>(size.width), static_cast<int>(size.height), blur.radius * kBlurSourceScale,
                         blur.samples);
}

Size Capture::blurredSize() {
    const Size size = kWinSize * kBlurResultScale;
    // Rounded here because `blurDrawn` cuts the size down to int: 250.75 has to become 251, not
    // 250.
    return {std::round(size.width), std::round(size.height)};
}

Image Capture::blurred(const Image& image, Blur blur) {
    return applyBlur(image, blur, image.getSize(), image.getSize());
}
