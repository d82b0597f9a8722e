#include "engine/text/TextLayout.h"

#include <bit>

#include "engine/text/Font.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;
// A text must fit the width that it was measured at, whatever the rounding.
constexpr float kFitTolerance = 0.01f;
constexpr std::u32string_view kNeverStartsLine = U"，。、；：？！）】》」』”’…,.;:?!)";
constexpr std::u32string_view kNeverEndsLine = U"（【《「『“‘(";

bool isWide(char32_t character) {
    return character >= 0x2E80 && character != kReplacement;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    if (before == U' ' || after == U' ') return true;
    if (kNeverStartsLine.find(after) != kNeverStartsLine.npos || kNeverEndsLine.find(before) != kNeverEndsLine.npos)
        return false;
    return isWide(before) || isWide(after);
}

// How many characters of a paragraph go on its first line.
std::size_t countFitting(std::u32string_view text, Font& font, float size, float maxWidth) {
    float width = 0;
    std::size_t lastBreak = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        width += font.getAdvance(text[index], size);
        if (index == 0) continue;
        if (text[index - 1] != U' ' || text[index] != U' ')
            if (mayBreakBetween(text[index - 1], text[index])) lastBreak = index;
        if (width > maxWidth + kFitTolerance) return lastBreak > 0 ? lastBreak : index;
    }
    return text.size();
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
    // In a column too narrow even for a blank, the blank is a line like any character, and so keeps the words apart.
    const bool dropsBlanks = font.getAdvance(U' ', size) <= maxWidth;
    for (std::size_t start = 0; !text.empty() && start <= text.size(); ++start) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        do {
            auto line = text.substr(start, end - start);
            if (maxWidth > 0) line = line.substr(0, countFitting(line, font, size, maxWidth));
            std::size_t next = start + line.size();
            if (next < end && dropsBlanks) {
                while (next < end && text[next] == U' ') ++next;
                while (line.ends_with(U' ')) line.remove_suffix(1);
            }
            float width = 0;
            for (const char32_t character : line) width += font.getAdvance(character, size);
            lines.push_back({start, std::u32string(line), width});
            start = next;
        } while (start < end);
    }
    return lines;
}
