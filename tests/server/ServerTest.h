// Talks to a server over plain HTTP, without the app's client.
#pragma once

#include <gmock/gmock.h>

#include "model/records/StoryInfo.h"
#include "protocol/wire/Json.h"
#include "support/TestServer.h"

class ServerTest : public testing::Test {
protected:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    struct Response {
        int status = 0;  // 0: no whole reply came.
        std::string body;
        std::map<std::string, std::string> headers;
    };

    static constexpr char kStoryService[] = "/StoryServer/StoryService";
    static constexpr char kUserService[] = "/StoryServer/UserService";
    static constexpr char kUploadService[] = "/StoryServer/UploadService";
    static constexpr char kForm[] = "application/x-www-form-urlencoded";

    explicit ServerTest(TestServer::World world = TestServer::World::Empty) : server(world) {}

    Response get(const std::string& path, const std::string& range = "");
    Response post(const std::string& path, const std::string& body, const std::string& contentType = kForm);
    // With the bytes that the app sends.
    Response upload(const std::string& partName, const std::string& fileName, const std::string& bytes);

    // The reply's body, from the story service or from the user service.
    std::string ask(const std::string& method, const Fields& fields = {}, const char* service = kStoryService);
    std::string askUsers(const std::string& method, const Fields& fields = {}) {
        return ask(method, fields, kUserService);
    }

    template <class Kind>
    std::string send(const std::string& method, const std::string& field, const Kind& record) {
        return ask(method, {{field, Wire::toJson(record)}});
    }
    template <class Kind>
    std::vector<Kind> list(const std::string& method, const Fields& fields = {}, const char* service = kStoryService) {
        return Wire::parseList<Kind>(ask(method, fields, service)).value();
    }

    static Record::UserData newUser(const std::string& uid);
    void save(const Record::UserData& user);
    Record::UserData user(const std::string& uid);

    // As its author uploads it.
    static Record::StoryInfo newStory(const std::string& storyId, const std::string& uid = "ann");
    void save(const Record::StoryInfo& story);
    Record::StoryInfo story(const std::string& storyId);
    // Uploads it and has it passed.
    Record::StoryInfo publish(const Record::StoryInfo& story);
    std::vector<std::string> storyIds(const std::string& method, const Fields& fields = {});

    TestServer server;
    int port = server.port();  // Where the calls go.
};
