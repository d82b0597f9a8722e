// Where a text may be broken, by the rules of Unicode as ICU keeps them: the grapheme clusters that stay whole (a
// letter with its marks, an emoji sequence joined by ZWJ, a skin tone, a flag) and the places where a line may end.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The index of each cluster's first character, then the text's size; just {0} for an empty text.
std::vector<std::size_t> clusterBounds(std::u32string_view text);
// The indices before which a line may begin: after a blank run that follows a word, between CJK characters, never
// before closing punctuation. The text's size closes the list; 0 is not in it.
std::vector<std::size_t> lineBreaks(std::u32string_view text);
// Closing marks, stops and commas, which belong to the end of the word before them.
bool mayNotBeginLine(char32_t character);

// A text's width counted as Chinese is set: a wide character (CJK, an emoji) takes two columns, any other cluster one,
// so a limit of n wide characters holds 2n columns of English.
int columnsOf(std::u32string_view text);
// The length of the longest beginning of `text` that takes at most `columns`, cut between clusters.
std::size_t lengthWithin(std::u32string_view text, int columns);
// The first `count` characters of `text`, and the rest of a cluster that they end inside, so that a cut to a count
// never parts an emoji sequence.
std::string firstCharactersWhole(std::string_view text, std::size_t count);
