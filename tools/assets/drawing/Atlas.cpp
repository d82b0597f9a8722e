/*
 * Packs pictures into one texture and draws it. The constructor does all the planning: it merges
 * pictures with identical SVG, sorts the rest by height, tries a range of widths and keeps the one
 * with the least area. The places and the size it leaves behind are what the PNG is later pasted
 * together from.
 */
#include "assets/drawing/Atlas.h"

#include <algorithm>
#include <climits>
#include <map>
#include <optional>

#include "assets/Builder.h"
#include "assets/Mistake.h"
#include "assets/drawing/Raster.h"

namespace assets {
namespace {

// The error message in the constructor spells this number out, so change both together.
constexpr int kLongestSide = 4096;
// Pixels kept free between pictures and along the edges of the texture.
constexpr int kGap = 2;
constexpr int kWidthStep = 32;

}  // namespace

Atlas::Atlas(std::vector<Picture> pictures, const std::string& origin)
    : pictures_(std::move(pictures)), places_(pictures_.size()) {
    std::map<std::string, size_t> firstByLook;
    std::vector<size_t> twins;
    // The widest picture with a gap on both sides fits into this width, so packing finds a spot
    // for each picture at any width tried. Without pictures the texture is 4 x 4.
    int narrowest = 2 * kGap;
    for (size_t index = 0; index < pictures_.size(); ++index) {
        // emplace keeps an existing entry, so a repeated look yields the index of its first
        // picture. Looks A, B, A give twins 0, 1, 0, and only 0 and 1 are packed.
        twins.push_back(firstByLook.emplace(pictures_[index].svg(), index).first->second);
        if (twins.back() == index) distinct_.push_back(index);
        narrowest = std::max(narrowest, pictures_[index].pixelWidth() + 2 * kGap);
    }
    std::ranges::stable_sort(distinct_, std::greater{}, [&](size_t index) { return pictures_[index].pixelHeight(); });

    long leastArea = LONG_MAX;
    for (int width = narrowest; width <= kLongestSide; width += kWidthStep) {
        const long height = packInto(width);
        // On equal areas the narrower width, tried first, is kept.
        if (height > kLongestSide || width * height >= leastArea) continue;
        leastArea = width * height;
        width_ = width;
    }
    if (width_ == 0) throw Mistake(origin, "the pictures do not fit into 4096 x 4096; lower the density of big ones");
    // The places still belong to the last width tried, so the chosen one is packed again.
    height_ = packInto(width_);
    for (size_t index = 0; index < twins.size(); ++index) places_[index] = places_[twins[index]];
}

// Each picture drops to the highest spot on the skyline of those before it.
int Atlas::packInto(int width) {
    std::map<int, int> skyline{{kGap, kGap}};  // from this x on, the first free y
    int height = 2 * kGap;
    for (const size_t index : distinct_) {
        const int span = pictures_[index].pixelWidth() + kGap;
        Place best{0, INT_MAX};
        for (auto start = skyline.begin(); start != skyline.end() && start->first + span <= width; ++start) {
            int y = 0;
            for (auto step = start; step != skyline.end() && step->first < start->first + span; ++step)
                y = std::max(y, step->second);
            // The strict comparison prefers the leftmost of equally high spots.
            if (y < best.y) best = {start->first, y};
        }
        places_[index] = best;

        const int end = best.x + span;
        // The level right of the picture must be read before the erasure removes the step that
        // holds it. A first picture of 10 x 20 lands at 2, 2 and ends at 14: the skyline becomes
        // 24 from x 2 and 2 again from x 14.
        const int beyond = std::prev(skyline.upper_bound(end))->second;
        skyline.erase(skyline.find(best.x), skyline.upper_bound(end));
        skyline[end] = beyond;
        skyline[best.x] = best.y + pictures_[index].pixelHeight() + kGap;
        height = std::max(height, skyline[best.x]);
    }
    return height;
}

void Atlas::writePng(const Path& file) const {
    std::vector<std::optional<Raster>> rendered(distinct_.size());
    // Each call fills just its own element, so the threads need no lock; pasting into the shared
    // texture follows one by one.
    inParallel(distinct_.size(), [&](size_t index) { rendered[index].emplace(pictures_[distinct_[index]]); });
    Raster texture(width_, height_);
    for (size_t index = 0; index < distinct_.size(); ++index) {
        const Place at = places_[distinct_[index]];
        texture.paste(*rendered[index], at.x, at.y, kGap / 2);
    }
    texture.writePng(file);
}

}  // namespace assets
