#include "assets/drawing/Raster.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>

#include "assets/Mistake.h"

namespace assets {
namespace {

void withDocument(const Picture& picture, const auto& work) {
    const std::string svg = picture.svg();
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, Releases<g_object_unref>> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    const RsvgRectangle viewport{0, 0, static_cast<double>(picture.pixelWidth()),
                                 static_cast<double>(picture.pixelHeight())};
    if (handle) work(handle.get(), &viewport, &error);
    if (const std::unique_ptr<GError, Releases<g_error_free>> failure{error})
        throw Mistake(picture.origin, picture.name + ": " + failure->message);
}

}  // namespace

Ink measureInk(const Picture& picture) {
    RsvgRectangle bounds{};
    withDocument(picture, [&](RsvgHandle* handle, const RsvgRectangle* viewport, GError** error) {
        rsvg_handle_get_geometry_for_layer(handle, nullptr, viewport, &bounds, nullptr, error);
    });
    if (bounds.width <= 0 || bounds.height <= 0) return {};

    // Those bounds are generous with turned shapes and straight lines, so the pixels within them decide.
    const double left = std::floor(bounds.x - picture.size.width / 2);
    const double top = std::floor(bounds.y - picture.size.height / 2);
    Picture within = picture;
    within.size = {std::ceil(bounds.width) + 1, std::ceil(bounds.height) + 1};
    within.body = fmt::format(R"svg(<g transform="translate({:g} {:g})">{}</g>)svg", -left - within.size.width / 2,
                              -top - within.size.height / 2, picture.body);
    const auto ink = Raster(within).ink();
    return {left + ink.x + ink.width / 2.0, -(top + ink.y + ink.height / 2.0), {1.0 * ink.width, 1.0 * ink.height}};
}

Raster::Raster(int width, int height) : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Raster::Raster(const Picture& picture) : Raster(picture.pixelWidth(), picture.pixelHeight()) {
    withDocument(picture, [&](RsvgHandle* handle, const RsvgRectangle* viewport, GError** error) {
        rsvg_handle_render_document(handle, pen().get(), viewport, error);
    });
}

cairo_rectangle_int_t Raster::ink() const {
    cairo_surface_flush(surface_.get());
    const unsigned char* pixels = cairo_image_surface_get_data(surface_.get());
    const int stride = cairo_image_surface_get_stride(surface_.get());
    const int columns = width(), rows = height();
    int left = columns, top = rows, right = 0, bottom = 0;
    for (int y = 0; y < rows; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(pixels + y * stride);
        for (int x = 0; x < columns; ++x) {
            if (row[x] == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

void Raster::paste(const Raster& source, int x, int y, int bleed) {
    const Pen target = pen();
    cairo_set_source_surface(target.get(), source.surface_.get(), x, y);
    cairo_pattern_set_extend(cairo_get_source(target.get()), CAIRO_EXTEND_PAD);
    cairo_rectangle(target.get(), x - bleed, y - bleed, source.width() + 2 * bleed, source.height() + 2 * bleed);
    cairo_fill(target.get());
}

void Raster::writePng(const Path& file) const {
    if (const auto status = cairo_surface_write_to_png(surface_.get(), file.c_str()))
        throw Mistake(file, cairo_status_to_string(status));
}

}  // namespace assets
