/*
 * Turns code points into UTF-8 bytes, one to four for each.
 */
#include "engine/text/Utf8.h"

std::string encodeUtf8(std::u32string_view characters) {
    constexpr unsigned char kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        // Counts the continuation bytes: U+20AC passes two thresholds and becomes E2 82 AC.
        int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        text += static_cast<char>(kLeadMarks[following] | character >> 6 * following);
        while (following-- > 0) text += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
    }
    return text;
}
