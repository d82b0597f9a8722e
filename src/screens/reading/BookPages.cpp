// The breaks keep to the reader's rules: one probe of 550 characters settles a short text; otherwise the first page of
// a text is the longest odd count of characters from 1, and every later page the longest even count from 30, that
// fits, less two, moved back to the end of a word, then settled so that no word or line of a paragraph stands alone on
// either side of the break (settleBreak). Heights only grow with length, so the longest count is found by halving.
#include "screens/reading/BookPages.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/text/TextBreaks.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "model/Strings.h"

namespace {

constexpr unsigned kProbeCharacters = 550;
// Every book file begins with a marker of three bytes.
constexpr std::size_t kMarkerBytes = 3;
constexpr int kFirstCountStart = 1;
constexpr int kLaterCountStart = 30;
constexpr int kCountStep = 2;
constexpr int kCutBack = 2;
constexpr int kPicturesAtOpening = 3;
constexpr int kPicturesPerStep = 2;
// Whether a page may end at a character depends on a few after it at most.
constexpr int kBreakContext = 32;
// How far past a page's end the rest of its paragraph is looked for; a paragraph that runs on further has more than a
// line left.
constexpr int kParagraphLook = 600;

int characterCount(std::string_view text) {
    int count = 0;
    for (std::size_t at = 0; at < text.size(); at += std::max<std::size_t>(1, Global::utf8CharacterSize(text[at])))
        ++count;
    return count;
}

std::string firstCharacters(std::string_view text, int count) {
    return count <= 0 ? std::string() : Global::utf8_substr(text, 0, static_cast<unsigned>(count));
}

std::string withoutFirst(std::string_view text, int count) {
    if (count <= 0) return std::string(text);
    return Global::utf8_substr(text, static_cast<unsigned>(count), static_cast<unsigned>(text.size()));
}

bool fitsWhole(std::string_view text, float height, const BookPages::Measure& measure) {
    return measure(Global::utf8_substr(text, 0, kProbeCharacters)) <= height;
}

// The first of the counts start, start + 2, ... below the text's length in bytes at which its beginning is too tall,
// less two; the length in bytes less two when there is none.
int cutFor(std::string_view text, int start, float height, const BookPages::Measure& measure) {
    const int bytes = static_cast<int>(text.size());
    const int counts = bytes > start ? (bytes - start + kCountStep - 1) / kCountStep : 0;
    const auto isTall = [&](int step) { return measure(firstCharacters(text, start + kCountStep * step)) > height; };
    // The probe was too tall, and so is every beginning that holds it: no longer one needs to be measured.
    const int longest = std::max(static_cast<int>(kProbeCharacters), characterCount(text)) + kCountStep;
    int low = 0;
    int high = std::min(counts, std::max(0, (longest - start) / kCountStep + 1));
    if (high == 0 || !isTall(high - 1)) return bytes - kCutBack;
    --high;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (isTall(middle))
            high = middle;
        else
            low = middle + 1;
    }
    return start + kCountStep * low - kCutBack;
}

// A page ends where a line may: the count moves back to the end of the last word that it holds whole, so that no word
// is split across two pages and none begins with a stop. A single word longer than the page is cut between clusters.
int atWordEnd(std::string_view text, int count) {
    if (count <= 0) return count;
    const std::u32string characters = decodeUtf8(firstCharacters(text, count + kBreakContext));
    const std::size_t cut = std::min<std::size_t>(static_cast<std::size_t>(count), characters.size());
    if (cut == characters.size()) return count;
    const auto breaks = lineBreaks(characters);
    for (std::size_t end = cut; end > 0; --end)
        if (characters[end] == U' ' || std::ranges::binary_search(breaks, end)) return static_cast<int>(end);
    const auto clusters = clusterBounds(characters);
    auto end = std::ranges::upper_bound(clusters, cut) - 1;
    while (end - clusters.begin() > 1 && mayNotBeginLine(characters[*end])) --end;
    return *end > 0 ? static_cast<int>(*end) : count;
}

