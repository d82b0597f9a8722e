// Each line of a label becomes a texture when it first comes into view, at the size that it has on screen.
#include <climits>

#include "engine/graphics/Image.h"
#include "engine/graphics/Renderer.h"
#include "engine/nodes/Label.h"
#include "engine/text/EmojiSet.h"
#include "engine/text/Font.h"
#include "engine/text/TextBreaks.h"

namespace {

// Beyond these limits the renderer scales the picture instead of getting one painted to size.
constexpr float kSmallestZoom = 0.25f;
constexpr float kLargestZoom = 4;

// A glyph's coverage in a colour, or a colour picture in the glyph's place.
struct Stamp {
    // Gives the place and size even when a picture is drawn instead of the coverage.
    std::shared_ptr<const Font::Glyph> glyph;
    // In pixels from the start of the line, like the glyph's own offsets.
    int penX;
    Color color;
    std::shared_ptr<const Image> picture;
};

// Rounds up to half octaves, so that a label which grows or shrinks is not painted anew in every frame.
float zoomStepFor(const Transform& toWorld) {
    const float zoom = std::max(toWorld.xAxis.length(), toWorld.yAxis.length());
    // A zoom of 1.2 becomes about 1.41, while 1 stays 1. The small subtraction keeps a zoom that
    // is only a rounding error above a step from jumping to the next one.
    return std::exp2(std::ceil(2 * std::log2(std::clamp(zoom, kSmallestZoom, kLargestZoom)) - 0.01f) / 2);
}

// Puts a colour over a pixel whose colour is not premultiplied. The weights run up to 255 * 255:
// full alpha at coverage 128 weighs 32640, which on an empty pixel leaves the colour as it is and
// stores an alpha of 128.
void blendOver(std::uint8_t* pixel, Color color, int coverage) {
    const int alpha = color.a * coverage;
    const int below = pixel[3] * (255 * 255 - alpha) / 255;
    const int total = alpha + below;
    // Both layers are fully transparent, and the divisions below would be by zero.
    if (total == 0) return;
    pixel[0] = static_cast<std::uint8_t>((color.r * alpha + pixel[0] * below) / total);
    pixel[1] = static_cast<std::uint8_t>((color.g * alpha + pixel[1] * below) / total);
    pixel[2] = static_cast<std::uint8_t>((color.b * alpha + pixel[2] * below) / total);
    pixel[3] = static_cast<std::uint8_t>(total / 255);
}

// `left` and `top` place the image like a glyph.
Image paint(const std::vector<Stamp>& stamps, int left, int top, int width, int height) {
    Image image(width, height);
    // The order of the stamps is the order of painting, so the outline, stamped first, lies
    // beneath the letters.
    for (const auto& [glyph, penX, color, picture] : stamps) {
        if (picture) {
            for (int y = 0; y < glyph->height; ++y) {
                const std::uint8_t* source = picture->row(y);
                std::uint8_t* pixel =
                    image.row(glyph->top - top + y) + (penX + glyph->left - left) * Image::kBytesPerPixel;
                // The picture's own alpha serves as the coverage, so the colour itself is passed
                // as opaque.
                for (int x = glyph->width; x > 0; --x, source += Image::kBytesPerPixel, pixel += Image::kBytesPerPixel)
                    if (source[3]) blendOver(pixel, {source[0], source[1], source[2], 255}, source[3]);
            }
            continue;
        }
        // The coverage has no padding between rows, so one pointer runs through all of them.
        const std::uint8_t* coverage = glyph->coverage.data();
        for (int y = 0; y < glyph->height; ++y) {
            std::uint8_t* pixel = image.row(glyph->top - top + y) + (penX + glyph->left - left) * Image::kBytesPerPixel;
            for (int x = glyph->width; x > 0; --x, ++coverage, pixel += Image::kBytesPerPixel)
                if (*coverage) blendOver(pixel, color, *coverage);
        }
    }
    return image;
}

}  // namespace

