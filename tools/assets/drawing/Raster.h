// Pixels: a rendered picture, or a sheet that pictures are pasted on.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "assets/FileIo.h"
#include "assets/drawing/Picture.h"

namespace assets {

template <auto release>
struct Releases {
    void operator()(auto* handle) const { release(handle); }
};

using Pen = std::unique_ptr<cairo_t, Releases<cairo_destroy>>;

// The upright box around what a picture of density 1 draws. Its centre counts from the picture's, with y running up.
struct Ink {
    double x = 0, y = 0;
    Box size;
};
Ink measureInk(const Picture& picture);

// A PNG of rows of RGBA with straight alpha, without its alpha where every pixel is opaque.
void writePng(const Path& file, int columns, int rows, const std::vector<uint8_t>& pixels);

class Raster {
public:
    // Another whenever writePng writes the same pixels otherwise, so that the package makes its pictures again.
    static constexpr std::string_view kPngVersion = "png without row filters";

    Raster(int width, int height);
    explicit Raster(const Picture& picture);

    int width() const { return cairo_image_surface_get_width(surface_.get()); }
    int height() const { return cairo_image_surface_get_height(surface_.get()); }
    Pen pen() const { return Pen(cairo_create(surface_.get())); }

    // The smallest rectangle that holds every pixel which is not clear.
    cairo_rectangle_int_t ink() const;

    // `bleed` repeats the source's edge pixels outwards, so that filtering does not fade its rim.
    void paste(const Raster& source, int x, int y, int bleed = 0);
    void writePng(const Path& file) const;
    // Rows of RGBA with straight alpha, as writePng writes them and the app reads them.
    std::vector<uint8_t> straightPixels() const;

private:
    std::unique_ptr<cairo_surface_t, Releases<cairo_surface_destroy>> surface_;
};

}  // namespace assets
