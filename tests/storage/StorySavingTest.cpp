// A save is all or nothing, whatever the disk does and wherever the process dies.
#include "storage/StorySaving.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <random>

#include "StorageTest.h"
#include "model/LocalFileLayout.h"
#include "protocol/wire/Json.h"
#include "support/Network.h"
#include "support/WriteFaults.h"

namespace {

namespace fs = std::filesystem;
using Kind = WriteFault::Kind;

// A write number far beyond those a save makes, so a WriteFault set to it fails nothing and only
// counts the calls.
constexpr int kNever = 1'000'000;

// Each story's row, the story count and every file of the record folder but the recorder's own.
using Keepings = std::map<std::string, std::string>;

// The three shapes of a save that the suite runs through. nameOf picks the test names by position,
// so its list follows the order in which these are instantiated.
enum class Saving { NewStory, EditedStory, OnlySoundEdited };

class StorySavingTest : public StorageTest, public testing::WithParamInterface<Saving> {
protected:
    // Two stories are saved first, and the loop leaves "mine" in story, so an edit hits that one
    // while "other" stands by to show damage. The folder is copied after the new recordings are
    // written and before they are saved, which lets goBackToBefore bring back the recorder's files
    // along with the old database.
    StorySavingTest() {
        for (const char* storyId : {"other", "mine"}) {
            story = makeNewStory(StoryType::Picture);
            story.storyId = storyId;
            story.pageNum = 4;
            // One number for each of the four pages, with 0 for page 4, which has no recording.
            // The edit below turns it into "7/0/5/2": page 2 falls silent, page 3 keeps its 5 and
            // page 4 gains a sound.
            story.durationInfo = "3/4/5/0";
            EXPECT_TRUE(saveNewStory(story, {record(1, "old one"), record(2, "old two"), record(3, "old three")}));
        }
        if (GetParam() == Saving::OnlySoundEdited) {
            // The row stays as it is, so it cannot tell whether the save went through.
            recordings = {record(1, "new one"), record(3, "new three")};
        } else {
            // Replaced, silenced, untouched and added. The layout spans several pages of the database.
            recordings = {record(1, "new one"), {2, ""}, record(4, "new four")};
            story.durationInfo = "7/0/5/2";
            story.storyInfo = std::string(9000, 'x');
        }
        // A new story differs from an edited one only by its id here. Nothing is stored under
        // "fresh" yet, so its silenced page 2 has no file to remove.
        if (isNew()) story.storyId = "fresh";

        fs::copy(device.folder(), original_.path(), fs::copy_options::recursive);
        before = keepings();
        // Counts the writes of this one save. The tests then place their faults between 1 and
        // writeCount, so the counter has to be created after the setup's own saves.
        WriteFault counter(Kind::FailOnce, kNever);
        EXPECT_TRUE(save());
        writeCount = counter.calls();
        after = keepings();
        // A child process must not inherit the threads of a running transfer.
        network_.reset();
    }

    bool isNew() const { return GetParam() == Saving::NewStory; }
    bool save() const { return isNew() ? saveNewStory(story, recordings) : saveEditedStory(story, recordings); }

    // The path depends on the page alone, so a second recording of page 1 overwrites the first.
    // That works because a save takes the recorder's file away, as the first test checks.
    PageRecording record(int page, const std::string& sound) const {
        Files::createFolder(device.folder() + "record");
        const auto path = LocalFileLayout::narration("defaultRecord", page);
        EXPECT_TRUE(Files::write(path, sound));
        return {page, path};
    }

    // A snapshot that can be compared as a whole. Rows are appended with +=, so a story listed
    // twice yields a doubled text and not a silent match.
    Keepings keepings() const {
        Keepings kept{{"count", device.askUserDatabase("SELECT storyNum FROM t_user")}};
        for (const auto& row : MySqlite::user()->getAllStoryInfo(uid)) kept["row " + row.storyId] += Wire::toJson(row);
        for (const auto& entry : fs::recursive_directory_iterator(device.folder() + "record")) {
            const std::string name = entry.path().lexically_relative(device.folder());
            if (entry.is_regular_file() && !name.starts_with("record/defaultRecord"))
                kept[name] = Files::read(entry.path().string());
        }
        return kept;
    }

    // The copied files don't reach the count held in memory, so it is set by hand to 2, for
    // "other" and "mine". Without that a retry would start from the count of the save before.
    void goBackToBefore() {
        for (const auto& entry : fs::directory_iterator(device.folder())) fs::remove_all(entry);
        fs::copy(original_.path(), device.folder(), fs::copy_options::recursive);
        user.storyNum = 2;
    }

    // Plays the next start of the app: the database instance is dropped, an interrupted save is
    // settled, and only then is the state read.
    Keepings restart() const {
        MySqlite::destroyInstance();
        EXPECT_TRUE(settleInterruptedSave());
        EXPECT_EQ(device.askUserDatabase("PRAGMA integrity_check"), "ok");
        return keepings();
    }

