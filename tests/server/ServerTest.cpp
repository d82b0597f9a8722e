/*
 * Carries the tests' calls to the server over HTTP and turns its replies back into records.
 * Requests leave through get and post, which make a new client for the call, so no connection
 * carries over to the next. ask and upload build on post, and the helpers for users and stories
 * build on those two. A helper that saves checks for the answer "1" by itself, so a test sees a
 * refused save as a failure at once.
 */
#include "server/ServerTest.h"

#include <httplib.h>

#include "model/Cipher.h"
#include "model/Config.h"
#include "protocol/Form.h"

namespace {

constexpr char kHost[] = "127.0.0.1";

// A template because Response is a protected type of ServerTest that a free function cannot name;
// the calling members pass it in. A request that got no reply becomes a Response with status 0.
template <class Response>
Response responseOf(const httplib::Result& result) {
    if (!result) return {};
    return {result->status, result->body, {result->headers.begin(), result->headers.end()}};
}

}  // namespace

ServerTest::Response ServerTest::get(const std::string& path, const std::string& range) {
    const auto headers = range.empty() ? httplib::Headers() : httplib::Headers{{"Range", range}};
    return responseOf<Response>(httplib::Client(kHost, port).Get(path, headers));
}

ServerTest::Response ServerTest::post(const std::string& path, const std::string& body,
                                      const std::string& contentType) {
    return responseOf<Response>(httplib::Client(kHost, port).Post(path, body, contentType));
}

ServerTest::Response ServerTest::upload(const std::string& partName, const std::string& fileName,
                                        const std::string& bytes) {
    const bool isUser = partName == "encData";
    // The header gives the boundary as "-----T", and a delimiter in the body is that with two more
    // dashes in front, hence seven here; the last one also ends in two.
    std::string body =
        isUser ? "" : "-------T\r\nContent-Disposition: form-data; name=\"method\"\r\n\r\nuploadHead\r\n";
    body += "-------T\r\nContent-Disposition: form-data; name=\"" + partName + "\"; filename=\"" + fileName +
            "\"\r\nContent-Type: audio/mp3\r\n\r\n" + bytes + "\r\n-------T--";
    return post(isUser ? kUserService : kUploadService, body, "multipart/form-data; boundary=-----T");
}

std::string ServerTest::ask(const std::string& method, const Fields& fields, const char* service) {
    Form form(method);
    for (const auto& [name, value] : fields) form.add(name, value);
    const auto response = post(service, form.body());
    EXPECT_EQ(response.status, 200) << method;
    return response.body;
}

Record::UserData ServerTest::newUser(const std::string& uid) {
    Record::UserData user;
    user.uid = uid;
    user.name = "Name of " + uid;
    return user;
}

void ServerTest::save(const Record::UserData& user) {
    const auto bytes = Global::desEncrypt(Wire::toJson(user), Config::get(Config::Key::UserRecordKey));
    EXPECT_EQ(upload("encData", user.uid + "_enc", bytes).body, "1");
}

// The reply comes encrypted, so it is decrypted before it is parsed, unlike a story's.
Record::UserData ServerTest::user(const std::string& uid) {
    return Wire::parseRecord<Record::UserData>(Global::decryptFile(ask("getUserById", {{"uid", uid}}))).value();
}

Record::StoryInfo ServerTest::newStory(const std::string& storyId, const std::string& uid) {
    return {.uid = uid,
            .storyId = storyId,
            .storyName = "The Owl " + storyId,
            .storyInfo = "1,2,3,4,100",
            .updateTime = "2024-05-01",
            .status = StoryStatus::Waiting,
            .isShow = 1};
}

void ServerTest::save(const Record::StoryInfo& story) {
    EXPECT_EQ(send("saveStoryInfo", "storyInfo", story), "1");
}

Record::StoryInfo ServerTest::story(const std::string& storyId) {
    return Wire::parseRecord<Record::StoryInfo>(ask("getStoryById", {{"storyId", storyId}})).value();
}

// Returns the story as the server holds it after the pass, which tests then use as a reader's
// copy.
Record::StoryInfo ServerTest::publish(const Record::StoryInfo& sent) {
    save(sent);
    server.operate({"pass-story", sent.storyId});
    return story(sent.storyId);
}

std::vector<std::string> ServerTest::storyIds(const std::string& method, const Fields& fields) {
    std::vector<std::string> ids;
    for (const auto& story : list<Record::StoryInfo>(method, fields)) ids.push_back(story.storyId);
    return ids;
}
