#include "engine/text/TextLayout.h"

#include <algorithm>
#include <bit>

#include "engine/text/Font.h"
#include "engine/text/TextBreaks.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;
// A text must fit the width that it was measured at, whatever the rounding.
constexpr float kFitTolerance = 0.01f;

bool isBlank(char32_t character) {
    return character == U' ';
}

// Lays out one paragraph, which has no line feed, at `offset` in the whole text.
void breakParagraph(std::u32string_view text, std::size_t offset, Font& font, float size, float maxWidth,
                    std::vector<TextLine>& lines) {
    // In a column too narrow even for a blank, the blank is a line like any character, and so keeps the words apart.
    const bool dropsBlanks = font.getAdvance(U' ', size) <= maxWidth;
    const auto clusters = clusterBounds(text);
    const auto breaks = lineBreaks(text);
    std::vector<float> widths;
    for (std::size_t index = 0; index + 1 < clusters.size(); ++index)
        widths.push_back(
            font.measureCluster(text.substr(clusters[index], clusters[index + 1] - clusters[index]), size));
    const auto widthOf = [&](std::size_t from, std::size_t to) {
        float width = 0;
        for (std::size_t index = from; index < to; ++index) width += widths[index];
        return width;
    };

    std::size_t first = 0;  // The cluster that begins the line.
    const std::size_t count = widths.size();
    while (first < count) {
        std::size_t end = count;  // The cluster after the line.
        std::size_t lastBreak = 0;
        float width = 0;
        for (std::size_t index = first; index < count; ++index) {
            if (index > first && std::ranges::binary_search(breaks, clusters[index])) lastBreak = index;
            width += widths[index];
            // Blanks may stand past the edge, where they end the line.
            if (dropsBlanks && isBlank(text[clusters[index]])) continue;
            if (width <= maxWidth + kFitTolerance || index == first) continue;
            end = lastBreak > first ? lastBreak : index;
            // Only a word longer than the line is cut, and even then a stop or a comma stays with its letters.
            if (lastBreak <= first)
                while (end > first + 1 && mayNotBeginLine(text[clusters[end]])) --end;
            break;
        }
        std::size_t last = end;
        if (end < count && dropsBlanks)
            while (last > first && isBlank(text[clusters[last - 1]])) --last;
        const std::size_t start = clusters[first];
        lines.push_back(
            {offset + start, std::u32string(text.substr(start, clusters[last] - start)), widthOf(first, last)});
        first = end;
        if (end < count && dropsBlanks)
            while (first < count && isBlank(text[clusters[first]])) ++first;
    }
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t index = 0; index < text.size();) {
        const auto lead = static_cast<unsigned char>(text[index++]);
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7F >> length);
        int read = 1;
        for (; read < length && index < text.size() && (text[index] & 0xC0) == 0x80; ++read)
            character = character << 6 | (text[index++] & 0x3F);
        const bool isValid = length == 0 || (length >= 2 && length <= 4 && read == length && character <= 0x10FFFF);
        characters += isValid ? character : kReplacement;
    }
    return characters;
}

std::vector<TextLine> breakLines(std::u32string_view text, Font& font, float size, float maxWidth) {
    std::vector<TextLine> lines;
    for (std::size_t start = 0; !text.empty() && start <= text.size(); ++start) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        const auto paragraph = text.substr(start, end - start);
        if (maxWidth > 0 && !paragraph.empty()) {
            breakParagraph(paragraph, start, font, size, maxWidth, lines);
        } else {
            lines.push_back({start, std::u32string(paragraph), font.measure(paragraph, size)});
        }
        start = end;
    }
    return lines;
}
