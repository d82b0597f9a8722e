// A picture that can be drawn. It knows its size at once, but gets its pixels only when it is first drawn.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>

#include "engine/base/RefCounted.h"
#include "engine/graphics/Image.h"

class Texture : public RefCounted {
public:
    // Runs on any thread, and again whenever the texture is drawn after a long rest.
    using Source = std::function<Image()>;

    // Files come from TextureCache.
    static Texture* create(Image image, std::string name = {});
    // `texelScale` is the source's texels to a pixel of `pixels`: under 1 for a reduced copy of a picture, which
    // counts in the picture's own pixels.
    static Texture* create(Size pixels, Source source, std::string name = {}, float texelScale = 1);
    // A picture that another thread is making. A frame of the window leaves it out until it has come, where a picture
    // of the screen waits for it. Empty should the maker give up.
    static Texture* create(Size pixels, std::shared_future<Image> coming);

    // In pixels.
    Size getSize() const { return size_; }
    Rect getBox() const { return {{}, size_}; }
    const std::string& getName() const { return name_; }
    float getTexelScale() const { return texelScale_; }
    // False while a picture that is being made has not come.
    bool hasCome() const;
    // New pixels, such as the next frame of a video.
    void update(Image image);
    // Starts decoding in the background, for a large picture that is shown soon. Does nothing where nothing is drawn.
    void decodeAhead() const;

    // What the renderer keeps for the texture; see TextureStorage.
    class Storage;
    Storage& getStorage() const { return *storage_; }

private:
    Texture(Size pixels, Source source, std::string name, float texelScale);
    ~Texture() override;

    Size size_;
    std::string name_;
    float texelScale_;
    std::shared_future<Image> coming_;
    std::unique_ptr<Storage> storage_;
};
