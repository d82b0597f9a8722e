/*
 * Turns entries of the world's sources into records and adds them as tables. For each field
 * readRecord asks fieldText for the option of that name, which also resolves references through
 * the catalogue and storyIdOf; words for kinds go through kindNumber. Reading comes first and
 * checkAllRead after it, since the check looks for what reading has left over. addRecords then
 * joins users, stories, comments and rewards, so that the counts and names in the tables agree.
 */
#include "world/Records.h"

#include <algorithm>

#include "assets/Mistake.h"
#include "model/records/Crowdfunding.h"
#include "model/records/Shop.h"
#include "model/records/Social.h"
#include "model/records/StoryRelations.h"

namespace world {
namespace {

using namespace Record;

// One list serves all enumerations, and the lookup does not know which field it is for. A word
// must therefore be unique here: "book" means the prop, so the kinds of readable books have other
// words.
constexpr std::pair<std::string_view, int> kKinds[] = {
    {"narration", toInt(StoryType::Narration)},
    {"picture", toInt(StoryType::Picture)},
    {"read-aloud", toInt(StoryType::ReadAloud)},
    {"video", toInt(StoryType::Video)},
    {"audio-file", toInt(StoryType::AudioFile)},
    {"set", toInt(StoryType::StorySet)},
    {"picture-book", toInt(StoryType::PictureBook)},
    {"granted", toInt(RecommendStatus::Granted)},
    {"text", toInt(ReadStoryType::Text)},
    {"to-read", toInt(ReadStoryType::PictureBookToRead)},
    {"to-edit", toInt(ReadStoryType::PictureBookToEdit)},
    {"stars", toInt(CoinType::Star)},
    {"diamonds", toInt(CoinType::Diamond)},
    {"money", toInt(CoinType::Money)},
    {"capacity", toInt(PropType::Capacity)},
    {"pack", toInt(PropType::Pack)},
    {"background", toInt(PropType::Background)},
    {"book", toInt(PropType::Book)},
    {"vip", toInt(PropType::Vip)},
    {"stories", toInt(PropType::StorySet)},
    {"hidden", toInt(PropType::NotSold)},
    {"coins", toInt(PrizeType::Gold)},
    {"announcement", toInt(PrizeType::Announcement)},
    {"rating", toInt(CommentType::Rating)},
    {"funding", toInt(CrowdfundingStatus::Funding)},
};

// Resolves what stands between the angle brackets: "item:Tree" gives the catalogue's id for Tree
// as text, "story:tutorial" the tutorial's story id.
std::string idOf(const World& world, const std::string& reference, const Clause& user) {
    const auto parts = split(reference, ":");
    if (parts.size() == 2 && parts[0] == "item") return std::to_string(world.catalogue.item(parts[1], user));
    if (parts.size() == 2 && parts[0] == "background")
        return std::to_string(world.catalogue.background(parts[1], user));
    if (parts.size() == 2 && parts[0] == "story") return storyIdOf(parts[1]);
    user.fail("<" + reference + "> names no item, background or story");
}

// Each entry is checked right after its record is read. As no further words are passed, such
// entries may have only "with" clauses after the first.
template <class Kind>
std::vector<Kind> readAll(const World& world, std::string_view word) {
    std::vector<Kind> records;
    for (const Entry& entry : world.art.entries(word)) {
        records.push_back(readRecord<Kind>(world, entry));
        checkAllRead(entry);
    }
    return records;
}

}  // namespace

// The first clause that has the option wins, and later ones are not asked for it. Without the
// option in any clause the result is empty, and readRecord leaves the field at its default.
std::optional<std::string> fieldText(const World& world, const Entry& entry, const char* name) {
    for (const Clause& clause : entry) {
        auto text = clause.option(name);
        if (!text) continue;
        // Replaces one reference per round until no "<" is left. With id 12 for Tree,
        // "<item:Tree>,5" has a reference of 9 characters; these and the 2 brackets give way to
        // "12", leaving "12,5". The search restarts at the front, so the loop ends only because
        // ids contain no "<".
        for (size_t start; (start = text->find('<')) != text->npos;) {
            const auto reference = text->substr(start + 1, text->find('>', start) - start - 1);
            text->replace(start, reference.size() + 2, idOf(world, reference, clause));
        }
        return text;
    }
    return std::nullopt;
}

int kindNumber(const std::string& word, const Clause& user) {
    for (const auto& [name, number] : kKinds) {
        if (name == word) return number;
    }
    user.fail("there is no kind \"" + word + "\"");
}

// Returns copies in the order of the entry, which is what numbers the pages.
std::vector<Clause> clausesOf(const Entry& entry, std::string_view word) {
    std::vector<Clause> clauses;
    std::ranges::copy_if(entry, std::back_inserter(clauses), [&](const Clause& clause) { return clause.word == word; });
    return clauses;
}

// Clauses named in `words` are merely allowed. Their options are not checked here, so that is left
// to the code that reads them, as layoutOf does for items.
void checkAllRead(const Entry& entry, std::initializer_list<std::string_view> words) {
    for (const Clause& clause : entry) {
        // The first clause is told by its address, since its word differs from entry to entry.
        if (&clause == &entry[0] || clause.word == "with")
            clause.checkAllRead();
        else if (std::ranges::count(words, clause.word) == 0)
            clause.fail("this entry has no such clause");
    }
}

void addRecords(const World& world, const std::vector<StoryInfo>& stories, Builder& builder) {
    auto users = readAll<UserData>(world, "user");
    for (auto& user : users) {
        // Counted from the stories themselves, so the numbers in a user's record cannot drift from
        // the table of stories.
        user.storyNum = user.uploadStoryNum = static_cast<int>(std::ranges::count(stories, user.uid, &StoryInfo::uid));
        readFile(world.parts / ("heads/" + user.uid + ".png"));  // Every user of the world has a head.
    }
    // Also the heads of those whose record the server makes when they first sign in.
    for (const Path& file : filesBelow(world.parts / "heads", ".png")) {
        const auto head = "heads/" + file.filename().string();
        builder.addFile(head, head, readFile(file));
    }

    const auto comments = readAll<CommentInfo>(world, "comment");
    const auto rewards = readAll<RewardInfo>(world, "reward");
    // Works on a copy, so the caller's stories stay without author names and counts.
    auto counted = stories;
    for (auto& story : counted) {
        const auto author = std::ranges::find(users, story.uid, &Account::uid);
        // A story of an unknown user stops the build, because its author's name could not be
        // filled in.
        if (author == users.end()) throw Mistake(story.storyName, "there is no user " + story.uid);
        story.name = author->shownName();
        story.commentNum = static_cast<int>(std::ranges::count(comments, story.storyId, &CommentInfo::receiveStoryId));
        for (const auto& reward : rewards) {
            // Adds to what the story already has: rewards of 5 and 10 raise rewardTimes by 2 and
            // rewardMoney by 15.
            if (reward.storyId != story.storyId) continue;
            ++story.rewardTimes;
            story.rewardMoney += reward.rewardMoney;
        }
    }

    addTable("users", users, builder);
    addTable("stories", counted, builder);
    addTable("comments", comments, builder);
    addTable("rewards", rewards, builder);
    // From here on the tables depend on no other, so they are read and added in one go.
    addTable("tags", readAll<StoryTagInfo>(world, "tag"), builder);
    addTable("tips", readAll<DailyTipInfo>(world, "tip"), builder);
    addTable("prizes", readAll<PrizeInfo>(world, "prize"), builder);
    addTable("goods", readAll<PropInfo>(world, "good"), builder);
    addTable("projects", readAll<CrowdfundingStrInfo>(world, "project"), builder);
}

}  // namespace world
