/*
 * Handles texts as bytes where that is enough, and by character where a cut could split one.
 * Trimming rests on without, the parsing of lists on strSeparateToVector and parseInt, and
 * utf8CharacterSize gives the step for walks over characters. Nothing here keeps state between
 * calls. A missing number or delimiter gives zero or an empty text instead of an error, but a
 * malformed regex pattern throws.
 */
#include "model/Strings.h"

#include "engine/text/TextBreaks.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <regex>

#include "engine/base/Log.h"
#include "model/AppConstants.h"

namespace Global {
namespace {

std::string_view without(std::string_view text, std::string_view ends) {
    const auto first = text.find_first_not_of(ends);
    if (first == text.npos) return "";
    // Since a first one exists, a last one does too: "  ab " has them at 2 and 3, hence a length
    // of 2.
    return text.substr(first, text.find_last_not_of(ends) - first + 1);
}

}  // namespace

std::string simplified(std::string_view text) {
    return std::string(without(text, " \r\n\t"));
}

void simpleStr(std::string& text) {
    text = simplified(text);
}

std::string tidied(std::string_view text) {
    // Trimmed first, so that a run at either end does not become a blank.
    std::string tidy = simplified(text);
    regexReplace(tidy, AppConstants::kWhitespacePattern, " ");
    return tidy;
}

void trim(std::string& text) {
    text = std::string(without(text, " "));
}

bool regexMatch(const std::string& text, const std::string& pattern) {
    return std::regex_match(text, std::regex(pattern));
}

void regexReplace(std::string& text, const std::string& pattern, const std::string& replacement) {
    // In the replacement, $1 or $& stands for matched text, so a literal dollar has to be written
    // $$.
    text = std::regex_replace(text, std::regex(pattern), replacement);
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    // The search goes on behind what was put in, so doubling a quote does not meet the new one
    // again.
    for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string transferredStr(std::string text) {
    return replaceAll(std::move(text), "'", "''");
}

int getCharacterCount(std::string_view text, char byte) {
    return static_cast<int>(std::ranges::count(text, byte));
}

std::string getCutStr(std::string_view text, std::string_view start, std::string_view end) {
    if (const auto from = text.find(start); from != text.npos) {
        text.remove_prefix(from + start.size());
        if (const auto to = text.find(end); to != text.npos) return std::string(text.substr(0, to));
    }
    Log::info("uid not exist");
    return {};
}

int parseInt(std::string_view text) {
    // from_chars takes a minus but no plus and no leading blank. When it fails, it leaves value at
    // 0.
    text = without(text, " \r\n\t+");
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::vector<std::string> strSeparateToVector(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    if (text.empty() || separator.empty()) return pieces;
    for (auto at = text.find(separator); at != text.npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<int> strToVector(std::string_view text, std::string_view separator) {
    std::vector<int> values;
    // An empty piece becomes 0, so "1,,3" gives 1, 0 and 3.
    for (const auto& piece : strSeparateToVector(text, separator)) values.push_back(parseInt(piece));
    return values;
}

std::string vectorToStr(const std::vector<int>& values, std::string_view separator) {
    return fmt::to_string(fmt::join(values, separator));
}

std::size_t utf8CharacterSize(char lead) {
    const int ones = std::countl_one(static_cast<unsigned char>(lead));
    if (ones == 0) return 1;
    // 0xE4 begins with three ones and gives 3; a continuation byte begins with a single one and
    // gives 0.
    return ones >= 2 && ones <= 4 ? ones : 0;
}

std::string cutToLength(std::string_view text, int characters) {
    constexpr std::string_view kCut = "...";
    // As in an edit box, a limit of wide characters holds twice as many columns of English (TextBreaks.h).
    const int columns = 2 * characters;
    const std::u32string decoded = decodeUtf8(text);
    if (columnsOf(decoded) <= columns) return std::string(text);
    // A limit of 8 is 16 columns; the dots take 3 and leave 13, enough for six wide characters.
    const int kept = std::max(0, columns - static_cast<int>(kCut.size()));
    return encodeUtf8(std::u32string_view(decoded).substr(0, lengthWithin(decoded, kept))) + std::string(kCut);
}

std::string utf8_substr(std::string_view text, unsigned start, unsigned count) {
    std::string result;
    for (unsigned index = 0; !text.empty(); ++index) {
        const auto character = text.substr(0, utf8CharacterSize(text.front()));
        // A size of 0 would never advance, so a bad lead byte ends the walk, even one behind the
        // wanted range.
        if (character.empty()) return {};
        // Subtracting avoids start + count, which could overflow for a large count.
        if (index >= start && index - start < count) result += character;
        text.remove_prefix(character.size());
    }
    return result;
}

}  // namespace Global
