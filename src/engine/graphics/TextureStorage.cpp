#include "engine/graphics/TextureStorage.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <unordered_set>
#include <utility>

namespace {

constexpr std::size_t kBudgetBytes = 96 << 20;
// What was drawn this recently stays even over the budget, or an animation would reload its frames in turn.
constexpr int kRestFrames = 180;
constexpr float kBackgroundPixels = 400 * 400;
constexpr int kShortestRun = 64;

struct Residents {
    std::unordered_set<Texture::Storage*> all;
    std::size_t bytes = 0;
    std::int64_t frame = 0;
};

Residents& residents() {
    static auto* instance = new Residents;
    return *instance;
}

}  // namespace

Texture::Storage::Pixels Texture::Storage::produce(const Source& source) {
    Pixels pixels{source()};
    Image& image = pixels.premultiplied;
    const int width = image.getWidth();
    pixels.opaqueRuns.resize(image.getHeight());
    for (int y = 0; y < image.getHeight(); ++y) {
        std::uint8_t* row = image.row(y);
        int begin = 0;
        for (int x = 0; x <= width; ++x) {
            if (x < width && row[x * Image::kBytesPerPixel + 3] == 255) continue;
            if (x - begin >= kShortestRun) pixels.opaqueRuns[y].push_back({begin, x});
            begin = x + 1;
        }
        // SDL offers this for one format only, but all that matters is that alpha is the last byte.
        const int pitch = width * Image::kBytesPerPixel;
        SDL_PremultiplyAlpha(width, 1, SDL_PIXELFORMAT_ARGB8888, row, pitch, SDL_PIXELFORMAT_ARGB8888, row, pitch);
    }
    return pixels;
}

void Texture::Storage::prepare() {
    if (handle_ || hasFailed_ || decoding_.valid() || size_.width * size_.height < kBackgroundPixels) return;
    decoding_ = std::async(std::launch::async, produce, source_);
}

void Texture::Storage::upload() {
    Pixels pixels = decoding_.valid() ? decoding_.get() : produce(source_);
    Image& image = pixels.premultiplied;
    hasFailed_ = image.isEmpty();
    if (hasFailed_) return;

    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    if (image.getWidth() > limit || image.getHeight() > limit)
        image = image.resized(std::min(image.getWidth(), limit), std::min(image.getHeight(), limit));
    if (image.getSize() == size_) opaqueRuns_ = std::move(pixels.opaqueRuns);

    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.getWidth(), image.getHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.row(0));
    filter_ = TextureFilter::Linear;
    residents().all.insert(this);
    residents().bytes += getBytes();
}

bool Texture::Storage::bind(TextureFilter filter) {
    if (!handle_ && !hasFailed_) upload();
    if (!handle_) return false;
    lastFrame_ = residents().frame;
    glBindTexture(GL_TEXTURE_2D, handle_);

    static const bool canMipmap = SDL_GL_ExtensionSupported("GL_OES_texture_npot");
    if (filter == TextureFilter::Mipmap && !canMipmap) filter = TextureFilter::Linear;
    if (filter == std::exchange(filter_, filter)) return true;
    if (filter == TextureFilter::Mipmap && !std::exchange(hasMipmaps_, true)) glGenerateMipmap(GL_TEXTURE_2D);
    const GLint plain = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, plain);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    filter == TextureFilter::Mipmap ? GL_LINEAR_MIPMAP_NEAREST : plain);
    return true;
}

bool Texture::Storage::isOpaque(const Rect& pixelBox) const {
    const auto rows = static_cast<float>(opaqueRuns_.size());
    if (rows == 0 || pixelBox.minY() < 0 || pixelBox.maxY() > rows) return false;
    const auto covers = [&](Run run) { return run.begin <= pixelBox.minX() && pixelBox.maxX() <= run.end; };
    for (auto y = static_cast<int>(pixelBox.minY()); y < pixelBox.maxY(); ++y)
        if (std::ranges::none_of(opaqueRuns_[y], covers)) return false;
    return true;
}

std::size_t Texture::Storage::getBytes() const {
    return static_cast<std::size_t>(size_.width * size_.height) * Image::kBytesPerPixel;
}

void Texture::Storage::unload() {
    if (!handle_) return;
    glDeleteTextures(1, &handle_);
    handle_ = 0;
    hasMipmaps_ = false;
    residents().all.erase(this);
    residents().bytes -= getBytes();
}

void Texture::Storage::trim() {
    auto& [all, bytes, frame] = residents();
    ++frame;
    while (bytes > kBudgetBytes) {
        Storage* oldest = std::ranges::min(all, {}, &Storage::lastFrame_);
        if (frame - oldest->lastFrame_ < kRestFrames) break;
        oldest->unload();
    }
}

void Texture::Storage::unloadAll() {
    while (!residents().all.empty()) (*residents().all.begin())->unload();
}
