#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/text/TextLayout.h"
#include "model/ReadStoryLink.h"
#include "model/Strings.h"
#include "screens/reading/BookPages.h"

namespace {

// A page whose lines hold `perLine` characters of 50 points each.
BookPages::Measure linesOf(int perLine) {
    return [perLine](std::string_view text) {
        const auto characters = static_cast<float>(decodeUtf8(text).size());
        return std::ceil(characters / static_cast<float>(perLine)) * 50;
    };
}

// A page whose lines hold `perLine` characters of 50 points each and break between words, as the reader's label does:
// each line feed begins a line, one at the very end too.
BookPages::Measure wrappedTo(int perLine) {
    return [perLine](std::string_view text) {
        const std::u32string characters = decodeUtf8(text);
        if (characters.empty()) return 0.0f;
        int lines = 0;
        for (std::size_t start = 0; start <= characters.size();) {
            const std::size_t end = std::min(characters.find(U'\n', start), characters.size());
            int column = 0;
            ++lines;
            for (std::size_t word = start; word < end;) {
                const std::size_t wordEnd = std::min(characters.find(U' ', word), end);
                if (const int length = static_cast<int>(wordEnd - word); length > 0) {
                    if (column > 0 && column + 1 + length <= perLine) {
                        column += 1 + length;
                    } else {
                        // A word that does not fit begins a line, and one longer than a line runs on over several.
                        if (column > 0) ++lines;
                        lines += (length - 1) / perLine;
                        column = (length - 1) % perLine + 1;
                    }
                }
                word = wordEnd + 1;
            }
            start = end + 1;
        }
        return lines * 50.0f;
    };
}

// Back to the end of a word: here words are parted by single blanks, and CJK characters part themselves.
int atWordEnd(const std::string& text, int cut) {
    const std::u32string characters = decodeUtf8(text);
    const auto isWide = [](char32_t character) { return character >= 0x2E80; };
    if (cut <= 0 || cut >= static_cast<int>(characters.size())) return cut;
    for (int end = cut; end > 0; --end)
        if (characters[end] == U' ' || characters[end - 1] == U' ' ||
            (isWide(characters[end - 1]) && isWide(characters[end])))
            return end;
    return cut;
}

// The breaks as the reader's rules state them, one measurement after another.
int linearCut(const std::string& text, int start, float height, const BookPages::Measure& measure) {
    int cut = static_cast<int>(text.size());
    for (int i = start; i < static_cast<int>(text.size()); i += 2) {
        if (measure(Global::utf8_substr(text, 0, i)) > height) {
            cut = i;
            break;
        }
    }
    return BookPages::settleBreak(text, atWordEnd(text, std::max(0, cut - 2)), height, measure);
}

std::vector<std::string> linearSpread(std::string& text, float first, float second, const BookPages::Measure& measure) {
    if (text.empty()) return {};
    if (measure(Global::utf8_substr(text, 0, 550)) <= first) return {std::exchange(text, {})};
    const int firstCut = linearCut(text, 1, first, measure);
    std::vector<std::string> pages{Global::utf8_substr(text, 0, firstCut)};
    std::string rest = Global::simplified(Global::utf8_substr(text, firstCut, text.size()));
    if (measure(Global::utf8_substr(rest, 0, 550)) <= second) {
        text.clear();
        pages.push_back(rest);
        return pages;
    }
    const int secondCut = linearCut(rest, 30, second, measure);
    pages.push_back(Global::utf8_substr(rest, 0, secondCut));
    text = Global::simplified(Global::utf8_substr(rest, secondCut, rest.size()));
    return pages;
}

std::string words(int count, unsigned seed) {
    std::mt19937 random(seed);
    std::string text;
    for (int i = 0; i < count; ++i) text += std::string(1 + random() % 7, static_cast<char>('a' + random() % 26)) + " ";
    return text;
}

}  // namespace

TEST(BookPages, CutsAsTheRulesSayOneMeasurementAtATime) {
    for (const int perLine : {6, 10, 23}) {
        for (const unsigned seed : {1u, 2u, 3u}) {
            std::string halved = words(400, seed);
            // Characters of two and three bytes must never be split.
            if (seed == 3) halved += "Schöne Grüße, 你好世界 " + words(200, seed);
            std::string stepped = halved;
            for (int spread = 0; !stepped.empty(); ++spread) {
                ASSERT_EQ(BookPages::cutSpread(halved, 380, 600, linesOf(perLine)),
                          linearSpread(stepped, 380, 600, linesOf(perLine)))
                    << perLine << " " << seed << " " << spread;
                ASSERT_EQ(halved, stepped);
            }
        }
    }
}

