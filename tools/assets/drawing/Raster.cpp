/*
 * Renders pictures with librsvg onto cairo surfaces, then measures, combines or saves the pixels.
 * Drawing goes through withDocument, which parses the SVG and turns a failure into a Mistake.
 * Surfaces hold colours already multiplied by alpha; straightPixels divides them out again, and
 * the PNG writer expects its result. Measuring takes two passes: librsvg's estimate picks an area,
 * and a render of that area gives the exact box.
 */
#include "assets/drawing/Raster.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <zlib.h>

#include <algorithm>

#include "assets/Mistake.h"

namespace assets {
namespace {

// Hands the parsed document to `work`, with a viewport of the picture's full pixel size. `work`
// has to report failure through the error pointer, since its result is not looked at.
void withDocument(const Picture& picture, const auto& work) {
    const std::string svg = picture.svg();
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, Releases<g_object_unref>> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    const RsvgRectangle viewport{0, 0, static_cast<double>(picture.pixelWidth()),
                                 static_cast<double>(picture.pixelHeight())};
    if (handle) work(handle.get(), &viewport, &error);
    // Catches errors of both parsing and `work`, which is skipped when there is no handle. The
    // pointer frees the error even though the exception leaves from here.
    if (const std::unique_ptr<GError, Releases<g_error_free>> failure{error})
        throw Mistake(picture.origin, picture.name + ": " + failure->message);
}

}  // namespace

Ink measureInk(const Picture& picture) {
    RsvgRectangle bounds{};
    withDocument(picture, [&](RsvgHandle* handle, const RsvgRectangle* viewport, GError** error) {
        rsvg_handle_get_geometry_for_layer(handle, nullptr, viewport, &bounds, nullptr, error);
    });
    // A picture that draws nothing gets an empty box at its centre.
    if (bounds.width <= 0 || bounds.height <= 0) return {};

    // Those bounds are generous with turned shapes and straight lines, so the pixels within them decide.
    const double left = std::floor(bounds.x - picture.size.width / 2);
    const double top = std::floor(bounds.y - picture.size.height / 2);
    // A smaller picture that shows just this area, starting on a whole unit. Rounding the start
    // down can cost almost one unit at the far end, hence the + 1. With a picture 100 wide and
    // bounds from 10.6 to 15.8, left is -40 and the width 7, which covers -39.4 to -34.2.
    Picture within = picture;
    within.size = {std::ceil(bounds.width) + 1, std::ceil(bounds.height) + 1};
    within.body = fmt::format(R"svg(<g transform="translate({:g} {:g})">{}</g>)svg", -left - within.size.width / 2,
                              -top - within.size.height / 2, picture.body);
    const auto ink = Raster(within).ink();
    // Back from pixels in the small picture to units from the centre of the large one. The sign of
    // y changes because pixel rows run down.
    return {left + ink.x + ink.width / 2.0, -(top + ink.y + ink.height / 2.0), {1.0 * ink.width, 1.0 * ink.height}};
}

// A new cairo surface starts fully clear, and ink() relies on that.
Raster::Raster(int width, int height) : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

// The other constructor makes the surface first, so that there is something for the pen to draw
// on.
Raster::Raster(const Picture& picture) : Raster(picture.pixelWidth(), picture.pixelHeight()) {
    withDocument(picture, [&](RsvgHandle* handle, const RsvgRectangle* viewport, GError** error) {
        rsvg_handle_render_document(handle, pen().get(), viewport, error);
    });
}

cairo_rectangle_int_t Raster::ink() const {
    // Cairo may still hold back drawing, so it has to be flushed before the pixels are read
    // directly.
    cairo_surface_flush(surface_.get());
    const unsigned char* pixels = cairo_image_surface_get_data(surface_.get());
    const int stride = cairo_image_surface_get_stride(surface_.get());
    const int columns = width(), rows = height();
    int left = columns, top = rows, right = 0, bottom = 0;
    for (int y = 0; y < rows; ++y) {
        // The stride counts bytes and may be longer than the pixels of a row, so rows are found
        // through the byte pointer.
        const auto* row = reinterpret_cast<const uint32_t*>(pixels + y * stride);
        for (int x = 0; x < columns; ++x) {
            // With multiplied colours a clear pixel is zero in all channels, so one comparison is
            // enough. The faintest alpha counts as ink.
            if (row[x] == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    // Without ink the edges never moved, and the differences would be negative.
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

void Raster::paste(const Raster& source, int x, int y, int bleed) {
    const Pen target = pen();
    cairo_set_source_surface(target.get(), source.surface_.get(), x, y);
    // This has to follow the call that sets the source, which makes a new pattern. Without it
    // cairo reads clear pixels outside the source, and the bleed would stay empty. A source 10
    // wide at x = 5 with a bleed of 2 fills 3 to 17.
    cairo_pattern_set_extend(cairo_get_source(target.get()), CAIRO_EXTEND_PAD);
    cairo_rectangle(target.get(), x - bleed, y - bleed, source.width() + 2 * bleed, source.height() + 2 * bleed);
    cairo_fill(target.get());
}

std::vector<uint8_t> Raster::straightPixels() const {
    cairo_surface_flush(surface_.get());
    const unsigned char* pixels = cairo_image_surface_get_data(surface_.get());
    const int stride = cairo_image_surface_get_stride(surface_.get());
    const int columns = width(), rows = height();
    std::vector<uint8_t> straight;
    straight.reserve(static_cast<size_t>(rows) * columns * 4);
    for (int y = 0; y < rows; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(pixels + y * stride);
        for (int x = 0; x < columns; ++x) {
            const uint32_t pixel = row[x];
            const uint32_t alpha = pixel >> 24;
            for (const int shift : {16, 8, 0}) {
                const uint32_t channel = (pixel >> shift) & 0xFF;
                // Half of alpha is added to round to the nearest: 64 at alpha 128 gives (16320 +
                // 64) / 128 = 128. A clear pixel has no colour to recover, and dividing by its
                // alpha would fail.
                straight.push_back(static_cast<uint8_t>(alpha == 0 ? 0 : (channel * 255 + alpha / 2) / alpha));
            }
            straight.push_back(static_cast<uint8_t>(alpha));
        }
    }
    return straight;
}

void Raster::writePng(const Path& file) const {
    // The qualifier is needed because the member's name hides the free function.
    assets::writePng(file, width(), height(), straightPixels());
}

// The rows go without filters: flat art packs about as small without them, and the app decodes a picture several
// times faster. The pixels are those that cairo would write: straight alpha, and no alpha at all when none is needed.
void writePng(const Path& file, int columns, int rows, const std::vector<uint8_t>& pixels) {
    bool isOpaque = true;
    // One pixel that is not opaque settles the matter, so the loop stops there.
    for (size_t alpha = 3; alpha < pixels.size() && isOpaque; alpha += 4) isOpaque = pixels[alpha] == 0xFF;
    std::string lines;
    lines.reserve(static_cast<size_t>(rows) * (1 + columns * (isOpaque ? 3 : 4)));
    for (int y = 0; y < rows; ++y) {
        lines += '\0';  // No filter.
        const uint8_t* pixel = pixels.data() + static_cast<size_t>(y) * columns * 4;
        // The source advances by four bytes even when only three are copied, which drops the
        // alpha.
        for (int x = 0; x < columns; ++x, pixel += 4)
            lines.append(reinterpret_cast<const char*>(pixel), isOpaque ? 3 : 4);
    }

    // The buffer has room for the worst case. compress2 replaces packedSize with the real length,
    // and the rest is cut off below.
    uLongf packedSize = compressBound(lines.size());
    std::string packed(packedSize, '\0');
    if (columns <= 0 || rows <= 0 ||
        compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(lines.data()),
                  lines.size(), Z_BEST_COMPRESSION) != Z_OK)
        throw Mistake(file, "the picture cannot be packed");
    packed.resize(packedSize);

    std::string png = "\x89PNG\r\n\x1a\n";
    // The highest byte goes first: 300 becomes 0, 0, 1, 44.
    const auto addNumber = [](std::string& bytes, uint32_t number) {
        for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(number >> shift);
    };
    // The length counts the body alone, but the checksum covers the type as well.
    const auto addChunk = [&](std::string_view type, std::string_view body) {
        addNumber(png, static_cast<uint32_t>(body.size()));
        const std::string typed = std::string(type) + std::string(body);
        png += typed;
        addNumber(png, crc32(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size()));
    };
    std::string header;
    addNumber(header, columns);
    addNumber(header, rows);
    constexpr char kRgb = 2, kRgba = 6;
    header += {8, isOpaque ? kRgb : kRgba, 0, 0, 0};  // Bit depth, colour type, compression, filtering, interlace.
    addChunk("IHDR", header);
    addChunk("IDAT", packed);
    addChunk("IEND", "");
    writeFile(file, png);
}

}  // namespace assets