    // Tells whether the child died at that write, rather than running out of writes.
    static bool killAt(Kind kind, int number, const std::function<void()>& work) {
        // The child leaves through _exit, so it runs neither the fixture's destructors nor the
        // rest of the tests. The fault is created in the child and leaves the parent's writes
        // alone.
        const pid_t child = fork();
        if (child == 0) {
            WriteFault fault(kind, number);
            work();
            _exit(0);
        }
        int status = 0;
        return waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    static constexpr char kNoServer[] = "http://127.0.0.1:1";
    Record::StoryInfo story;
    std::vector<PageRecording> recordings;
    Keepings before;
    Keepings after;
    int writeCount = 0;

private:
    // Taken once in the constructor and only read afterwards, so it can serve any number of
    // rounds.
    TempFolder original_;
    std::optional<NetworkSession> network_{kNoServer};
};

// The expectation starts from the old state and changes only what the save should touch, so a
// stray change to "other" or to an unrecorded page shows up as a difference.
TEST_P(StorySavingTest, OnlyTheRecordedPagesOfThatStoryChange) {
    auto expected = before;
    const auto page = [&](int number) { return "record/" + LocalFileLayout::narrationName(story.storyId, number); };
    expected["row " + story.storyId] = Wire::toJson(story);
    expected["count"] = isNew() ? "3" : "2";
    expected[page(1)] = "new one";
    if (GetParam() == Saving::OnlySoundEdited) {
        expected[page(3)] = "new three";
    } else {
        // For the edited story this removes "old two". For the new one the key is absent and the
        // erase does nothing.
        expected.erase(page(2));
        expected[page(4)] = "new four";
    }
    EXPECT_EQ(after, expected);
    EXPECT_EQ(std::to_string(user.storyNum), expected["count"]);
    EXPECT_FALSE(Files::exists(recordings.front().path));
}

TEST_P(StorySavingTest, OneFailedWriteIsReportedTruthfullyAndCanBeRetried) {
    // The constructor has closed its own session, so a test that saves in this process opens
    // another.
    const NetworkSession network(kNoServer);
    int failures = 0;
    for (int number = 1; number <= writeCount; ++number) {
        SCOPED_TRACE(number);
        goBackToBefore();
        // The fault is a temporary that lives to the end of this full expression. It covers save()
        // and is gone before the state is read or the save is retried.
        const bool isSaved = (WriteFault(Kind::FailOnce, number), save());
        if (!isSaved) {
            ++failures;
            ASSERT_EQ(keepings(), before);
            ASSERT_EQ(user.storyNum, 2);
            ASSERT_TRUE(save());
        }
        // The story is whole at once; only what has been set aside may wait for the next start.
        ASSERT_THAT(keepings(), testing::IsSupersetOf(after));
        ASSERT_EQ(restart(), after);
    }
    EXPECT_GT(failures, 20) << "the faults must reach the database's writes too";
    EXPECT_THAT(log.errors, Contains(HasSubstr("disk I/O error")));
}

TEST_P(StorySavingTest, ADiskThatStopsWorkingLeavesOneVersionWhole) {
    const NetworkSession network(kNoServer);
    for (int number = 1; number <= writeCount; ++number) {
        SCOPED_TRACE(number);
        goBackToBefore();
        const bool isSaved = (WriteFault(Kind::FailFromThenOn, number), save());
        // The answer that save() gave must match what the next start finds, even though the disk
        // stayed broken during any clean-up.
        ASSERT_EQ(restart(), isSaved ? after : before);
    }
}

TEST_P(StorySavingTest, AKilledProcessLeavesOneVersionWhole) {
    // A fixed seed gives the same sequence of draws in each run, so a failing round can be
    // repeated.
    std::mt19937 random(2018);
    std::map<bool, int> outcomes;
    for (int round = 0; round < 100; ++round) {
        const int number = 1 + random() % writeCount;
        const Kind kind = random() % 2 ? Kind::KillBefore : Kind::KillMidway;
        SCOPED_TRACE(fmt::format("round {}, write {}", round, number));
        goBackToBefore();
        ASSERT_TRUE(killAt(kind, number, [this] { (void)save(); }));
        // The start that clears up may be killed too.
        killAt(kind, 1 + random() % 12, settleInterruptedSave);
        const auto kept = restart();
        ASSERT_THAT(kept, testing::AnyOf(before, after));
        ++outcomes[kept == after];
    }
    // If the kills only ever left one of the two versions, the rounds would have proved half the
    // claim, so both must turn up.
    EXPECT_GT(outcomes[false], 0);
    EXPECT_GT(outcomes[true], 0);
}

// The index is the position in testing::Values below. A fourth value needs a fourth name, or this
// reads past the array.
std::string nameOf(const testing::TestParamInfo<Saving>& info) {
    constexpr const char* kNames[] = {"New", "Edited", "OnlySound"};
    return kNames[info.index];
}

INSTANTIATE_TEST_SUITE_P(, StorySavingTest,
                         testing::Values(Saving::NewStory, Saving::EditedStory, Saving::OnlySoundEdited), nameOf);

}  // namespace