// "rabbit, t" on one page and the rest of the word on the next, or a lone "." at the top of a page.
TEST(BookPages, PagesEndBetweenWordsAndStillFit) {
    std::string story;
    for (int sentence = 0; sentence < 40; ++sentence)
        story += "The rabbit, the fox and the owl went out to play. Hooray! ";
    for (const int perLine : {7, 11, 19}) {
        const auto measure = linesOf(perLine);
        auto book = BookPages::forText("\xEF\xBB\xBF" + story, measure);
        for (int more = 0; more < 20; ++more) book.loadNext();
        std::string joined;
        for (std::size_t i = 0; i < book.pages().size(); ++i) {
            const std::string& page = book.pages()[i].text;
            ASSERT_FALSE(page.empty());
            EXPECT_LE(measure(page), i == 0 ? BookPages::kTitlePageHeight : BookPages::kPageHeight) << page;
            EXPECT_EQ(std::string_view(",.!").find(page.front()), std::string_view::npos) << page;
            joined += Global::simplified(page) + " ";
        }
        // Nothing is lost, and each page ends with a whole word.
        EXPECT_EQ(joined, story) << perLine;
    }
}

// A lone "was" ended the first page and a lone "cracked." began the next; a picture's page ended "Tom has a garden the"
// and the next held only "size of a door mat.". Lines of 20 characters, three to a page here.
TEST(BookPages, LeavesNoWordOrLineOfAParagraphAloneAcrossAPage) {
    const auto measure = wrappedTo(20);
    struct Case {
        const char* text;
        bool underPicture;
        float room;
        const char* page;
        const char* next;
    } cases[] = {
        // The Part's count stops at the line feed, inside "cracked.": the page takes the tail back, as it fits.
        {"aaaa bbbb cccc dddd eeee ffff gggg hhhh was cracked.\nHe lit it with a long match, and the flame stood up.",
         false, 150, "aaaa bbbb cccc dddd eeee ffff gggg hhhh was cracked.", "He lit it with a long"},
        // A word alone on the page's last line goes over with the rest of its sentence.
        {"aaaa bbbb cccc dddd eeee ffff gggg hhhh was uncharacteristically quiet that night, and so were we all.",
         false, 150, "aaaa bbbb cccc dddd eeee ffff gggg hhhh", "was uncharacteristically"},
        // A tail of one line takes the line before it along, and the text under a picture may all go.
        {"Tom has a garden the size of a door mat.", true, 50, "", "Tom has a garden the size of a door mat."},
        {"aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk llll mmmm.\nNext.", false, 150,
         "aaaa bbbb cccc dddd eeee ffff gggg hhhh", "iiii jjjj kkkk llll mmmm."},
        // Where nothing better fits, the page keeps its words: a page of text is never left empty.
        {"Tom has a garden the size of a door mat.\nIt grows beans.", false, 50, "Tom has a garden the",
         "size of a door"},
        {"Tom has a garden the size of a door mat, with beans and peas and a pond for the frogs.", true, 50,
         "Tom has a garden the", "size of a door mat,"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        const auto pages = c.underPicture ? BookPages::cutAll(text, c.room, 600, measure)
                                          : BookPages::cutSpread(text, c.room, 600, measure);
        ASSERT_GE(pages.size(), 2U) << c.text;
        EXPECT_EQ(Global::simplified(pages[0]), c.page) << c.text;
        EXPECT_TRUE(pages[1].starts_with(c.next)) << pages[1];
        EXPECT_LE(measure(pages[0]), c.room) << c.text;
    }
}

// Over whole books of paragraphs: every page fits, nothing is lost, and no break inside a paragraph leaves a word alone
// on the page's last line or a single line of the paragraph on the next page.
TEST(BookPages, BreaksInsideParagraphsLeaveNothingAlone) {
    for (const unsigned seed : {7u, 8u, 9u, 10u}) {
        std::mt19937 random(seed);
        std::string story;
        for (int paragraph = 0; paragraph < 30; ++paragraph) {
            story += Global::simplified(words(3 + static_cast<int>(random() % 40), seed * 100 + paragraph));
            story += paragraph % 7 == 6 ? "\n\n" : "\n";
        }
        story = Global::simplified(story);
        for (const int perLine : {16, 27}) {
            const auto measure = wrappedTo(perLine);
            auto book = BookPages::forText("\xEF\xBB\xBF" + story, measure);
            for (int more = 0; more < 60; ++more) book.loadNext();
            const auto& pages = book.pages();
            std::size_t at = 0;
            for (std::size_t i = 0; i < pages.size(); ++i) {
                const std::string page = Global::simplified(pages[i].text);
                ASSERT_FALSE(page.empty());
                ASSERT_LE(measure(pages[i].text), i == 0 ? BookPages::kTitlePageHeight : BookPages::kPageHeight);
                at = story.find(page, at);
                ASSERT_NE(at, std::string::npos) << page;
                at += page.size();
                if (i + 1 == pages.size()) {
                    EXPECT_EQ(at, story.size());
                    continue;
                }
                const std::size_t next = story.find_first_not_of(" \n", at);
                if (story.substr(at, next - at).find('\n') != std::string::npos) continue;
                const std::size_t lastBlank = page.find_last_of(" \n");
                ASSERT_NE(lastBlank, std::string::npos) << page;
                EXPECT_EQ(measure(page.substr(0, lastBlank)), measure(page)) << seed << " " << perLine << " " << page;
                const std::string tail = story.substr(next, story.find('\n', next) - next);
                EXPECT_GT(measure(tail), 50) << seed << " " << perLine << " " << tail;
            }
        }
    }
}

TEST(BookPages, TakesTheWholeTextWhenItsProbeFits) {
    // 550 characters fill six lines of a hundred, which the title page has room for.
    std::string text = words(700, 4);
    const std::string whole = text;
    EXPECT_EQ(BookPages::cutSpread(text, 380, 600, linesOf(100)), std::vector{whole});
    EXPECT_TRUE(text.empty());
}

TEST(BookPages, GrowsATextBookOneSpreadAhead) {
    auto book = BookPages::forText("\xEF\xBB\xBF" + words(600, 5), linesOf(10));
    ASSERT_EQ(book.pages().size(), 4U);
    EXPECT_EQ(book.spreadCount(), 2);
    // The marker is gone, and later pages begin without blanks.
    EXPECT_NE(book.pages()[0].text.front(), '\xEF');
    EXPECT_NE(book.pages()[1].text.front(), ' ');
    book.loadNext();
    EXPECT_EQ(book.spreadCount(), 3);

    const auto shortBook = BookPages::forText("\xEF\xBB\xBFPlop!", linesOf(10));
    ASSERT_EQ(shortBook.pages().size(), 1U);
    EXPECT_EQ(shortBook.spreadCount(), 1);
    EXPECT_EQ(shortBook.pages()[0].text, "Plop!");
}

TEST(BookPages, PutsEachPictureOverItsTextAndTheRestOnPagesOfItsOwn) {
    const auto readText = [](int picture) -> std::optional<std::string> {
        if (picture == 2) return std::nullopt;
        return "abc" + (picture == 3 ? words(300, 6) : std::string("A leaf."));
    };
    // The third picture leaves no room for a line under it.
    const auto pictureHeight = [](int picture, float box) { return picture == 3 ? box - 30 : 100.0f; };
    auto book = BookPages::forPictures(5, readText, pictureHeight, linesOf(10));

    const auto& pages = book.pages();
    ASSERT_GE(pages.size(), 4U);
    EXPECT_EQ(pages[0].picture, 1);
    EXPECT_EQ(pages[0].text, "A leaf.");
    // Without a text the picture stands alone.
    EXPECT_EQ(pages[1].picture, 2);
    EXPECT_EQ(pages[1].text, "");
    EXPECT_EQ(pages[2].picture, 3);
    EXPECT_EQ(pages[2].text, "");
    for (std::size_t i = 3; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i].picture, 0);
        EXPECT_FALSE(pages[i].text.empty());
    }

    const std::size_t before = pages.size();
    book.loadNext();
    ASSERT_EQ(book.pages().size(), before + 2);
    EXPECT_EQ(book.pages()[before].picture, 4);
    EXPECT_EQ(book.pages()[before + 1].picture, 5);
    EXPECT_EQ(book.spreadCount(), static_cast<int>((before + 3) / 2));
    book.loadNext();
    EXPECT_EQ(book.pages().size(), before + 2);
}

TEST(ReadStoryLink, KeepsTheBookOfAReading) {
    const ReadStoryLink link{7, "The big one", "12", ReadStoryType::PictureBookToRead};
    EXPECT_EQ(link.str(), "7\tThe big one\t12\t1");
    EXPECT_EQ(ReadStoryLink::parse(link.str()), link);
    for (const char* damaged : {"", "7\tabc\t12", "7\tabc\t12\t1\t", "x\tabc\t12\t1", "7\tabc\t12\t1x"})
        EXPECT_FALSE(ReadStoryLink::parse(damaged)) << damaged;
}
