/*
 * Lays out matching pictures and skeleton poses as labelled tiles on one canvas and writes it as a
 * PNG. The tiles are collected first, then arrange gives each its density and place. Only then are
 * they rendered, in parallel, because the density decides their pixel size. Labels, backgrounds
 * and pictures are put on the canvas at the end, one after another.
 */
#include "assets/ContactSheet.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <algorithm>

#include "assets/Builder.h"
#include "assets/drawing/Lettering.h"
#include "assets/drawing/Raster.h"

namespace assets {
namespace {

constexpr int kWidth = 1800;
constexpr int kMargin = 10;
constexpr int kLabelSize = 14;
// Room for the label above each picture; the text's baseline lies kLabelSize below the top of the
// tile.
constexpr int kLabelHeight = 22;
constexpr int kPosesPerAnimation = 8;

struct Tile {
    Picture picture;
    std::string label;
    bool startsRow = false;
    int x = 0, y = 0;
};

bool matches(const std::vector<std::string>& patterns, const std::string& name, const std::string& origin,
             const std::string& sheet) {
    // An origin begins with the recipe's path, up to the first colon.
    const Path file = split(origin, ":")[0];
    const std::string names[] = {name, Path(name).filename(), sheet, file, file.filename()};
    return std::ranges::any_of(patterns, [&](const std::string& pattern) {
        return std::ranges::any_of(names, [&](auto& other) { return fnmatch(pattern.c_str(), other.c_str(), 0) == 0; });
    });
}

void addMotion(const Skeleton& skeleton, std::vector<Tile>& tiles) {
    for (const auto& animation : skeleton.animations()) {
        for (int step = 0; step < kPosesPerAnimation; ++step) {
            // The end is left out: an animation of 2 seconds is shown at 0, 0.25 and so on up to
            // 1.75.
            const double time = animation.duration * step / kPosesPerAnimation;
            const std::string title = Path(skeleton.name()).filename().string() + " " + animation.name;
            tiles.push_back(
                {skeleton.pose(animation, time), step == 0 ? title : fmt::format("{:.2f}", time), step == 0});
        }
    }
}

// Returns the height that the rows take.
int arrange(std::vector<Tile>& tiles, int cell) {
    int x = kMargin, y = kMargin, bottom = kMargin;
    for (Tile& tile : tiles) {
        Picture& picture = tile.picture;
        // Only ever shrinks: with a cell of 200, a picture of 400 by 100 gets density 0.5, and one
        // of 50 by 50 keeps 1.
        picture.density = std::min(1.0, cell / std::max(picture.size.width, picture.size.height));
        const int width = std::max(picture.pixelWidth(), static_cast<int>(letter(tile.label, kLabelSize).width) + 4);
        // A first tile that starts a row leaves no gap, as bottom still equals the margin. A tile
        // wider than the canvas gets a row of its own and is cut off.
        if (tile.startsRow || x + width > kWidth) {
            x = kMargin;
            y = bottom;
        }
        tile.x = x;
        tile.y = y;
        x += width + kMargin;
        // Follows the tallest tile so far, so the next row clears all of this one. Without tiles
        // the result is the margin, which still gives the canvas a height.
        bottom = std::max(bottom, y + kLabelHeight + picture.pixelHeight() + kMargin);
    }
    return bottom;
}

}  // namespace

int writeContactSheet(const Art& art, const std::vector<std::string>& patterns, int cell, bool showsMotion,
                      const Path& file) {
    std::vector<Tile> tiles;
    for (const auto& [sheet, picture] : art.pictures())
        if (!showsMotion && matches(patterns, picture.name, picture.origin, sheet))
            tiles.push_back({picture, Path(picture.name).stem()});
    for (const Skeleton& skeleton : art.skeletons()) {
        if (!matches(patterns, skeleton.name(), skeleton.origin(), "")) continue;
        if (showsMotion)
            addMotion(skeleton, tiles);
        else
            tiles.push_back({skeleton.pose(), Path(skeleton.name()).filename().string() + "*"});
    }

    Raster canvas(kWidth, arrange(tiles, cell));
    std::vector<std::optional<Raster>> rendered(tiles.size());
    // Each call fills only its own element, so the threads need no lock.
    inParallel(tiles.size(), [&](size_t index) { rendered[index].emplace(tiles[index].picture); });

    const Pen pen = canvas.pen();
    cairo_set_source_rgb(pen.get(), 0.45, 0.56, 0.62);
    cairo_paint(pen.get());
    cairo_select_font_face(pen.get(), kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(pen.get(), kLabelSize);
    for (size_t index = 0; index < tiles.size(); ++index) {
        const Tile& tile = tiles[index];
        cairo_set_source_rgb(pen.get(), 1, 1, 1);
        cairo_move_to(pen.get(), tile.x, tile.y + kLabelSize);
        cairo_show_text(pen.get(), tile.label.c_str());
        // The darker box shows how far a picture reaches where it is transparent.
        cairo_set_source_rgb(pen.get(), 0.49, 0.6, 0.66);
        cairo_rectangle(pen.get(), tile.x, tile.y + kLabelHeight, rendered[index]->width(), rendered[index]->height());
        cairo_fill(pen.get());
        canvas.paste(*rendered[index], tile.x, tile.y + kLabelHeight);
    }
    canvas.writePng(file);
    // Counts tiles, so with `showsMotion` each animation adds kPosesPerAnimation.
    return static_cast<int>(tiles.size());
}

}  // namespace assets
