// The stories: their records, narrations, videos and covers.
#include <fmt/format.h>

#include "assets/sound/Instrument.h"
#include "model/AppConstants.h"
#include "model/records/Catalogue.h"
#include "protocol/wire/Constants.h"
#include "world/Records.h"
#include "world/Speech.h"
#include "world/Video.h"

namespace world {
namespace {

using Record::StoryInfo;

constexpr size_t kStoryIdLength = 32;
constexpr int kPageWidth = static_cast<int>(AppConstants::kStoryResolutions[0].width);
// The page, counted from 0, is added to this: the third page's caption has the id 10003.
constexpr int kFirstCaptionId = 10001;
constexpr int kCaptionY = 250;

// Names the file for both sides: addSpeech writes it and addSound reads it below world.parts.
// Pages count from 1, as in speech/fox-1.wav.
std::string speechFile(const Entry& story, int page) {
    return fmt::format("speech/{}-{}.wav", story[0].argument(0, "name"), page);
}

// What the editor would have saved: the items of all pages, then their captions.
std::string layoutOf(const World& world, const Entry& entry, StoryType type) {
    std::vector<std::string> items, captions;
    // Starts at -1 so that the first "page" clause makes it 0. An item belongs to the last "page"
    // clause before it.
    for (int page = -1; const Clause& clause : entry) {
        const auto number = [&](const std::string& text) { return wholeNumber(text, clause); };
        if (clause.word == "page") {
            ++page;
            // Pages lie side by side in one long row, so the caption of page index 2 is centred at
            // two and a half page widths.
            if (const auto caption = clause.option("caption"))
                captions.push_back(fmt::format("{},{},{},{}", kFirstCaptionId + page,
                                               page * kPageWidth + kPageWidth / 2, kCaptionY, *caption));
        } else if (clause.word == "item") {
            const auto name = clause.argument(0, "name");
            // Stories with pictures name their items by the catalogue; in a picture book the name
            // is already the item's number.
            const int id = type == StoryType::Picture ? world.catalogue.item(name, clause) : number(name);
            // The fourth value is the number of items so far, taken before this one is added. It
            // runs 0, 1, 2 and on across all pages, without starting again on a new one.
            items.push_back(fmt::format("{},{},{},{},{}", id, page * kPageWidth + number(clause.argument(1, "x")),
                                        number(clause.argument(2, "y")), items.size(),
                                        number(clause.option("size", "100"))));
            // addStories only allows "item" clauses and does not look into them, so leftover
            // options are caught here.
            clause.checkAllRead();
        }
    }
    items.insert(items.end(), captions.begin(), captions.end());
    return fmt::to_string(fmt::join(items, "/"));
}

// Looks for the book whose fileId equals the story's "book" option. A story without that option
// matches none and fails as well.
Record::ReadStoryInfo bookOf(const World& world, const Clause& story) {
    for (const Entry& entry : world.art.entries("book")) {
        const auto book = readRecord<Record::ReadStoryInfo>(world, entry);
        if (book.fileId == story.option("book")) return book;
    }
    story.fail("it names no book");
}

void fillContent(const World& world, const Entry& entry, StoryInfo& story) {
    if (story.type == StoryType::ReadAloud) {
        const auto book = bookOf(world, entry[0]);
        story.storyInfo = fmt::format("{}\t{}\t{}\t{}", book.readId, book.title, book.fileId, toInt(book.type));
    } else if (story.type == StoryType::PictureBook) {
        const auto book = bookOf(world, entry[0]);
        story.imageBookInfo = fmt::format("{}\t{}", book.readId, book.fileId);
    }
    // Not part of the chain above, because a picture book needs both: its book in imageBookInfo
    // and its layout in storyInfo.
    if (story.type == StoryType::Picture || story.type == StoryType::PictureBook)
        story.storyInfo = layoutOf(world, entry, story.type);
}

// The pages of a video or of a story without pictures become one recording. Returns the seconds of each recording.
std::vector<size_t> addSound(const World& world, const Entry& entry, const StoryInfo& story, Builder& builder) {
    const auto& origin = entry[0].origin;
    std::vector<Slide> pages;
    std::vector<size_t> seconds;
    std::vector<std::string> inputs;
    // Counts from 1 to match the names of the speech files and slides.
    for (int page = 1; page <= std::ssize(clausesOf(entry, "page")); ++page) {
        const Path speech = world.parts / speechFile(entry, page);
        const Path slide = world.parts / fmt::format("slides/{}{}.png", entry[0].argument(0, "name"), page);
        // The speech is read now rather than in a step, so the files that addSpeech describes must
        // exist before addStories runs. Only the first channel is kept, as both are equal.
        pages.push_back({slide, readSpeech(speech)[0]});
        // Begins a new recording on every page of a paged story, otherwise only on the first page.
        // The vectors thus end up with one element per recording, not per page.
        if (page == 1 || isPagedStory(story.type)) {
            seconds.emplace_back();
            inputs.emplace_back();
        }
        // Divides without a remainder, since readSpeech fills every page up to whole seconds.
        seconds.back() += pages.back().sound.size() / kSampleRate;
        // Slides appear only in videos, so for other stories a slide need not even exist.
        inputs.back() += readFile(speech) + (story.type == StoryType::Video ? readFile(slide) : "");
    }

    if (story.type == StoryType::Video) {
        // A video has a single input and a single file. With no page at all, at(0) throws.
        builder.add({origin,
                     {fmt::format("media/{}{}.mp4", AppConstants::kVideoPrefix, story.storyId)},
                     inputs.at(0),
                     [pages](const auto& outputs) { writeVideo(pages, outputs[0]); }});
        return seconds;
    }
    std::vector<std::vector<float>> sounds(seconds.size());
    for (size_t page = 0; page < pages.size(); ++page) {
        // Sends page n to recording n in a paged story, and every page to recording 0 otherwise:
        // three pages go to 0, 1, 2 or to 0, 0, 0. If there is a page there is a recording, so the
        // subtraction cannot wrap.
        auto& sound = sounds[std::min(page, sounds.size() - 1)];
        sound.insert(sound.end(), pages[page].sound.begin(), pages[page].sound.end());
    }
    for (size_t page = 0; page < sounds.size(); ++page) {
        // File names count pages from 1, and each step holds a copy of its own page's sound only.
        builder.add({origin,
                     {fmt::format("media/{}_{}.mp3", story.storyId, page + 1)},
                     inputs[page],
                     [sound = sounds[page]](const auto& outputs) {
                         writeFile(outputs[0], toMp3({sound, sound}));
                     }});
    }
    return seconds;
}

}  // namespace

// Fills the name up with zeros on the right: "fox" is followed by 29 of them. Names that differ
// only in zeros at the end would get the same id, so they must not both be used.
std::string storyIdOf(const std::string& shortName) {
    return shortName == "tutorial" ? std::string(Wire::kTutorialStoryId)
                                   : fmt::format("{:0<{}}", shortName, kStoryIdLength);
}

void addSpeech(const World& world, Builder& builder) {
    for (const Entry& entry : world.art.entries("story")) {
        const auto voice = entry[0].option("voice", "en-gb");
        for (int page = 0; const Clause& clause : clausesOf(entry, "page")) {
            const auto text = clause.argument(0, "text");
            // Voice and text together are the input, so changing either changes it. The step
            // copies what it needs, as these variables end with the loop.
            builder.add({clause.origin, {speechFile(entry, ++page)}, voice + text, [=](const auto& outputs) {
                             speak(text, voice, outputs[0]);
                         }});
        }
    }
}

void addSamples(const World& world, Builder& builder) {
    constexpr int kSlides = 2;
    constexpr size_t kSecondsPerSlide = 2;
    std::vector<Slide> slides;
    std::string input;
    for (int page = 1; page <= kSlides; ++page) {
        const Path picture = world.parts / fmt::format("slides/colours{}.png", page);
        // A vector of floats starts as zeros, so each slide has two seconds of silence and the
        // video lasts four.
        slides.push_back({picture, std::vector<float>(kSampleRate * kSecondsPerSlide)});
        input += readFile(picture);
    }
    builder.add({"assets/world/samples.art", {"colours.mp4"}, input, [slides](const auto& outputs) {
                     writeVideo(slides, outputs[0]);
                 }});
}

std::vector<StoryInfo> addStories(const World& world, Builder& builder) {
    std::vector<StoryInfo> stories;
    for (const Entry& entry : world.art.entries("story")) {
        const auto name = entry[0].argument(0, "name");
        // The values given here are defaults, which options of the same names in the entry
        // override.
        auto& story = stories.emplace_back(readRecord(
            world, entry, StoryInfo{.storyId = storyIdOf(name), .status = StoryStatus::Passed, .isShow = 1}));
        story.updateTime = story.createTime;
        fillContent(world, entry, story);
        // Asked only so that it counts as read; addSpeech is what uses the voice. Without this,
        // the check on the next line would reject it.
        entry[0].option("voice");
        checkAllRead(entry, {"page", "item"});

        const auto seconds = addSound(world, entry, story, builder);
        // Counts recordings, so a story whose pages were joined has one page here. Recordings of 4
        // and 6 seconds give the duration "4/6".
        story.pageNum = static_cast<int>(seconds.size());
        story.durationInfo = fmt::to_string(fmt::join(seconds, "/"));
        // A story without pages of its own shows its recorded cover; each of the world's has one. Those of the stories
        // that are only heard have a folder of their own, as their names may be those of books.
        if (story.type == StoryType::Video || story.type == StoryType::StorySet || isAudioStory(story.type)) {
            const Path folder = isAudioStory(story.type) ? world.parts / "covers" / "heard" : world.parts / "covers";
            builder.addFile(entry[0].origin, fmt::format("media/{}{}.png", AppConstants::kCoverPrefix, story.storyId),
                            readFile(folder / (name + ".png")));
        }
    }
    return stories;
}

}  // namespace world
