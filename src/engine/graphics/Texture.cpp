/*
 * Makes textures from finished images, from functions that produce them, or from futures. Each
 * ends up as a Source inside a Storage, which does the decoding and uploading.
 */
#include "engine/graphics/Texture.h"

#include <chrono>

#include "engine/graphics/GlContext.h"
#include "engine/graphics/TextureStorage.h"

namespace {

// The source may run more than once, so each call returns a copy and keeps the original. The
// shared pointer lets copies of the function share one image.
Texture::Source keep(Image image) {
    return [kept = std::make_shared<const Image>(std::move(image))] { return *kept; };
}

}  // namespace

Texture* Texture::create(Image image, std::string name) {
    const Size size = image.getSize();
    return create(size, keep(std::move(image)), std::move(name));
}

Texture* Texture::create(Size pixels, Source source, std::string name, float texelScale) {
    return new Texture(pixels, std::move(source), std::move(name), texelScale);
}

Texture* Texture::create(Size pixels, std::shared_future<Image> coming) {
    // The lambda holds its own copy of the future, as the other is moved into `coming_` below.
    // Running it blocks until the picture is ready; a broken promise gives an empty image.
    auto* texture = create(pixels, [coming]() -> Image {
        try {
            return coming.get();
        } catch (const std::future_error&) {
            return {};
        }
    });
    texture->coming_ = std::move(coming);
    return texture;
}

bool Texture::hasCome() const {
    return !coming_.valid() || coming_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Texture::Texture(Size pixels, Source source, std::string name, float texelScale)
    : size_(pixels),
      name_(std::move(name)),
      texelScale_(texelScale),
      storage_(std::make_unique<Storage>(pixels, std::move(source))) {}

Texture::~Texture() = default;

void Texture::update(Image image) {
    size_ = image.getSize();
    texelScale_ = 1;
    storage_ = std::make_unique<Storage>(size_, keep(std::move(image)));
}

void Texture::decodeAhead() const {
    if (GlContext::hasContext()) storage_->prepare();
}
