/*
 * Builds zip archives with minizip, some of them damaged, oversized or with names that lead
 * elsewhere, and checks what the static file methods of MySqlite leave on the device. The usual
 * path is saveHeadZip() to store the archive, unReadZip() or unZip() to unpack it, and files() to
 * compare the complete listing, so that a leftover shows as well as a loss. Entries are stored
 * uncompressed where a test has to find and change their bytes.
 */
#include <minizip/zip.h>

#include <filesystem>
#include <set>

#include "StorageTest.h"
#include "model/LocalFileLayout.h"
#include "support/WriteFaults.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

class MediaFiles : public StorageTest {
protected:
    // Stored without compression unless asked, so that a test can find an entry's bytes.
    static std::string zipOf(const Entries& entries, bool isCompressed = false) {
        TempFolder folder;
        const auto path = folder.path() + "made.zip";
        auto* archive = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
        for (const auto& [name, bytes] : entries) {
            zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr,
                                isCompressed ? Z_DEFLATED : 0, isCompressed ? Z_BEST_SPEED : 0);
            zipWriteInFileInZip(archive, bytes.data(), bytes.size());
            zipCloseFileInZip(archive);
        }
        // Writes the archive's directory at its end; read before this, the bytes would be no whole
        // archive.
        zipClose(archive, nullptr);
        return Files::read(path);
    }

    // The archive keeps one name, and the second argument changes the target folder alone. Whether
    // unpacking succeeds or not, the archive is expected to be gone, as no listing after this call
    // holds book.zip.
    static bool unpackBook(const std::string& archive, const std::string& book = "book") {
        MySqlite::saveHeadZip("book.zip", archive);
        return MySqlite::unReadZip(LocalFileLayout::bookArchive("book"), LocalFileLayout::bookFolder(book));
    }

    // All but the databases.
    std::set<std::string> files() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(device.folder()))
            if (entry.is_regular_file() && entry.path().extension() != ".sqlite")
                names.insert(entry.path().string().substr(device.folder().size()));
        return names;
    }
};

}  // namespace

TEST_F(MediaFiles, SavesMakeTheirFolderAndRefuseNamesThatLeaveIt) {
    for (const auto save : {MySqlite::saveOtherUserHead, MySqlite::saveHeadZip, MySqlite::saveOtherUserRecord,
                            MySqlite::saveStoryVideo, MySqlite::saveStoryCover, MySqlite::saveReadFile}) {
        EXPECT_TRUE(save("a", "bytes"));
        EXPECT_FALSE(save("nothing", {}));
        for (const auto* name : {"../b", "..", "c/d", "c\\d"}) EXPECT_FALSE(save(name, "bytes")) << name;
    }
    EXPECT_THAT(files(), ElementsAre("a", "head/a.png", "readstory/a", "record/a.mp3", "record/a.mp4", "record/a.png"));
    EXPECT_THAT(log.errors, Contains("saveRecord ../b  error"));
}

TEST_F(MediaFiles, DeletingAStoryTakesItsFilesAndNoOthers) {
    // s_2 is missing on purpose: a page without a recording must not keep page 3 from being
    // deleted.
    for (const auto* name : {"s_1", "s_3", "t_1"}) MySqlite::saveOtherUserRecord(name, "sound");
    for (const auto* name : {"cover_s", "cover_v"}) MySqlite::saveStoryCover(name, "picture");
    MySqlite::saveStoryVideo("video_v", "film");
    MySqlite::saveHeadZip("outside_1.mp3", "sound");
    const UserInfo::StoryInfo video{.storyId = "v", .type = StoryType::Video};
    EXPECT_FALSE(MySqlite::needsStreaming(video));

    MySqlite::deleteStoryRecordOrVideo({.storyId = "s", .pageNum = 3, .type = StoryType::Picture});
    MySqlite::deleteStoryRecordOrVideo(video);
    // From the record folder this id with page 1 would lead to outside_1.mp3, which has to stay.
    MySqlite::deleteStoryRecordOrVideo({.storyId = "../outside", .pageNum = 1});
    EXPECT_THAT(files(), ElementsAre("outside_1.mp3", "record/t_1.mp3"));
    EXPECT_TRUE(MySqlite::needsStreaming(video));
}

TEST_F(MediaFiles, ABookUnpacksWithOrWithoutFolderEntries) {
    const std::string large(10000, 'x');
    ASSERT_TRUE(unpackBook(zipOf({{"1.txt", "old"}})));
    // "bg/" has an entry of its own, "item/item1/" has none, so its folders must be made on the
    // way. The empty bg1 still has to appear as a file.
    ASSERT_TRUE(unpackBook(zipOf({{"bg/", ""}, {"bg/bg1", ""}, {"item/item1/item1.json", large}, {"1.txt", "new"}})));
    EXPECT_THAT(files(),
                ElementsAre("readstory/book/1.txt", "readstory/book/bg/bg1", "readstory/book/item/item1/item1.json"));
    EXPECT_EQ(Files::read(LocalFileLayout::bookFile("book", "1.txt")), "new");
    EXPECT_EQ(Files::read(LocalFileLayout::bookFile("book", "item/item1/item1.json")), large);
}

