// The world that a new server starts with, fetched as the app fetches it and opened with the app's own readers.
#include <fmt/format.h>

#include "engine/files/Files.h"
#include "engine/graphics/Image.h"
#include "engine/media/TrackDecoder.h"
#include "model/LocalFileLayout.h"
#include "model/Strings.h"
#include "server/ServerTest.h"
#include "storage/MySqlite.h"
#include "support/TestDatabases.h"

using namespace Record;
using testing::Contains;
using testing::Field;

// Starts the server with its built world in place of the empty one, and keeps a folder on the side
// for files that the app's readers open by path.
class ServerWorld : public ServerTest {
protected:
    ServerWorld() : ServerTest(TestServer::World::Built) {}

    // This is the first page of the ranking, so it holds at most twenty stories, and the tests
    // below see no others.
    std::vector<StoryInfo> stories() { return list<StoryInfo>("userTop", {{"type", "upNum"}, {"startPos", "0"}}); }
    static bool isPicture(const std::string& bytes) { return !Image::decode(bytes).isEmpty(); }

    // 0 when the file has no such track that plays.
    double secondsOf(const std::string& name, TrackDecoder::Kind kind) {
        EXPECT_TRUE(Files::write(device.folder() + name, ask("getAudio", {{"fileName", name}})));
        const auto track = TrackDecoder::open(device.folder() + name, kind);
        // Decoding a frame shows that the track really plays; a duration alone could come from the
        // file's header.
        return track && track->nextFrame() ? track->duration() : 0;
    }

    TestDatabases device;
};

TEST_F(ServerWorld, NoListIsEmpty) {
    const std::pair<std::string, Fields> lists[] = {
        {"getDailyStory", {}},
        {"getBoutiqueStory", {{"mark", "1"}}},
        {"userTop", {{"type", "nominate"}, {"startPos", "0"}}},
        {"getStoryByTag", {{"startPos", "0"}, {"tags", "27"}}},
        {"getHallOfFameUser", {{"flag", "isHallOfFameUser"}}},
        {"getHallOfFameUser", {{"flag", "isPsychologyTeacher"}}},
        {"getHallOfFameUser", {{"flag", "isCommentTeacher"}}},
        {"getTipList", {}},
        {"getActivePrize", {}},
        {"getPropList", {}},
        {"getAllCrowd", {}},
    };
    // An array that opens with an object has at least one entry. An empty list, or the "-1" of a
    // refusal, fails here without a parser for every record type.
    for (const auto& [method, fields] : lists) EXPECT_THAT(ask(method, fields), testing::StartsWith("[{")) << method;
    for (const int id : {22, 27}) EXPECT_THAT(list<StoryTagInfo>("getTagList"), Contains(Field(&StoryTagInfo::id, id)));
    EXPECT_THAT(stories(), Contains(Field(&StoryInfo::isCharge, 1)));
    EXPECT_EQ(story(std::string(Wire::kTutorialStoryId)).type, StoryType::Video);
}

