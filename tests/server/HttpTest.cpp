/*
 * Drives a running server over HTTP and pins its answers: literal replies, media and archives,
 * refusals, a restart, and writes from several sides at once. Requests go through the fixture's
 * helpers to the port it holds, which one test points at a second server. Many refusals share the
 * body "-1" but differ in status, so status and body are checked apart.
 */
#include <filesystem>
#include <thread>

#include "engine/files/Files.h"
#include "model/Cipher.h"
#include "server/ServerTest.h"
#include "support/LogCapture.h"

using namespace std::string_literals;
using testing::HasSubstr;
using ServerHttp = ServerTest;

TEST_F(ServerHttp, AnswersLiteralRequestsWithLiteralBytes) {
    EXPECT_EQ(post(kStoryService, "method=checkNet").body, "A");
    EXPECT_EQ(post(kStoryService, "method=getVersion").body, "V1.20181124");
    EXPECT_EQ(post(kStoryService, "method=getOrder&uid=ann").body, "[]");
    EXPECT_EQ(post(kUserService, "method=getFriendEvent&uid=ann").body, "-1");
    // Form decoding turns the bare + into a space, while %26 and %2B become a literal & and +. The
    // storyId "a+b%26c%2B" is therefore kept as "a b&c+", and its & does not split the form.
    post(kStoryService, "method=upInfo&upInfo=%7B%22storyId%22%3A%22a+b%26c%2B%22%2C%22upUid%22%3A%22ann%22%7D");
    EXPECT_EQ(post(kStoryService, "method=getUpInfo&uid=ann").body, R"([{"storyId":"a b&c+","uid":"","upUid":"ann"}])");

    const auto unknownUser = post(kStoryService, "method=getUserById&uid=nobody").body;
    // The refusal is encrypted as well: the two characters of "-1" arrive as eight bytes.
    EXPECT_EQ(unknownUser.size(), 8u);
    EXPECT_EQ(Global::decryptFile(unknownUser), "-1");
}

