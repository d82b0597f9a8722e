// A texture's pixels on their way to the GPU, and there. Only the renderer needs this.
#pragma once

#include <cstdint>
#include <future>
#include <vector>

#include "engine/graphics/Texture.h"

enum class TextureFilter { Nearest, Linear, Mipmap };

class Texture::Storage {
public:
    Storage(Size size, Source source) : size_(size), source_(std::move(source)) {}
    ~Storage() { unload(); }

    // Large pictures start decoding in the background, so that those of one frame decode side by side.
    void prepare();
    // Uploads if need be. False when there is nothing to draw.
    bool bind(TextureFilter filter);
    // False when in doubt.
    bool isOpaque(const Rect& pixelBox) const;

    // After a frame: while too much is on the GPU, unloads what has not been drawn for longest.
    static void trim();
    static void unloadAll();

private:
    struct Run {
        int begin;
        int end;
    };
    using OpaqueRuns = std::vector<std::vector<Run>>;  // For each row.
    struct Pixels {
        Image premultiplied;
        OpaqueRuns opaqueRuns;
    };

    static Pixels produce(const Source& source);
    void upload();
    void unload();
    std::size_t getBytes() const;

    Size size_;
    Source source_;
    std::future<Pixels> decoding_;
    OpaqueRuns opaqueRuns_;
    unsigned handle_ = 0;
    TextureFilter filter_ = TextureFilter::Linear;
    bool hasMipmaps_ = false;
    bool hasFailed_ = false;
    std::int64_t lastFrame_ = 0;
};
