// What goes over the wire, held against literal bytes, so that client and server can't drift together.
#include <gmock/gmock.h>

#include "engine/files/Files.h"
#include "model/Cipher.h"
#include "protocol/wire/Json.h"
#include "support/Network.h"
#include "support/RecordingServer.h"
#include "support/TempFolder.h"

using namespace testing;
using namespace std::string_literals;

namespace {

// Sends requests through the real client to a server that records them, and compares the recorded
// head and body with literal text.
class Requests : public Test {
protected:
    Requests() { Files::setWritablePath(folder.path()); }
    // The user is a singleton, so without this the uid and login kind set in one test would still
    // be there in the next.
    ~Requests() override { UserInfo::destroyInstance(); }

    RecordingServer::Request sent() {
        // The exchange has to finish before the server is asked what it received. Taking the
        // requests also clears them, so a test calls this once for each request it sends.
        deliverResults();
        const auto requests = server.takeRequests();
        EXPECT_THAT(requests, SizeIs(1));
        return requests.empty() ? RecordingServer::Request() : requests.front();
    }

    void expectPost(const std::string& service, const std::string& body) {
        const auto request = sent();
        EXPECT_THAT(request.head, StartsWith("POST /StoryServer/" + service + " HTTP/1.1\r\n")) << body;
        EXPECT_EQ(request.body, body);
    }

    // Returns the 31 random characters of the boundary, which follow five fixed dashes.
    static std::string randomTextOf(const RecordingServer::Request& request) {
        const std::string header = "\r\nContent-Type: multipart/form-data; boundary=-----";
        EXPECT_THAT(request.head, ContainsRegex(header + "[0-9A-Za-z_]{31}\r\n"));
        return request.head.substr(request.head.find(header) + header.size(), 31);
    }

    // The order matters: the session needs the address of a server that already exists, and the
    // members are destroyed in reverse, the session before its server.
    TempFolder folder;
    RecordingServer server;
    NetworkSession session{server.address()};
    NetworkUtil& network = *NetworkUtil::getInstance();
};

}  // namespace

TEST_F(Requests, FormsKeepTheOrderAndTheSpellingsOfTheServer) {
    // Names on the wire can differ from those in the client: this method sends checkNet, a story
    // id goes up as uid below, and readStroy is spelt just so.
    network.checkHotUpdateNet();
    expectPost("StoryService", "method=checkNet");
    // The start position goes before the tags, the reverse of the argument order, and the comma is
    // sent as %2C.
    network.getClassifySearchList("22,27", 40);
    expectPost("StoryService", "method=getStoryByTag&startPos=40&tags=22%2C27");
    network.getCommentListByStoryId("s1");
    expectPost("StoryService", "method=getCommentByStoryId&uid=s1");
    network.getReadZip("b1.txt");
    expectPost("StoryService", "method=readStroy&fileId=b1.txt");
    // The tutorial is an ordinary story with a fixed id, fetched by the same method as other
    // stories.
    network.getVideoTutorial();
    expectPost("StoryService", "method=getStoryById&storyId=d5960053-798a-4a68-b51a-0d1804f0da1e");
    network.userTop(RankType::kUpNum, 20);
    expectPost("StoryService", "method=userTop&type=upNum&startPos=20");
    network.getHead("u_1.png");
    expectPost("UserService", "method=getHead&uid=u_1.png");
    network.changeMoney("u", -5);
    expectPost("UserService", "method=changeMoney&uid=u&money=-5");
}

TEST_F(Requests, NoValueCanBreakOutOfItsField) {
    // The & becomes %26 and the = becomes %3D, so the text can't add a second method field. A
    // blank turns into +, a real plus sign into %2B, and the zero byte into %00 instead of ending
    // the value.
    network.getStoryListByName("a b&method=x+100%\n熊\0!"s);
    expectPost("StoryService", "method=getStoryByName&name=a+b%26method%3Dx%2B100%25%0A%E7%86%8A%00%21");
}

TEST_F(Requests, ARecordIsOneEncodedValue) {
    // The record is written as JSON first and then form-encoded as a whole, so the & inside uid
    // ends up as %26 within the one upInfo field.
    network.saveUpInfo({.storyId = "s", .uid = "a&b", .upUid = "u"});
    expectPost("StoryService",
               "method=upInfo&upInfo=%7B%22storyId%22%3A%22s%22%2C%22uid%22%3A%22a%26b%22%2C%22upUid%22%3A%22u%22%7D");
    network.userEvent({.msgId = "m", .useridbName = "not sent"});
    EXPECT_THAT(sent().body,
                AllOf(StartsWith("method=invitePK&event=%7B%22msgId%22%3A%22m%22"), Not(HasSubstr("sent"))));
}