TEST_F(ServerWorld, StoriesOfEveryTypeHaveTheirAuthorsAndTheirMedia) {
    constexpr double kTolerance = 0.2;
    std::set<StoryType> types;
    for (const auto& told : stories()) {
        SCOPED_TRACE(told.storyName);
        types.insert(told.type);
        EXPECT_EQ(user(told.uid).shownName(), told.name);
        EXPECT_TRUE(isPicture(askUsers("getHead", {{"uid", LocalFileLayout::headName(told.uid)}})));

        const auto seconds = Global::strToVector(told.durationInfo, "/");
        // durationInfo holds one length per page, split by slashes: "3/4/2" goes with a pageNum of
        // 3. The check has to stop the test, because the loop below reads seconds by page number,
        // page 1 at index 0.
        ASSERT_EQ(std::ssize(seconds), told.pageNum);
        if (told.type == StoryType::StorySet) {
            // A set's storyInfo is a list of story ids, and the stories in it must exist and share
            // the set's author.
            for (const auto& member : Global::strSeparateToVector(told.storyInfo, ","))
                EXPECT_EQ(story(member).uid, told.uid);
        } else if (told.type == StoryType::Video) {
            // One file holds both tracks, and both must last as long as the record says.
            for (const auto kind : {TrackDecoder::Kind::Picture, TrackDecoder::Kind::Sound})
                EXPECT_NEAR(secondsOf(LocalFileLayout::videoName(told.storyId), kind), seconds.at(0), kTolerance);
        } else {
            EXPECT_GT(told.pageNum, 0);
            for (int page = 1; page <= told.pageNum; ++page) {
                EXPECT_NEAR(secondsOf(LocalFileLayout::narrationName(told.storyId, page), TrackDecoder::Kind::Sound),
                            seconds[page - 1], kTolerance);
            }
        }
        if (told.type == StoryType::StorySet || told.type == StoryType::Video) {
            EXPECT_TRUE(isPicture(ask("getAudio", {{"fileName", LocalFileLayout::coverName(told.storyId)}})));
        }
    }
    // A set drops repeats, so this counts the different types met on the first page of the
    // ranking.
    EXPECT_EQ(types.size(), 7u);
}

TEST_F(ServerWorld, BooksUnpackIntoWhatTheEditorAndTheReaderOpen) {
    std::set<std::pair<int, CoinType>> editorPrices;
    for (const auto& book : list<ReadStoryInfo>("getXtgList")) {
        SCOPED_TRACE(book.title);
        EXPECT_TRUE(isPicture(ask("readStroy", {{"fileId", "tooling_" + book.fileId + ".jpg"}})));
        // The request names a .txt whatever the book's type, but only a Text book answers with
        // text, opened by the UTF-8 byte order mark. The others answer with an archive to unpack.
        const auto bytes = get(fmt::format("{}?method=readStroy&fileId={}.txt", kStoryService, book.fileId)).body;
        if (book.type == ReadStoryType::Text) {
            EXPECT_TRUE(bytes.starts_with("\xEF\xBB\xBF"));
            continue;
        }
        const auto archive = LocalFileLayout::bookArchive(book.fileId);
        const auto folder = LocalFileLayout::bookFolder(book.fileId);
        // Unpacking needs the written archive and the checks below need the folder, so a failure
        // of either ends the test.
        ASSERT_TRUE(Files::write(archive, bytes) && MySqlite::unReadZip(archive, folder));
        if (book.type == ReadStoryType::PictureBookToRead) {
            EXPECT_TRUE(isPicture(Files::read(folder + "1.png")) && Files::exists(folder + "1.txt"));
            continue;
        }

        // Only books for the editor get this far. Equal pairs count once, so the 4 expected below
        // are one pair for free books and three for paid ones; free books with differing coin
        // types would raise it.
        editorPrices.emplace(book.isCharge, book.coinType);
        EXPECT_EQ(Image::measure(folder + "bg/bg1.png"), Size(1920, 1080));
        const auto items = MySqlite::book(LocalFileLayout::bookDatabase(book.fileId))->getImageBookItemInfo();
        EXPECT_FALSE(items.empty());
        for (const auto& item : items) {
            // A still item is a single picture, such as item/item7.png; any other kind has a
            // folder of its own, with item/item7/item7.json in it.
            const auto art = item.kind == ItemKind::Still ? fmt::format("item/item{}.png", item.itemId)
                                                          : fmt::format("item/item{0}/item{0}.json", item.itemId);
            EXPECT_TRUE(Files::exists(folder + art)) << art;
        }
    }
    EXPECT_EQ(editorPrices.size(), 4u) << "free, and one in each currency";
}

// A server that built its world again at the second start would bring the deleted story back. The
// count shows this only while the world's stories fit on one page of the ranking, or the next
// story would fill the gap. The fixture read the port once, so the restarted server must listen on
// the same one.
TEST_F(ServerWorld, MovesInOnlyOnce) {
    const auto before = stories();
    ask("delStory", {{"storyId", before.at(0).storyId}});
    server.stop();
    server.start();
    EXPECT_EQ(stories().size(), before.size() - 1);
}