Label::LinePicture Label::paintLine(const TextLine& line) const {
    std::vector<Stamp> stamps;
    const std::u32string_view characters = line.characters;
    const auto bounds = clusterBounds(characters);
    // An emoji's picture goes over the text's outline, and has none of its own.
    const auto stampEmoji = [&](const std::string& file, float pen) {
        // A tiny label would round the side down to 0.
        const int side = std::max(1, static_cast<int>(std::lround(EmojiSet::kSide * fontSize_ * pictureScale_)));
        auto picture = EmojiSet::picture(file, side);
        if (picture->isEmpty()) return;
        // Centres the picture within the width that the emoji takes up in the line.
        const float inset = (EmojiSet::kAdvance - EmojiSet::kSide) / 2 * fontSize_;
        const int top =
            static_cast<int>(std::lround((EmojiSet::kDescent - EmojiSet::kSide) * fontSize_ * pictureScale_));
        auto place =
            std::make_shared<const Font::Glyph>(Font::Glyph{0, top, picture->getWidth(), picture->getHeight()});
        stamps.push_back({std::move(place), static_cast<int>(std::lround((pen + inset) * pictureScale_)), kWhite,
                          std::move(picture)});
    };
    // Runs once for the outline and once for the letters. Both passes move the pen by the same
    // advances, so they line up.
    const auto stampLine = [&](int outlineWidth, Color color) {
        // The pen stays in label units and is rounded separately for each stamp, so rounding
        // errors do not add up along the line.
        float pen = 0;
        for (std::size_t cluster = 0; cluster + 1 < bounds.size(); ++cluster) {
            const auto text = characters.substr(bounds[cluster], bounds[cluster + 1] - bounds[cluster]);
            for (const auto& [part, file] : EmojiSet::partsOf(text)) {
                if (!file.empty()) {
                    // The outline pass skips the picture but still moves the pen past it.
                    if (outlineWidth == 0) stampEmoji(file, pen);
                    pen += EmojiSet::kAdvance * fontSize_;
                    continue;
                }
                for (const char32_t character : part) {
                    // A character without visible pixels, such as a space, leaves no stamp but
                    // still advances the pen.
                    if (auto glyph = font_->getGlyph(character, fontSize_ * pictureScale_, outlineWidth);
                        glyph->width > 0)
                        stamps.push_back({std::move(glyph), static_cast<int>(std::lround(pen * pictureScale_)), color});
                    pen += font_->getAdvance(character, fontSize_);
                }
            }
        }
    };
    // At least one pixel, since a thin outline could round to 0, which stampLine takes for the
    // pass that draws the letters.
    if (outlineWidth_ > 0) stampLine(std::max<int>(std::lround(outlineWidth_ * pictureScale_), 1), outlineColor_);
    stampLine(0, textColor);
    // A blank line gets a picture without a texture. draw() remembers it like any other and does
    // not paint the line again.
    if (stamps.empty()) return {};

    // One empty pixel all round keeps the edge smooth when the label is turned.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const auto& [glyph, penX, color, picture] : stamps) {
        left = std::min(left, penX + glyph->left - 1);
        top = std::min(top, glyph->top - 1);
        right = std::max(right, penX + glyph->left + glyph->width + 1);
        bottom = std::max(bottom, glyph->top + glyph->height + 1);
    }
    const Size pixels{right - left, bottom - top};
    // The closure owns the stamps, whose shared pointers keep the glyphs and pictures alive for as
    // long as it exists.
    const auto source = [=, stamps = std::move(stamps)] {
        return paint(stamps, left, top, right - left, bottom - top);
    };
    // Image rows count downwards and the label's y upwards, hence the minus. At a scale of 2, a
    // left of -1 and a bottom of 5 put the corner at (-0.5, -2.5).
    return {Texture::create(pixels, source), {Vec2{left, -bottom} / pictureScale_, pixels * (1 / pictureScale_)}};
}

void Label::draw(Renderer& renderer, const Transform& toWorld) const {
    const Color color = getDisplayedColor();
    if (color.a == 0) return;
    const float scale = renderer.getPixelsPerUnit() * zoomStepFor(toWorld);
    // paintLine reads `pictureScale_`, so it is updated before any line is painted. A new scale
    // makes every picture the wrong size.
    if (scale != std::exchange(pictureScale_, scale)) pictures_.clear();
    // Pictures already painted stay, and new places start out empty.
    pictures_.resize(getLines().size());

    // The letters stand in the middle of a line that is higher or lower than the font's own.
    const float baseline = (getLineHeight() + font_->getLineHeight(fontSize_)) / 2 - font_->getAscent(fontSize_);
    // A margin of a whole font size allows for letters that reach beyond their line's measured
    // box.
    const float reach = fontSize_ + outlineWidth_;
    for (std::size_t index = 0; index < countShownLines(); ++index) {
        const TextLine& line = getLines()[index];
        const Vec2 pen = getLineOrigin(index, line.width) + Vec2{0, baseline};
        const Rect surroundings{pen - Vec2{reach, reach}, {line.width + 2 * reach, 2 * reach}};
        // A line out of view is not painted, so a long text costs textures only for what has been
        // seen.
        if (!renderer.isVisible(toWorld.apply(surroundings))) continue;

        auto& picture = pictures_[index];
        if (!picture) picture = paintLine(line);
        if (const auto& [texture, box] = *picture; texture)
            renderer.drawQuad(*texture, texture->getBox(), {pen + box.origin, box.size}, toWorld, color);
    }
}