TEST_F(ServerHttp, KeepsALongStoryAndItsMediaOverARestart) {
    auto sent = newStory("s1");
    // The tail mixes multi-byte characters with a quote, &, = and %, which have a meaning of their
    // own in JSON or in a form.
    sent.storyInfo = std::string(200'000, ',') + "小鸟 \"&=%";
    // The s suffix keeps the bytes after \0, where a plain literal would end when turned into a
    // string. The dashes and line breaks resemble a multipart boundary and must still count as
    // content.
    const auto sound = "ID3\0\r\n-------\r\n\r\n--"s;
    save(sent);
    EXPECT_EQ(upload("audioData", "s1_1.mp3", sound).body, "1");

    server.stop();
    // Status 0 means that no HTTP reply came at all.
    EXPECT_EQ(post(kStoryService, "method=checkNet").status, 0);
    server.start();

    EXPECT_EQ(story("s1"), sent);
    auto download = post(kStoryService, "method=getAudio&fileName=s1_1.mp3");
    EXPECT_EQ(download.body, sound);
    EXPECT_EQ(download.headers["Content-Disposition"], "attachment; filename=s1_1.mp3");
    // Both ends of a byte range are inclusive and count from 0, so 1-2 of "ID3" is "D3".
    const auto part = get(kStoryService + "?method=getAudio&fileName=s1_1.mp3"s, "bytes=1-2");
    EXPECT_EQ(part.status, 206);
    EXPECT_EQ(part.body, "D3");
}

TEST_F(ServerHttp, ServesTheMakersPageAtItsRootToABrowser) {
    const auto page = get("/");
    EXPECT_EQ(page.status, 200);
    EXPECT_THAT(page.headers.at("Content-Type"), testing::StartsWith("text/html"));
    EXPECT_THAT(page.body, HasSubstr("<h1>Quillmarch</h1>"));
    EXPECT_EQ(get("/index.php").status, 404);
}

TEST_F(ServerHttp, HandsOutBooksToAGetAndHeadsAsAnArchive) {
    // With no head stored the answer is "-1", not an empty archive.
    EXPECT_EQ(askUsers("getHeadZip"), "-1");
    upload("headData", "ann.png", "picture");
    EXPECT_EQ(askUsers("getHead", {{"uid", "ann.png"}}), "picture");
    // A zip file opens with "PK" and holds its entry names uncompressed, so a name can be looked
    // for in the raw bytes.
    EXPECT_THAT(askUsers("getHeadZip"), testing::AllOf(testing::StartsWith("PK"), HasSubstr("ann.png")));
    // Heads and audio are looked up apart: the name of a stored head finds nothing here.
    EXPECT_EQ(ask("getAudio", {{"fileName", "ann.png"}}), "-1");
    // What a write that was cut off leaves behind is no head.
    ASSERT_TRUE(Files::write(server.dataFolder() + "heads/bob.png.tmp", "half a picture"));
    EXPECT_EQ(askUsers("getHead", {{"uid", "bob.png.tmp"}}), "-1");
    EXPECT_THAT(askUsers("getHeadZip"), testing::Not(HasSubstr("bob.png")));
    // The ending is refused on upload too, so a finished head cannot land under a name that
    // reading passes over.
    EXPECT_EQ(upload("headData", "cleo.png.tmp", "picture").body, "-1");
    // The archive follows a new head.
    upload("headData", "dan.png", "picture");
    EXPECT_THAT(askUsers("getHeadZip"), HasSubstr("dan.png"));

    Files::createFolder(server.dataFolder() + "books");
    ASSERT_TRUE(Files::write(server.dataFolder() + "books/owl.txt", "Hoot."));
    auto book = get(kStoryService + "?method=readStroy&fileId=owl.txt"s);
    EXPECT_EQ(book.body, "Hoot.");
    EXPECT_EQ(book.headers["Content-Length"], "5");
}

TEST_F(ServerHttp, RefusesBadInputStoresNothingAndGoesOn) {
    const LogCapture quiet;
    // The one upload that succeeds here. It gives the "a.mp3%00" row a real file to come close to,
    // and is the only media file allowed at the end.
    upload("audioData", "a.mp3", "sound");
    const auto multipart = [&](const std::string& body) {
        return post(kUploadService, body, "multipart/form-data; boundary=B");
    };
    // Stops inside the file's bytes. One row sends it as it is, another adds a boundary without
    // the two closing dashes; neither may leave a cut.mp3 behind.
    const auto part =
        "--B\r\nContent-Disposition: form-data; name=\"method\"\r\n\r\nuploadHead\r\n"
        "--B\r\nContent-Disposition: form-data; name=\"audioData\"; filename=\"cut.mp3\"\r\n\r\nsou"s;
    // All the requests are sent from top to bottom while this array is built, before the first
    // answer is checked. Rows with 400, 404 or 413 fail as requests; those with 200 are
    // understood, and refused for what they carry.
    const std::pair<Response, int> cases[] = {
        {post(kStoryService, "method=dance"), 400},
        {post(kStoryService, ""), 400},
        {post(kUserService, "method=checkNet"), 400},
        {post(kStoryService, "method=checkNet&name=%4"), 400},
        {post("/elsewhere", "method=checkNet"), 404},
        {get(kStoryService + "?method=delStory&storyId=s1"s), 400},
        {get("/update/../server.sqlite"), 404},
        {get("/softfile/" + server.dataFolder() + "server.sqlite"), 404},
        {multipart(part), 400},
        {multipart(part + "\r\n--B"), 400},
        {multipart("--B\r\nno head\r\n--B--"), 400},
        // Text parts carry records, and have no more room than a form.
        {multipart("--B\r\nContent-Disposition: form-data; name=\"method\"\r\n\r\nsaveStoryInfo\r\n"
                   "--B\r\nContent-Disposition: form-data; name=\"storyInfo\"\r\n\r\n" +
                   std::string((8 << 20) + 1, '{') + "\r\n--B--"),
         413},
        {post(kStoryService, R"(method=saveStoryInfo&storyInfo={"storyId":"s1","uid":"ann")"), 200},
        {post(kStoryService, R"(method=saveStoryInfo&storyInfo={"storyId":7,"uid":"ann"})"), 200},
        {post(kStoryService, "method=saveStoryInfo&storyInfo=" + std::string(200'000, '[')), 200},
        {post(kStoryService, "method=userTop&type=upNum&startPos=-1"), 200},
        {post(kStoryService, "method=getAudio&fileName=../server.sqlite"), 200},
        {post(kStoryService, "method=getAudio&fileName=a.mp3%00"), 200},
        {post(kUserService, "method=saveUser"), 200},
        {upload("encData", "ann_enc", R"({"uid":"ann"})"), 200},
        {upload("audioData", "../out.mp3", "sound"), 200},
        {upload("audioData", "in/side.mp3", "sound"), 200},
        {upload("otherData", "b.mp3", "sound"), 200},
    };
    for (int row = 0; const auto& [response, status] : cases) {
        SCOPED_TRACE(++row);
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, "-1");
    }
    EXPECT_EQ(server.operate({"users"}) + server.operate({"stories"}), "");
    // The pattern must match a whole name, so a stray cut.mp3, out.mp3 or temporary file fails the
    // test. The ending after server.sqlite leaves room for the side files that SQLite puts next to
    // its database.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(server.dataFolder()))
        EXPECT_THAT(entry.path().filename().string(), testing::MatchesRegex("server.sqlite.*|media|a.mp3"));
}

TEST_F(ServerHttp, RefusesAnOversizedBodyAndATakenPort) {
    const TempFolder folder;
    EXPECT_FALSE(StoryServer({.dataFolder = folder.path(), .worldFolder = "", .port = server.port()}).start());

    StoryServer small({.dataFolder = folder.path(), .worldFolder = "", .maxBodyBytes = 1000});
    ASSERT_TRUE(small.start());
    // From here on the helpers talk to the small server.
    port = small.port();
    // The file alone fills the 1000 bytes allowed, so the multipart framing around it takes the
    // body over the limit.
    EXPECT_EQ(upload("audioData", "big.mp3", std::string(1000, 'x')).status, 413);
    EXPECT_EQ(ask("getAudio", {{"fileName", "big.mp3"}}), "-1");
}

TEST_F(ServerHttp, LosesNoWriteAmongClientsAndASecondProcess) {
    constexpr int kCallsEach = 20;
    save(newUser("ann"));
    // Never started: it works on the same data folder directly, beside the running server.
    StoryServer beside({.dataFolder = server.dataFolder(), .worldFolder = ""});
    {
        const auto queueUp = [&] {
            for (int call = 0; call < kCallsEach; ++call) ask("waitCountPlus", {{"uid", "ann"}});
        };
        // Both threads join at the end of this block, so the checks below see every call finished.
        const std::jthread first(queueUp), second(queueUp);
        for (int price = 1; price <= kCallsEach; ++price)
            EXPECT_TRUE(beside.operate({"set-price", "ann", std::to_string(price)}).succeeded);
    }
    // Both sides change the same user record. A write based on a stale copy would leave the count
    // below 2 * 20 = 40, or put an earlier price back in place of 20.
    EXPECT_EQ(user("ann").waitCount, 2 * kCallsEach);
    EXPECT_EQ(user("ann").price, kCallsEach);
}

TEST_F(ServerHttp, ATestCanFailOrCutAReply) {
    server.replaceReply("saveStoryInfo", Server::Reply::error(Server::Reply::kServerError));
    EXPECT_EQ(post(kStoryService, "method=saveStoryInfo&storyInfo=" + Wire::toJson(newStory("s1"))).status, 500);
    // The replaced reply stands in for the call itself: no story is stored, yet the call is still
    // recorded.
    EXPECT_EQ(server.operate({"stories"}), "");
    EXPECT_EQ(server.calls("saveStoryInfo").size(), 1u);

    // The empty method name takes in checkNet as well. A reply that breaks off counts as none, so
    // its half body comes with status 0.
    server.replaceReply("", {.body = "half of it", .breaksOff = true});
    EXPECT_EQ(post(kStoryService, "method=checkNet").status, 0);
    server.behaveNormally();
    EXPECT_EQ(ask("checkNet"), "A");
}
