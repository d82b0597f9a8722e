// Cuts a book into the pages of the reader, a spread (two facing pages) at a time, by measuring: a beginning of the
// text fits on a page while the label that shows it is no taller than the room there. A text book is cut one spread
// ahead of the reader; a picture book is laid out by pictures, each with its text under it and as many pages after it
// as that text needs.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class BookPages {
public:
    // The height of a text on a page, as the reader shows it.
    using Measure = std::function<float(std::string_view text)>;
    // The height that picture n takes on a page whose box is that high, or 0 when it can't be read.
    using PictureHeight = std::function<float(int picture, float boxHeight)>;

    struct Page {
        std::string text;
        int picture = 0;  // The picture at its top, from 1; 0 for none.
    };

    // The room for text, and the box of a picture.
    static constexpr float kWidth = 500;
    static constexpr float kPageHeight = 600;
    static constexpr float kTitlePageHeight = 380;
    static constexpr float kPictureGap = 20;

    // `text` is the file as it is stored, marker and all.
    static BookPages forText(std::string_view text, Measure measure);
    // `readText` gives the stored text of picture n, or nothing when the book has no text for it.
    static BookPages forPictures(int pictureCount, std::function<std::optional<std::string>(int picture)> readText,
                                 PictureHeight pictureHeight, Measure measure);

    // Cuts at most one spread off the front of `text`, which keeps the rest.
    static std::vector<std::string> cutSpread(std::string& text, float firstHeight, float secondHeight,
                                              const Measure& measure);
    // Moves a page's end, `cut` characters into `text` and at the end of a word, so that no word or line of a paragraph
    // stands alone on either side of it; the page still fits `room`.
    static int settleBreak(std::string_view text, int cut, float room, const Measure& measure, bool mayEmpty = false);
    // Cuts the whole of a picture's text, the first page being under the picture.
    static std::vector<std::string> cutAll(std::string text, float firstHeight, float nextHeight,
                                           const Measure& measure);

    // One spread forward: what the reader needs to show the spread after the next one.
    void loadNext();
    const std::vector<Page>& pages() const { return pages_; }
    // Pages counted by two, the last spread perhaps with a left page only.
    int spreadCount() const { return static_cast<int>((pages_.size() + 1) / 2); }

private:
    explicit BookPages(Measure measure) : measure_(std::move(measure)) {}

    void layOutPicture(int picture, float boxHeight);

    Measure measure_;
    std::vector<Page> pages_;
    std::string remainingText_;
    // Picture books.
    std::function<std::optional<std::string>(int picture)> readText_;
    PictureHeight pictureHeight_;
    int picturesTotal_ = 0;
    int picturesLeft_ = 0;
};
