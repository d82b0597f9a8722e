// These loop over the dispatcher's table, so a new row or receiver is covered as soon as it is there.
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/files/Files.h"
#include "protocol/Request.h"
#include "routing/RoutingTest.h"
#include "support/LogCapture.h"

using namespace testing;

namespace {

class BadReplies : public RoutingTest {
protected:
    // Puts a counter in the place of each row's failure handler, posts a request under the row's
    // tag and expects one failure and a log line that ends in the tag.
    void expectEveryRowToFailOnce(const std::string& logPrefix) {
        for (ReplyRow* row : replies.rows()) {
            int failures = 0;
            // The counter refers to a local variable, so the row's own handler must be back before
            // the loop body ends.
            const auto route = std::exchange(row->onFailure, [&] { ++failures; });
            Request::post(row->tag(), Service::Story, Form("checkNet"));
            deliverResults();
            row->onFailure = route;
            EXPECT_EQ(failures, 1) << row->tag();
            EXPECT_THAT(log.errors, Contains(logPrefix + std::string(row->tag())));
        }
    }

    LogCapture log;
};

}  // namespace

TEST_F(BadReplies, ChangeNothingOnTheDevice) {
    signInAsNewWeChatUser("wx1");
    const Record::Account before = *UserInfo::getInstance();

    feedBadRepliesToEveryRow();
    deliverResults();

    // The account is loaded from the database again, so that the comparison covers what was stored
    // and not only what was in memory.
    ASSERT_TRUE(MySqlite::user()->initVisitorUserInfoFromDB(UserRowId::WeChat));
    EXPECT_TRUE(*UserInfo::getInstance() == before);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Files::writablePath())) {
        // The path is made relative, so that the pattern can be anchored at the folder names.
        const std::string path = entry.path().string().substr(Files::writablePath().size());
        EXPECT_THAT(path, Not(ContainsRegex("^(head|record|readstory)/")));
    }
}

TEST_F(BadReplies, AnotherStatusFailsWhateverTheBody) {
    server.replaceReply("", {.body = "A", .status = 500});
    expectEveryRowToFailOnce("error method:");
}

TEST_F(BadReplies, ARefusedConnectionFails) {
    server.stop();
    expectEveryRowToFailOnce("method:");
}
