// The server's threads: as many as the connections at once need, and the last to fall idle takes the next.
#include "server/http/Workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <semaphore>
#include <set>

using namespace std::chrono_literals;
using Server::Workers;

namespace {

// Far longer than a thread takes to fall idle, even on a loaded machine.
constexpr auto kPatience = 30s;

bool waitUntil(const std::function<bool()>& isDone) {
    const auto end = std::chrono::steady_clock::now() + kPatience;
    while (!isDone()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::yield();
    }
    return true;
}

}  // namespace

// Handed round every thread in turn, each would fill memory of its own and keep it: after a burst has started a few,
// one call at a time goes on the same one.
TEST(Workers, OneCallAtATimeKeepsToTheLastIdleThread) {
    constexpr int kBurst = 3;
    Workers workers(8);
    const auto isIdle = [&] { return workers.idleCount() == workers.threadCount(); };
    std::latch burst(kBurst);
    for (int call = 0; call < kBurst; ++call) workers.enqueue([&] { burst.arrive_and_wait(); });
    ASSERT_TRUE(waitUntil(isIdle));
    EXPECT_EQ(workers.threadCount(), kBurst);

    std::set<std::thread::id> threads;
    for (int call = 0; call < 20; ++call) {
        std::binary_semaphore done(0);
        workers.enqueue([&] {
            threads.insert(std::this_thread::get_id());
            done.release();
        });
        done.acquire();
        ASSERT_TRUE(waitUntil(isIdle));
    }
    EXPECT_EQ(threads.size(), 1);
    EXPECT_EQ(workers.threadCount(), kBurst);
}

TEST(Workers, CallsBeyondTheMostWaitAndAllRunBeforeTheEnd) {
    constexpr int kMost = 3, kCalls = 5;
    Workers workers(kMost);
    std::atomic<int> started = 0, finished = 0;
    std::latch gate(1);
    for (int call = 0; call < kCalls; ++call)
        workers.enqueue([&] {
            ++started;
            gate.wait();
            ++finished;
        });
    ASSERT_TRUE(waitUntil([&] { return started == kMost; }));
    EXPECT_EQ(workers.threadCount(), kMost);
    EXPECT_EQ(started, kMost);

    gate.count_down();
    workers.shutdown();
    EXPECT_EQ(finished, kCalls);
    workers.enqueue([&] { ++finished; });
    EXPECT_EQ(finished, kCalls);
}
