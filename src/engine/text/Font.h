// A TrueType font at every size. Measures scale exactly with the size, so a text wraps alike in any window.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

class Font {
public:
    // Coverage from 0 to 255, rows from the top. `left` and `top` count from the pen on the baseline, y down.
    struct Glyph {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> coverage;
    };

    // Fonts last for the rest of the process. A missing one is logged once; it measures roughly and draws nothing.
    // An emoji that the package has a colour picture of is drawn from that (EmojiSet). Any other character that a font
    // lacks is measured and drawn from the package's fallback font when that has it; joiners and variation selectors
    // take no room at all.
    static Font& get(std::string_view file);
    static constexpr std::string_view kFallbackFile = "fonts/fallback.ttf";

    float getAscent(float size) const { return ascent_ * size; }
    float getLineHeight(float size) const;
    float getAdvance(char32_t character, float size);
    // As one line.
    float measure(std::string_view text, float size);
    float measure(std::u32string_view characters, float size);
    // A grapheme cluster: an emoji of the package's set takes the width of its picture.
    float measureCluster(std::u32string_view cluster, float size);

    // With an outline width, the band along the glyph's edge. Main thread only, like all of the above.
    std::shared_ptr<const Glyph> getGlyph(char32_t character, float pixelSize, int outlineWidth);

private:
    struct Faces;

    explicit Font(std::string_view file);
    bool provides(char32_t character) const;
    // This font, or the fallback where that has the character and this one does not.
    Font& drawerOf(char32_t character);

    std::unique_ptr<Faces> faces_;
    // Null in the fallback itself.
    Font* fallback_ = nullptr;
    float ascent_ = 0.9f;  // These are for size 1.
    float height_ = 1.2f;
    std::unordered_map<char32_t, float> advances_;
    std::map<std::tuple<char32_t, int, int>, std::shared_ptr<const Glyph>> glyphs_;
    std::size_t glyphBytes_ = 0;
};