bool isBlank(char32_t character) {
    return character == U' ' || character == U'\t' || character == U'\r' || character == U'\n';
}

bool hasWord(std::u32string_view characters) {
    return !std::ranges::all_of(characters, isBlank);
}

// The end of the words before `at`, without the blanks after them.
std::size_t backOverBlanks(std::u32string_view characters, std::size_t at) {
    while (at > 0 && isBlank(characters[at - 1])) --at;
    return at;
}

std::string withoutMarker(std::string_view stored) {
    return std::string(stored.substr(std::min(kMarkerBytes, stored.size())));
}

}  // namespace

// The words of a paragraph that a page break parts are the head, on the page, and the tail, on the next one. The break
// moves so that neither side keeps a word or a line alone where the other side could take it:
// 1. the page takes the tail back when it still fits with it;
// 2. a tail of one line takes the head's last line with it, so that the next page does not begin with a stray line;
// 3. a last line of one word goes to the next page with the rest of its paragraph.
// A page that holds text keeps some: only the text under a picture may go wholly to the pages after it.
int BookPages::settleBreak(std::string_view text, int cut, float room, const Measure& measure, bool mayEmpty) {
    if (cut <= 0) return cut;
    const std::u32string characters = decodeUtf8(firstCharacters(text, cut + kParagraphLook));
    const std::size_t at = static_cast<std::size_t>(cut);
    if (at >= characters.size()) return cut;
    const std::u32string_view all = characters;
    const std::size_t head = all.rfind(U'\n', at - 1) == std::u32string_view::npos ? 0 : all.rfind(U'\n', at - 1) + 1;
    const std::size_t newline = all.find(U'\n', at);
    const bool isTextEnd = characters.size() < at + kParagraphLook;
    const bool knowsEnd = newline != std::u32string_view::npos || isTextEnd;
    const std::size_t end = newline != std::u32string_view::npos ? newline : characters.size();
    // A break between paragraphs parts none.
    if (!hasWord(all.substr(head, at - head)) || (knowsEnd && !hasWord(all.substr(at, end - at)))) return cut;
    const auto measureOf = [&](std::size_t from, std::size_t to) {
        return measure(encodeUtf8(all.substr(from, to - from)));
    };
    const auto mayEndAt = [&](std::size_t to) { return mayEmpty || hasWord(all.substr(0, to)); };

    if (knowsEnd && measureOf(0, end) <= room) return static_cast<int>(end);

    const float headHeight = measureOf(head, at);
    const std::size_t tailStart =
        at + std::distance(all.begin() + at, std::find_if_not(all.begin() + at, all.end(), isBlank));
    const float oneLine = measureOf(tailStart, tailStart + 1);
    if (knowsEnd && measureOf(tailStart, end) <= oneLine) {
        // Back to the start of the head's last line: the first word, going back, before which the head has fewer lines.
        std::size_t lineStart = head;
        for (std::size_t word = backOverBlanks(all, at); word > head; --word)
            if (isBlank(all[word - 1]) && measureOf(head, backOverBlanks(all, word)) < headHeight) {
                lineStart = word;
                break;
            }
        const std::size_t lineEnd = lineStart == head ? backOverBlanks(all, head) : backOverBlanks(all, lineStart);
        if (mayEndAt(lineEnd)) return static_cast<int>(lineEnd);
    }
    // The start of the last word on the page, and the end of the words before it.
    std::size_t lastWord = backOverBlanks(all, at);
    while (lastWord > head && !isBlank(all[lastWord - 1])) --lastWord;
    const std::size_t before = backOverBlanks(all, lastWord);
    const bool isAlone = lastWord <= head ? headHeight <= oneLine : measureOf(head, before) < headHeight;
    return isAlone && mayEndAt(before) ? static_cast<int>(before) : cut;
}