TEST_F(MediaFiles, AHostileOrDamagedBookLeavesNothingBehind) {
    const auto sound = zipOf({{"1.txt", "first"}, {"2.txt", "second"}});
    auto flipped = sound;
    // One changed bit breaks the entry's checksum. 1.txt before it is sound, so a file that is
    // already unpacked has to be removed again.
    flipped[flipped.find("second")] ^= 1;
    std::vector<std::string> archives{"no archive", zipOf({}), flipped};
    for (const auto& name : {std::string("../../evil"), std::string("a/..\\..\\evil"), device.folder() + "evil"})
        archives.push_back(zipOf({{"1.txt", "first"}, {name, "evil"}}));
    // Cuts the archive at 1, 14, 27 bytes and so on, each time losing more than the last two
    // bytes, which in a zip without a comment hold just the comment's length.
    for (std::size_t size = 1; size + 2 < sound.size(); size += 13) archives.push_back(sound.substr(0, size));

    for (const auto& archive : archives) {
        EXPECT_FALSE(unpackBook(archive)) << archive.size();
        EXPECT_THAT(files(), IsEmpty());
        EXPECT_FALSE(Files::isFolder(LocalFileLayout::bookFolder("book")));
    }
    EXPECT_FALSE(unpackBook(sound, "../book"));
    MySqlite::saveHeadZip("book.zip", sound);
    EXPECT_FALSE(MySqlite::unReadZip(device.folder() + "book.zip", device.folder() + "readstory/../"));
    EXPECT_THAT(files(), IsEmpty());
}

// A book of 700 KB unpacked to 400 MB. An archive that claims more than a book can hold writes nothing.
TEST_F(MediaFiles, AnArchiveThatUnpacksPastItsBoundsIsRefused) {
    ASSERT_TRUE(unpackBook(zipOf({{"1.txt", "old"}})));
    Entries tiny;
    // Makes 1001 files, one more than is accepted; without the last one the same set unpacks.
    for (int file = 0; file <= 1'000; ++file) tiny.emplace_back(fmt::format("{}.txt", file), "x");
    // Three files of 22 MB, 66 in all, are too much and two, 44, are not, while 25 MB is too much
    // for a single one. Zeros compress well, so the archives stay small.
    const std::string zeros(22 << 20, '\0');
    const std::string tooLarge(25 << 20, '\0');
    for (const auto& archive : {zipOf(tiny), zipOf({{"1.txt", "new"}, {"bg/bg1", tooLarge}}, true),
                                zipOf({{"bg/bg1", zeros}, {"bg/bg2", zeros}, {"bg/bg3", zeros}}, true)}) {
        EXPECT_FALSE(unpackBook(archive)) << archive.size();
        EXPECT_THAT(files(), ElementsAre("readstory/book/1.txt"));
        EXPECT_EQ(Files::read(LocalFileLayout::bookFile("book", "1.txt")), "old");
    }
    EXPECT_THAT(log.errors, Contains(StartsWith("the archive claims more than")));
    tiny.pop_back();
    EXPECT_TRUE(unpackBook(zipOf(tiny)));
    EXPECT_TRUE(unpackBook(zipOf({{"bg/bg1", zeros}, {"bg/bg2", zeros}}, true)));
}

// A disk that stops working can't be tidied up either, just as when the app is ended.
TEST_F(MediaFiles, ABookThatIsCutOffWhileUnpackingDoesNotCountAsDownloaded) {
    const auto archive = zipOf({{"1.txt", "first"}, {"bg/bg1", "second"}});
    const auto folder = LocalFileLayout::bookFolder("book");
    // Each round lets one more write through before the disk fails, until a round ends without a
    // fault; so every write is covered without knowing their number.
    for (int number = 1;; ++number) {
        SCOPED_TRACE(number);
        MySqlite::saveHeadZip("book.zip", archive);
        std::optional<WriteFault> fault(std::in_place, WriteFault::Kind::FailFromThenOn, number);
        const bool isUnpacked = MySqlite::unReadZip(LocalFileLayout::bookArchive("book"), folder);
        const bool hasStruck = fault->hasStruck();
        fault.reset();
        // The folder's presence is what marks a book as downloaded, so it may exist only when
        // unpacking succeeded.
        ASSERT_EQ(Files::isFolder(folder), isUnpacked);
        if (!hasStruck) break;
        Files::remove(folder);
    }
    EXPECT_THAT(files(), ElementsAre("readstory/book/1.txt", "readstory/book/bg/bg1"));
}

TEST_F(MediaFiles, ADamagedArchiveOfHeadsKeepsThoseThatWereThere) {
    MySqlite::saveOtherUserHead("tom", "sound picture");
    auto archive = zipOf({{"tom.png", "newer"}, {"ann.png", "fine"}});
    archive[archive.find("newer")] ^= 1;
    MySqlite::saveHeadZip("allhead.zip", archive);
    // One bad entry makes the result false but doesn't stop the others: ann's head arrives, and
    // tom's old one stays.
    EXPECT_FALSE(MySqlite::unZip("allhead.zip"));
    EXPECT_THAT(files(), ElementsAre("allhead.zip", "head/ann.png", "head/tom.png"));
    EXPECT_EQ(Files::read(LocalFileLayout::head("tom")), "sound picture");
}
