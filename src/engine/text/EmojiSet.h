// The colour emoji of the package: "emoji/1f431.png" for each emoji of the icon set that the art is made from, named by
// its code points in hex, joined by "-", without variation selectors. A cluster that has a picture there is drawn from
// it in colour, rather than as a font's outline.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Image;

class EmojiSet {
public:
    // The width of an emoji, as the text's size is its height.
    static constexpr float kAdvance = 1.1f;
    // The side of its picture, which stands this far below the baseline.
    static constexpr float kSide = 1.0f;
    static constexpr float kDescent = 0.14f;

    // A cluster, or a piece of it, and the picture that stands for it; no picture for what is drawn from fonts.
    struct Part {
        std::u32string_view characters;
        std::string picture;
    };
    // A sequence that the set lacks as a whole, such as a family joined by ZWJ, is drawn as the emoji that it joins.
    // Main thread only.
    static std::vector<Part> partsOf(std::u32string_view cluster);

    // Decoded once, at its size in pixels; empty where the file is missing. Any thread.
    static std::shared_ptr<const Image> picture(const std::string& file, int side);
};
