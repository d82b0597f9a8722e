// The breaks keep to the reader's rules: one probe of 550 characters settles a short text; otherwise the first page of
// a text is the longest odd count of characters from 1, and every later page the longest even count from 30, that
// fits, less two, moved back to the end of a word. Heights only grow with length, so the longest count is found by
// halving.
#include "screens/reading/BookPages.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/text/TextBreaks.h"
#include "engine/text/TextLayout.h"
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

std::string withoutMarker(std::string_view stored) {
    return std::string(stored.substr(std::min(kMarkerBytes, stored.size())));
}

}  // namespace

std::vector<std::string> BookPages::cutSpread(std::string& text, float firstHeight, float secondHeight,
                                              const Measure& measure) {
    if (text.empty()) return {};
    if (fitsWhole(text, firstHeight, measure)) return {std::exchange(text, {})};

    const int firstCut = atWordEnd(text, std::max(0, cutFor(text, kFirstCountStart, firstHeight, measure)));
    std::vector<std::string> pages{firstCharacters(text, firstCut)};
    std::string rest = Global::simplified(withoutFirst(text, firstCut));
    if (fitsWhole(rest, secondHeight, measure)) {
        text.clear();
        pages.push_back(std::move(rest));
        return pages;
    }
    const int secondCut = atWordEnd(rest, std::max(0, cutFor(rest, kLaterCountStart, secondHeight, measure)));
    pages.push_back(firstCharacters(rest, secondCut));
    text = Global::simplified(withoutFirst(rest, secondCut));
    return pages;
}

std::vector<std::string> BookPages::cutAll(std::string text, float firstHeight, float nextHeight,
                                           const Measure& measure) {
    if (fitsWhole(text, firstHeight, measure)) return {std::move(text)};
    int cut = atWordEnd(text, std::max(0, cutFor(text, kFirstCountStart, firstHeight, measure)));
    std::vector<std::string> pages{firstCharacters(text, cut)};
    std::string rest = std::move(text);
    while (true) {
        rest = Global::simplified(withoutFirst(rest, cut));
        if (fitsWhole(rest, nextHeight, measure)) break;
        // A page that took nothing would be taken again and again.
        cut = atWordEnd(rest, std::max(1, cutFor(rest, kLaterCountStart, nextHeight, measure)));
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
