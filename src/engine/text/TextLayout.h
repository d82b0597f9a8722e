// Breaks a text into lines where Unicode's rules allow (after a word's blanks, between CJK characters, never before
// closing punctuation), and inside a word only when the word alone is longer than the line. Clusters stay whole.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class Font;

struct TextLine {
    std::size_t start = 0;  // In characters of the whole text.
    std::u32string characters;
    float width = 0;
};

// Bytes that are not UTF-8 become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
// A `maxWidth` of 0 breaks only at line feeds. An empty text has no lines, and a line that wraps holds at least one
// character. The blanks at which a line wraps belong to neither line.
std::vector<TextLine> breakLines(std::u32string_view text, Font& font, float size, float maxWidth);