std::vector<std::string> BookPages::cutSpread(std::string& text, float firstHeight, float secondHeight,
                                              const Measure& measure) {
    if (text.empty()) return {};
    if (fitsWhole(text, firstHeight, measure)) return {std::exchange(text, {})};

    const int firstCut = settleBreak(
        text, atWordEnd(text, std::max(0, cutFor(text, kFirstCountStart, firstHeight, measure))), firstHeight, measure);
    std::vector<std::string> pages{firstCharacters(text, firstCut)};
    std::string rest = Global::simplified(withoutFirst(text, firstCut));
    if (fitsWhole(rest, secondHeight, measure)) {
        text.clear();
        pages.push_back(std::move(rest));
        return pages;
    }
    const int secondCut =
        settleBreak(rest, atWordEnd(rest, std::max(0, cutFor(rest, kLaterCountStart, secondHeight, measure))),
                    secondHeight, measure);
    pages.push_back(firstCharacters(rest, secondCut));
    text = Global::simplified(withoutFirst(rest, secondCut));
    return pages;
}

std::vector<std::string> BookPages::cutAll(std::string text, float firstHeight, float nextHeight,
                                           const Measure& measure) {
    if (fitsWhole(text, firstHeight, measure)) return {std::move(text)};
    int cut = settleBreak(text, atWordEnd(text, std::max(0, cutFor(text, kFirstCountStart, firstHeight, measure))),
                          firstHeight, measure, true);
    std::vector<std::string> pages{firstCharacters(text, cut)};
    std::string rest = std::move(text);
    while (true) {
        rest = Global::simplified(withoutFirst(rest, cut));
        if (fitsWhole(rest, nextHeight, measure)) break;
        // A page that took nothing would be taken again and again.
        cut = settleBreak(rest, atWordEnd(rest, std::max(1, cutFor(rest, kLaterCountStart, nextHeight, measure))),
                          nextHeight, measure);
        pages.push_back(firstCharacters(rest, cut));
    }
    pages.push_back(std::move(rest));
    return pages;
}

BookPages BookPages::forText(std::string_view text, Measure measure) {
    BookPages book(std::move(measure));
    book.remainingText_ = withoutMarker(text);
    for (std::string& page : cutSpread(book.remainingText_, kTitlePageHeight, kPageHeight, book.measure_))
        book.pages_.push_back({std::move(page)});
    for (std::string& page : cutSpread(book.remainingText_, kPageHeight, kPageHeight, book.measure_))
        book.pages_.push_back({std::move(page)});
    return book;
}

BookPages BookPages::forPictures(int pictureCount, std::function<std::optional<std::string>(int picture)> readText,
                                 PictureHeight pictureHeight, Measure measure) {
    BookPages book(std::move(measure));
    book.readText_ = std::move(readText);
    book.pictureHeight_ = std::move(pictureHeight);
    book.picturesTotal_ = book.picturesLeft_ = std::max(0, pictureCount);
    for (int picture = 1; picture <= std::min(kPicturesAtOpening, book.picturesTotal_); ++picture)
        book.layOutPicture(picture, picture == 1 ? kTitlePageHeight : kPageHeight);
    return book;
}

void BookPages::loadNext() {
    if (picturesLeft_ > 0) {
        const int first = picturesTotal_ - picturesLeft_ + 1;
        const int count = std::min(kPicturesPerStep, picturesLeft_);
        for (int picture = first; picture < first + count; ++picture) layOutPicture(picture, kPageHeight);
        return;
    }
    for (std::string& page : cutSpread(remainingText_, kPageHeight, kPageHeight, measure_))
        pages_.push_back({std::move(page)});
}

void BookPages::layOutPicture(int picture, float boxHeight) {
    --picturesLeft_;
    const std::optional<std::string> stored = readText_(picture);
    if (!stored) return pages_.push_back({{}, picture});
    const float room = boxHeight - pictureHeight_(picture, boxHeight) - kPictureGap;
    const auto texts = cutAll(withoutMarker(*stored), room, kPageHeight, measure_);
    for (std::size_t i = 0; i < texts.size(); ++i) pages_.push_back({texts[i], i == 0 ? picture : 0});
}
