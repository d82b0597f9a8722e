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
    ~Storage();

    // Large pictures start decoding in the background, so that those of one frame decode side by side. The smaller
    // copies for mipmapping are made there too when the picture is to be drawn small.
    void prepare(bool isDrawnSmall = false);
    // Uploads if need be. False when there is nothing to draw. A picture that is uploaded already when it is first
    // drawn small gets its mipmaps in the background, and is filtered plainly until they are there. Should it no longer
    // be drawn small by then, they are dropped.
    bool bind(TextureFilter filter);
    // False when in doubt.
    bool isOpaque(const Rect& pixelBox) const;
    // Rows of texels, from `begin` to `end`.
    struct Band {
        float begin;
        float end;
        bool isOpaque;
    };
    // The rows of the box in bands that plain filtering draws opaque across the box, or not, leaving out those where
    // nothing would show. One band that is not opaque when in doubt.
    std::vector<Band> bandsOf(const Rect& pixelBox) const;

    // After a frame: while too much is on the GPU, unloads what has not been drawn for longest.
    static void trim();
    static void unloadAll();

private:
    struct Run {
        int begin;
        int end;
    };
    using OpaqueRuns = std::vector<std::vector<Run>>;  // For each row.
    using InkSpans = std::vector<Run>;                 // For each row, from its first pixel that shows to its last.
    struct Pixels {
        std::vector<Image> levels;  // Premultiplied: the picture, then its mipmaps when there are any.
        OpaqueRuns opaqueRuns;
        InkSpans inkSpans;
        std::size_t digest = 0;  // Of the picture.
    };
    enum class RowKind { Clear, Opaque, Mixed };
    RowKind kindOf(int row, Run texels) const;

    static Pixels produce(const Source& source, bool withMipmaps);
    void upload(Pixels pixels);
    void addLevels(Pixels pixels);
    void makeMipmaps();
    void unload();

    Size size_;
    Source source_;
    // The first decoding, or once uploaded, the one that adds the mipmaps.
    std::future<Pixels> decoding_;
    OpaqueRuns opaqueRuns_;
    InkSpans inkSpans_;
    unsigned handle_ = 0;
    Size uploadedSize_;
    std::size_t uploadedDigest_ = 0;
    std::size_t bytes_ = 0;
    TextureFilter filter_ = TextureFilter::Linear;
    bool hasMipmaps_ = false;
    bool hasFailed_ = false;
    bool hasFailedMipmaps_ = false;
    std::int64_t lastFrame_ = 0;
    std::int64_t lastSmallFrame_ = 0;
};