TEST_F(Requests, MediaGoUpAsMultipartFormsWithAFreshBoundary) {
    // A delimiter line has seven dashes: two that multipart adds and the five that begin the
    // boundary. The last one ends in two more.
    const auto form = [](const std::string& text, const std::string& fileHead, const std::string& bytes) {
        return "-------" + text + "\r\nContent-Disposition: form-data; name=\"method\"\r\n\r\nuploadHead\r\n-------" +
               text + "\r\nContent-Disposition: form-data; " + fileHead + "\r\n\r\n" + bytes + "\r\n-------" + text +
               "--";
    };
    // The zero byte, the line break and the two dashes would cut or end the part if the bytes were
    // handled as text.
    const std::string bytes = "\x89PNG\0\r\n--"s;

    network.uploadRecord("cover_s1.png", bytes);
    const auto cover = sent();
    EXPECT_THAT(cover.head, StartsWith("POST /StoryServer/UploadService "));
    EXPECT_EQ(cover.body, form(randomTextOf(cover),
                               "name=\"audioData\"; filename=\"cover_s1.png\"\r\nContent-Type: audio/png", bytes));

    network.uploadHead("u1.png", bytes);
    const auto head = sent();
    EXPECT_EQ(head.body,
              form(randomTextOf(head), "name=\"headData\"; filename=\"u1.png\"\r\nContent-Type: image/png", bytes));
    EXPECT_NE(randomTextOf(head), randomTextOf(cover));
}

TEST_F(Requests, TheUserGoesUpEncryptedUnderTheNameOfItsCopyOnTheDevice) {
    // The prefix "G:" is not part of the file name: the copy of this user is 12345_enc.
    UserInfo::getInstance()->uid = "G:12345";
    UserInfo::getInstance()->loginKind = LoginKind::Account;
    UserInfo::UserData record;
    record.uid = "G:12345";
    record.propList = {5001};

    network.saveUser(record);
    const auto request = sent();
    const std::string text = randomTextOf(request);
    const std::string copy = Files::read(folder.path() + "12345_enc");
    EXPECT_THAT(request.head, StartsWith("POST /StoryServer/UserService "));
    EXPECT_EQ(request.body, "-------" + text +
                                "\r\nContent-Disposition: form-data; name=\"encData\"; "
                                "filename=\"12345_enc\"\r\nContent-Type: application/octet-stream\r\n\r\n" +
                                copy + "\r\n-------" + text + "--");
    // The request was compared with the copy, so the copy itself must be decrypted to show that it
    // holds the record.
    EXPECT_EQ(Wire::parseRecord<UserInfo::UserData>(Global::decryptFile(copy)), record);
}

TEST_F(Requests, AnUploadReportsItsProgressBeforeItsReply) {
    const Listener upload(network.replies().uploadRecord);
    std::vector<std::int64_t> steps;
    network.uploadRecord("video_s1.mp4", std::string(3'000'000, 'v'), [&](std::int64_t sentBytes, std::int64_t) {
        // Runs during the upload, when the reply must not have been heard yet.
        EXPECT_THAT(upload.heard, IsEmpty());
        steps.push_back(sentBytes);
    });
    // The last step counts the whole multipart body, form heads included, so it is compared with
    // the body's size and not with the 3,000,000 bytes of the video.
    const auto size = std::ssize(sent().body);
    ASSERT_THAT(steps, Not(IsEmpty()));
    EXPECT_EQ(steps.back(), size);
    EXPECT_THAT(upload.heard, SizeIs(1));
}

TEST_F(Requests, AWeChatResultFetchesTheHeadAndLooksTheUserUp) {
    const Listener head(network.replies().getWXHead);
    network.wxCallBack("wx1", "Mia", server.address() + "/heads/132");
    deliverResults();

    // One callback leads to two requests, and the head is asked for before the user. Its address
    // points to the recording server, so the test needs no other host.
    const auto requests = server.takeRequests();
    ASSERT_THAT(requests, SizeIs(2));
    EXPECT_THAT(requests[0].head, StartsWith("GET /heads/132 "));
    EXPECT_EQ(requests[1].body, "method=getUserById&uid=wx1");
    EXPECT_THAT(head.heard, SizeIs(1));
    EXPECT_EQ(network.pendingLoginName(), "Mia");
}
