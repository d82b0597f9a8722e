/*
 * Finds cluster and line boundaries with ICU and builds the column counts and cuts on them.
 * Callers work in indices of whole characters while ICU counts UTF-16 units, so boundaries
 * translates between the two. Its lists ascend and end with the text's size, which the searches
 * and the pairwise loops here rely on. clusterBounds puts a 0 in front, so that neighbouring
 * entries enclose one cluster.
 */
#include "engine/text/TextBreaks.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace {

enum class Kind { Clusters, Lines };

// Making an iterator loads its rules, so each thread keeps one of each kind.
icu::BreakIterator* iteratorOf(Kind kind) {
    // ICU iterators hold a text and a position, so threads could not share one without locking.
    thread_local std::unique_ptr<icu::BreakIterator> iterators[2];
    auto& iterator = iterators[static_cast<int>(kind)];
    if (!iterator) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Locale& english = icu::Locale::getEnglish();
        iterator.reset(kind == Kind::Clusters ? icu::BreakIterator::createCharacterInstance(english, status)
                                              : icu::BreakIterator::createLineInstance(english, status));
        // A failure leaves the slot null, so the caller falls back and the next call tries again.
        if (U_FAILURE(status)) iterator.reset();
    }
    return iterator.get();
}

// The boundaries that ICU finds, as indices of `text`. Without ICU's data every character is a cluster and every
// blank ends a line, which is how a text was broken before.
std::vector<std::size_t> boundaries(std::u32string_view text, Kind kind) {
    icu::UnicodeString units;
    // The character that each UTF-16 unit belongs to.
    std::vector<std::size_t> characterOf;
    // A character takes at most two UTF-16 units, and one more entry stands for the end.
    characterOf.reserve(text.size() * 2 + 1);
    for (std::size_t index = 0; index < text.size(); ++index) {
        units.append(static_cast<UChar32>(text[index]));
        // Only the new entries get `index`: for "a", an emoji beyond U+FFFF and "b", the list
        // becomes 0, 1, 1, 2, and the end adds 3. ICU's boundary at unit 3 is then character 2.
        characterOf.resize(static_cast<std::size_t>(units.length()), index);
    }
    characterOf.push_back(text.size());

    std::vector<std::size_t> bounds;
    icu::BreakIterator* iterator = iteratorOf(kind);
    if (!iterator) {
        // For lines, "a  b" gives 3 and then the size 4: a run of blanks stays with the word
        // before it.
        for (std::size_t index = 1; index < text.size(); ++index)
            if (kind == Kind::Clusters || (text[index - 1] == U' ' && text[index] != U' ')) bounds.push_back(index);
        bounds.push_back(text.size());
        return bounds;
    }
    // The iterator refers to `units` rather than copying it, so the string must live until the
    // walk ends. The next call sets a new text before it moves.
    iterator->setText(units);
    // The walk starts at 0 and next() moves first, so 0 is not reported.
    for (int32_t at = iterator->next(); at != icu::BreakIterator::DONE; at = iterator->next())
        bounds.push_back(characterOf[static_cast<std::size_t>(at)]);
    if (bounds.empty() || bounds.back() != text.size()) bounds.push_back(text.size());
    return bounds;
}

bool isWide(char32_t character) {
    const auto width = static_cast<UEastAsianWidth>(u_getIntPropertyValue(character, UCHAR_EAST_ASIAN_WIDTH));
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH || u_hasBinaryProperty(character, UCHAR_EMOJI_PRESENTATION);
}

// The selector counts as wide because a sign such as U+2764 is narrow by itself and becomes an
// emoji through it. Marks add nothing: "e" with an accent is one column.
int columnsOfCluster(std::u32string_view cluster) {
    constexpr char32_t kEmojiSelector = 0xFE0F;
    for (const char32_t character : cluster)
        if (isWide(character) || character == kEmojiSelector) return 2;
    return 1;
}

}  // namespace

std::vector<std::size_t> clusterBounds(std::u32string_view text) {
    std::vector<std::size_t> bounds{0};
    if (text.empty()) return bounds;
    const auto rest = boundaries(text, Kind::Clusters);
    bounds.insert(bounds.end(), rest.begin(), rest.end());
    return bounds;
}

std::vector<std::size_t> lineBreaks(std::u32string_view text) {
    return text.empty() ? std::vector<std::size_t>{0} : boundaries(text, Kind::Lines);
}

// In Unicode's classes the full stop and the comma are infix numeric, and the slash is a break
// symbol.
bool mayNotBeginLine(char32_t character) {
    switch (u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_LINE_BREAK)) {
        case U_LB_CLOSE_PUNCTUATION:
        case U_LB_CLOSE_PARENTHESIS:
        case U_LB_EXCLAMATION:
        case U_LB_INFIX_NUMERIC:
        case U_LB_NONSTARTER:
        case U_LB_BREAK_SYMBOLS: return true;
        default: return false;
    }
}

// With 3 columns, "ab中" counts 1, 2, then 4, so the result is 2. A wide cluster that would only
// half fit is left out whole.
std::size_t lengthWithin(std::u32string_view text, int columns) {
    const auto bounds = clusterBounds(text);
    int taken = 0;
    for (std::size_t index = 0; index + 1 < bounds.size(); ++index) {
        taken += columnsOfCluster(text.substr(bounds[index], bounds[index + 1] - bounds[index]));
        if (taken > columns) return bounds[index];
    }
    return text.size();
}

int columnsOf(std::u32string_view text) {
    const auto bounds = clusterBounds(text);
    int columns = 0;
    for (std::size_t index = 0; index + 1 < bounds.size(); ++index)
        columns += columnsOfCluster(text.substr(bounds[index], bounds[index + 1] - bounds[index]));
    return columns;
}

std::string firstCharactersWhole(std::string_view text, std::size_t count) {
    const std::u32string characters = decodeUtf8(text);
    if (count >= characters.size()) return std::string(text);
    const auto bounds = clusterBounds(characters);
    // The first boundary at or after `count`: with boundaries 0, 1, 3 a count of 2 keeps 3
    // characters, so the result can be longer than `count`. The size closes the list, so the
    // search finds an entry.
    const std::size_t end = count == 0 ? 0 : *std::ranges::lower_bound(bounds, count);
    return encodeUtf8(std::u32string_view(characters).substr(0, end));
}
