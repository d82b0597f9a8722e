// A texture's pixels on their way to the GPU, and there. Only the renderer needs this.
#pragma once

#include <cstdint>
#include <future>
#include <optional>
#include <unordered_map>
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
    // Uploads at once where that costs what the first `bind` would: a small picture, or one whose decoding has come,
    // or is `waited` for. Then the frame that first draws it knows its rows, and leaves out what it hides or what of
    // it is clear, as the frames after it do.
    void load(bool isDrawnSmall, bool isWaited);
    // Uploads if need be. False when there is nothing to draw. A picture that is uploaded already when it is first
    // drawn small gets its mipmaps in the background, and is filtered plainly until they are there. Should it no longer
    // be drawn small by then, they are dropped.
    bool bind(TextureFilter filter);
    // False when in doubt.
    bool isOpaque(const Rect& pixelBox) const;
    // Rows of texels, from `begin` to `end`. In a band that is not opaque across, plain filtering may still draw a
    // box of it opaque, such as the middle of a card whose edges are soft: `opaqueBox`, in texels, empty if none.
    struct Band {
        float begin;
        float end;
        bool isOpaque;
        Rect opaqueBox{};
    };
    // The rows of the box in bands that plain filtering draws opaque across the box, or not, leaving out those where
    // nothing would show. One band that is not opaque when in doubt.
    const std::vector<Band>& bandsOf(const Rect& pixelBox) const;
    // The part of the box outside which plain filtering would draw nothing, in whole texels: an empty box when nothing
    // would show, and the whole box when in doubt.
    Rect inkBoxOf(const Rect& pixelBox) const;

    // After a frame: while too much is on the GPU, unloads what has not been drawn for longest.
    static void trim();
    static void unloadAll();

private:
    struct Run {
        int begin;
        int end;
    };
    using Runs = std::vector<std::vector<Run>>;  // For each row.
    struct Pixels {
        std::vector<Image> levels;  // Premultiplied: the picture, then its mipmaps when there are any.
        Runs opaqueRuns;
        Runs inkRuns;            // Of the pixels that show, with short gaps between them left in.
        std::size_t digest = 0;  // Of the picture.
    };
    enum class RowKind { Clear, Opaque, Mixed };
    RowKind kindOf(int row, Run texels) const;
    // From the first texel of the row within `texels` that shows to its last, if any does.
    std::optional<Run> inkOf(int row, Run texels) const;
    // Whether the rows of the box are known.
    bool holdsRows(const Rect& pixelBox) const;
    std::vector<Band> findBands(const Rect& pixelBox) const;
    // A box about the middle of the band from `top` to `bottom` that plain filtering draws opaque, empty if none.
    Rect findOpaqueBox(const Rect& pixelBox, int top, int bottom) const;
    Rect findInkBox(const Rect& pixelBox) const;

    static Pixels produce(const Source& source, bool withMipmaps);
    // Where the picture goes up without mipmaps, it holds on to it for a while, to make them from.
    void upload(Pixels pixels);
    void addLevels(Pixels pixels);
    std::optional<Image> readBack() const;
    // From the picture on the GPU, unless it is still held.
    void makeMipmaps();
    // Adds the mipmaps that have come, to the picture on the GPU.
    void takeMipmaps();
    // Lets the held picture go.
    void release();
    void unload();

    Size size_;
    Source source_;
    // The first decoding, or once uploaded, the one that adds the mipmaps.
    std::future<Pixels> decoding_;
    Runs opaqueRuns_;
    Runs inkRuns_;
    // The same pictures and pieces of sheets are drawn frame after frame.
    struct BoxHash {
        std::size_t operator()(const Rect& box) const;
    };
    mutable std::unordered_map<Rect, std::vector<Band>, BoxHash> bands_;
    mutable std::unordered_map<Rect, Rect, BoxHash> inkBoxes_;
    mutable std::vector<Band> whole_;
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
    // The frame in which the mipmaps on their way were asked for.
    std::int64_t mipmapsAsked_ = 0;
    std::optional<Image> held_;
    std::int64_t heldUntil_ = 0;
};
