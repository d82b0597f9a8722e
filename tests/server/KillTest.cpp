// A server killed at any moment keeps every write that it has answered, and opens whole at its next start.
#include <gmock/gmock.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "model/records/Social.h"
#include "protocol/Form.h"
#include "protocol/wire/Json.h"
#include "server/StoryServer.h"
#include "server/store/Store.h"
#include "support/TempFolder.h"

using namespace std::chrono_literals;

namespace {

// Each writer is a thread with a client of its own, so the kill falls among many open calls.
constexpr int kWriters = 50;
constexpr int kRounds = 3;
// Answered writes in each round before the kill.
constexpr int kWritesBeforeKill = 300;
constexpr auto kPatience = 60s;

// Serves the folder in a process of its own, which the test kills. Gives its pid and port.
std::pair<pid_t, int> startServerProcess(const std::string& folder) {
    // The child reports its port through this pipe: ends[0] is for reading, ends[1] for writing.
    int ends[2];
    if (pipe(ends) != 0) return {0, 0};
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        StoryServer server({.dataFolder = folder, .worldFolder = ""});
        // Port 0 tells the parent that the server did not start.
        const int port = server.start() ? server.port() : 0;
        if (write(ends[1], &port, sizeof port) != sizeof port || port == 0) _exit(1);
        for (;;) pause();
    }
    // Without this the read below would never see the end of the pipe, and would hang if the child
    // died before writing.
    close(ends[1]);
    int port = 0;
    if (read(ends[0], &port, sizeof port) != sizeof port) port = 0;
    close(ends[0]);
    return {child, port};
}

TEST(ServerKill, EveryAnsweredWriteOutlivesAKill) {
    // Shared by all rounds, so each later round starts on the files that a kill left behind.
    TempFolder folder;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        const auto [child, port] = startServerProcess(folder.path());
        ASSERT_GT(port, 0);

        std::atomic<int> answered = 0;
        // Sized before the threads start, and each writer appends to its own list, so no lock is
        // needed.
        std::vector<std::vector<std::string>> kept(kWriters);
        std::vector<std::thread> writers;
        for (int writer = 0; writer < kWriters; ++writer) {
            writers.emplace_back([&, writer, port = port] {
                httplib::Client client("127.0.0.1", port);
                client.set_read_timeout(kPatience);
                for (int number = 0;; ++number) {
                    const auto id = fmt::format("r{}w{}n{}", round, writer, number);
                    Form form("comment");
                    form.add("commentInfo", Wire::toJson(Record::CommentInfo{
                                                .commentId = id, .sendUid = "ann", .receiveStoryId = "s1"}));
                    const auto result =
                        client.Post("/StoryServer/StoryService", form.body(), "application/x-www-form-urlencoded");
                    // The kill ends the writer's loop through this line. A write that was stored
                    // but not answered is not listed, since either outcome is allowed for it.
                    if (!result || result->status != 200 || result->body != "1") return;
                    kept[writer].push_back(id);
                    ++answered;
                }
            });
        }
        for (const auto deadline = std::chrono::steady_clock::now() + kPatience;
             answered < kWritesBeforeKill && std::chrono::steady_clock::now() < deadline;)
            std::this_thread::sleep_for(1ms);
        // SIGKILL cannot be caught, so the server gets no chance to flush or close anything.
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the process is gone, before its files are opened here.
        waitpid(child, &status, 0);
        // Joining has to follow the kill: the writers go on until a call fails.
        for (auto& writer : writers) writer.join();
        EXPECT_GE(answered, kWritesBeforeKill);

        // Opens the folder as the next start would, in the test's own process.
        Server::Store store(folder.path(), "");
        ASSERT_TRUE(store.prepare(""));
        EXPECT_EQ(store.database.run("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
        int lost = 0;
        for (const auto& ids : kept) {
            for (const auto& id : ids) lost += store.comments.has(id) ? 0 : 1;
        }
        EXPECT_EQ(lost, 0);
    }
}

}  // namespace
