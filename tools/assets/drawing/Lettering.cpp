/*
 * Converts a line of text to SVG path data by letting cairo trace the glyphs at a large size, then
 * scaling the points down to the size asked for.
 */
#include "assets/drawing/Lettering.h"

#include <fmt/format.h>

#include "assets/drawing/Raster.h"

namespace assets {
namespace {

// Glyphs are taken at one large size, which hinting does not bend, and scaled from there.
constexpr double kTracingSize = 256;
// As a share of the font size. Half of it lowers the baseline, which centres capitals vertically.
constexpr double kCapitalHeight = 0.68;

}  // namespace

Lettering letter(const std::string& line, double size) {
    static const Raster scratch(1, 1);
    static const Pen pen = scratch.pen();
    cairo_select_font_face(pen.get(), kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(pen.get(), kTracingSize);
    cairo_text_extents_t ink;
    cairo_text_extents(pen.get(), line.c_str(), &ink);
    // The pen is shared between calls, and text is appended to its current path, so the last line
    // must be cleared.
    cairo_new_path(pen.get());
    // Centres the visible ink, not the advance width, by undoing the left bearing.
    cairo_move_to(pen.get(), -ink.x_bearing - ink.width / 2, kTracingSize * kCapitalHeight / 2);
    cairo_text_path(pen.get(), line.c_str());
    const std::unique_ptr<cairo_path_t, Releases<cairo_path_destroy>> path(cairo_copy_path(pen.get()));

    const double scale = size / kTracingSize;
    Lettering result{.width = ink.width * scale};
    // The length of an element counts its header as well as its points.
    for (int index = 0; index < path->num_data; index += path->data[index].header.length) {
        const cairo_path_data_t* element = &path->data[index];
        // The letters follow the order of cairo's element types: move, line, curve, close.
        result.path += "MLCZ"[element->header.type];
        for (int point = 1; point < element->header.length; ++point)
            result.path +=
                fmt::format("{:.2f} {:.2f} ", element[point].point.x * scale, element[point].point.y * scale);
    }
    return result;
}

}  // namespace assets
