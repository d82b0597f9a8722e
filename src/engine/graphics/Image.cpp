#include "engine/graphics/Image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The source pixels that make up one pixel of a resized row or column.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

// A tent filter: it interpolates when enlarging, and averages when shrinking.
std::vector<Taps> tapsFor(int from, int to) {
    const float step = static_cast<float>(from) / to;
    const float reach = std::max(step, 1.0f);
    std::vector<Taps> all(to);
    for (int index = 0; index < to; ++index) {
        const float center = (index + 0.5f) * step - 0.5f;
        Taps& taps = all[index];
        taps.first = std::max(static_cast<int>(std::ceil(center - reach)), 0);
        const int last = std::min(static_cast<int>(center + reach), from - 1);
        float total = 0;
        for (int source = taps.first; source <= last; ++source)
            total += taps.weights.emplace_back(1 - std::abs(source - center) / reach);
        for (float& weight : taps.weights) weight /= total;
    }
    return all;
}

// `samples` points spread evenly over `radius` source pixels to either side of each target pixel's middle, weighted
// less towards the edge. Each point lies between two source pixels and takes from both, and the edges repeat: what a
// blurring shader would read.
std::vector<Taps> blurTapsFor(int from, int to, float radius, int samples) {
    const float step = static_cast<float>(from) / to;
    const auto clamped = [from](float source) { return std::clamp(static_cast<int>(source), 0, from - 1); };
    std::vector<Taps> all(to);
    for (int index = 0; index < to; ++index) {
        const float center = (index + 0.5f) * step - 0.5f;
        Taps& taps = all[index];
        taps.first = clamped(std::floor(center - radius));
        taps.weights.assign(clamped(std::floor(center + radius) + 1) - taps.first + 1, 0);
        float total = 0;
        for (int sample = 0; sample < samples; ++sample) {
            const float offset = (2.0f * sample + 1) / samples - 1;
            const float weight = 1 - std::abs(offset);
            const float position = center + offset * radius;
            const float below = std::floor(position);
            taps.weights[clamped(below) - taps.first] += weight * (1 - (position - below));
            taps.weights[clamped(below + 1) - taps.first] += weight * (position - below);
            total += weight;
        }
        for (float& weight : taps.weights) weight /= total;
    }
    return all;
}

// Four channels side by side, worked on at once: each lane does what one channel's sum did alone, in the same order,
// so that the picture comes out the same to the bit.
using Channels = float __attribute__((vector_size(4 * sizeof(float))));

// A source row ready to be mixed: each pixel's colour with 1 in place of its alpha, and its alpha apart.
struct MixableRow {
    std::vector<Channels> colours;
    std::vector<float> alphas;
};

void makeMixable(const std::uint8_t* pixel, int width, MixableRow& row) {
    row.colours.resize(width);
    row.alphas.resize(width);
    for (int x = 0; x < width; ++x, pixel += Image::kBytesPerPixel) {
        row.colours[x] =
            Channels{static_cast<float>(pixel[0]), static_cast<float>(pixel[1]), static_cast<float>(pixel[2]), 1};
        row.alphas[x] = pixel[3];
    }
}

// Each target pixel mixes the source pixels of its row's and its column's taps.
Image filtered(const Image& source, const std::vector<Taps>& columns, const std::vector<Taps>& rows) {
    Image result(static_cast<int>(columns.size()), static_cast<int>(rows.size()));
    const int width = source.getWidth();
    // The rows of one target row's taps lie together, and the next one's overlap them: each source row is made
    // mixable once, into the slot of its number among as many as the most taps.
    std::size_t window = 1;
    for (const Taps& taps : rows) window = std::max(window, taps.weights.size());
    std::vector<MixableRow> mixable(window);
    std::vector<int> held(window, -1);
    std::vector<Channels> mixedRow;
    for (int y = 0; y < result.getHeight(); ++y) {
        // Colours count by their alpha, or what hides behind transparent pixels would bleed in: each of the first
        // three lanes takes the colour times the alpha's weight, the last the alpha's weight itself.
        mixedRow.assign(static_cast<std::size_t>(width), Channels{});
        int sourceY = rows[y].first;
        for (const float weight : rows[y].weights) {
            const std::size_t slot = static_cast<std::size_t>(sourceY) % window;
            if (held[slot] != sourceY) makeMixable(source.row(sourceY), width, mixable[slot]);
            held[slot] = sourceY++;
            const Channels* colour = mixable[slot].colours.data();
            const float* alpha = mixable[slot].alphas.data();
            for (Channels& mixed : mixedRow) mixed += *colour++ * (*alpha++ * weight);
        }
        std::uint8_t* target = result.row(y);
        for (const Taps& taps : columns) {
            Channels sum{};
            const Channels* mixed = mixedRow.data() + taps.first;
            for (const float weight : taps.weights) sum += *mixed++ * weight;
            for (int channel = 0; channel < 3; ++channel)
                *target++ = sum[3] > 0 ? static_cast<std::uint8_t>(sum[channel] / sum[3] + 0.5f) : 0;
            *target++ = static_cast<std::uint8_t>(sum[3] + 0.5f);
        }
    }
    return result;
}

}  // namespace

Image::Image(int width, int height, Color fill) {
    if (width <= 0 || height <= 0) return;
    width_ = width;
    height_ = height;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * kBytesPerPixel;
    bytes_.resize(rowBytes * height);
    if (fill == kTransparent) return;
    for (int x = 0; x < width; ++x) setPixel(x, 0, fill);
    for (int y = 1; y < height; ++y) std::memcpy(row(y), row(0), rowBytes);
}

Color Image::getPixel(int x, int y) const {
    const std::uint8_t* pixel = row(y) + x * kBytesPerPixel;
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Image::setPixel(int x, int y, Color color) {
    static_assert(sizeof color == kBytesPerPixel);
    std::memcpy(row(y) + x * kBytesPerPixel, &color, sizeof color);
}

Image Image::resized(int width, int height) const {
    if (isEmpty() || width <= 0 || height <= 0) return {};
    return filtered(*this, tapsFor(width_, width), tapsFor(height_, height));
}

Image Image::blurred(int width, int height, float radius, int samples) const {
    if (isEmpty() || width <= 0 || height <= 0 || samples <= 0) return {};
    return filtered(*this, blurTapsFor(width_, width, radius, samples), blurTapsFor(height_, height, radius, samples));
}

Image Image::cropped(int x, int y, int width, int height) const {
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    Image result(std::min(x + width, width_) - left, std::min(y + height, height_) - top);
    for (int line = 0; line < result.height_; ++line)
        std::memcpy(result.row(line), row(top + line) + left * kBytesPerPixel, result.width_ * kBytesPerPixel);
    return result;
}

void Image::flipVertically() {
    std::vector<std::uint8_t> spare(static_cast<std::size_t>(width_) * kBytesPerPixel);
    for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom) {
        std::memcpy(spare.data(), row(top), spare.size());
        std::memcpy(row(top), row(bottom), spare.size());
        std::memcpy(row(bottom), spare.data(), spare.size());
    }
}
