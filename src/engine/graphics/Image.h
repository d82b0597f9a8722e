// Pixels in memory: RGBA with straight alpha, rows from the top. Usable from any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

class Image {
public:
    static constexpr int kBytesPerPixel = 4;
    enum class Channels { Rgba, Rgb };

    Image() = default;
    Image(int width, int height, Color fill = kTransparent);

    // PNG, JPEG or WebP by content, whatever the name says. Damaged bytes, another format and a header that claims
    // too many pixels give an empty image.
    static Image decode(std::string_view bytes);
    // Also logs a file that is missing or damaged.
    static Image load(std::string_view file);
    // From the header alone. Nothing for a file that decode would not take.
    static std::optional<Size> measure(const std::string& path);

    bool isEmpty() const { return bytes_.empty(); }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    Size getSize() const { return {width_, height_}; }
    std::uint8_t* row(int y) { return bytes_.data() + static_cast<std::size_t>(y) * width_ * kBytesPerPixel; }
    const std::uint8_t* row(int y) const { return const_cast<Image*>(this)->row(y); }
    Color getPixel(int x, int y) const;
    void setPixel(int x, int y, Color color);

    Image resized(int width, int height) const;
    // Soft, and at the same time resized: each pixel averages samples x samples points that reach `radius` source
    // pixels to either side, weighted less towards the edge.
    Image blurred(int width, int height, float radius, int samples) const;
    // The part of the box that lies inside the image.
    Image cropped(int x, int y, int width, int height) const;
    void flipVertically();

    // Small files, or quickly written ones, as large again or more, for a picture that is saved while frames are drawn.
    enum class Effort { Small, Quick };
    // Empty when it fails.
    std::string encodePng(Channels channels = Channels::Rgba, Effort effort = Effort::Small) const;
    // All or nothing.
    [[nodiscard]] bool savePng(const std::string& path, Channels channels = Channels::Rgba,
                               Effort effort = Effort::Small) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bytes_;
};
