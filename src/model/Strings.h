// Trimming, cutting and splitting UTF-8 texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Global {

// Without blanks, tabs and line breaks at either end.
std::string simplified(std::string_view text);
void simpleStr(std::string& text);
// Simplified, and each run of blanks, tabs and line breaks within it one blank: a typed text as it is sent.
std::string tidied(std::string_view text);
// Takes off blanks only.
void trim(std::string& text);

// Whether the whole text matches an ECMAScript pattern.
bool regexMatch(const std::string& text, const std::string& pattern);
void regexReplace(std::string& text, const std::string& pattern, const std::string& replacement);
std::string replaceAll(std::string text, std::string_view from, std::string_view to);
// With every single quote doubled.
std::string transferredStr(std::string text);
int getCharacterCount(std::string_view text, char byte);
// What stands between the first `start` and the next `end`; empty when either is missing.
std::string getCutStr(std::string_view text, std::string_view start, std::string_view end);

// The number that the text begins with; 0 when there is none or it does not fit.
int parseInt(std::string_view text);
// Empty pieces are kept, but an empty text has no pieces.
std::vector<std::string> strSeparateToVector(std::string_view text, std::string_view separator);
std::vector<int> strToVector(std::string_view text, std::string_view separator);
std::string vectorToStr(const std::vector<int>& values, std::string_view separator);

// At most as wide as `characters` wide characters, counted as an edit box counts them (a letter is half of one): a
// longer text keeps as much as fits before "..." at its end, cut between grapheme clusters.
std::string cutToLength(std::string_view text, int characters);

// The bytes of the character that begins with `lead`; 0 when none can.
std::size_t utf8CharacterSize(char lead);
// Counts in characters. Empty for a text that is not UTF-8.
std::string utf8_substr(std::string_view text, unsigned start, unsigned count);

}  // namespace Global
