// Runs jobs in the background, in the order they were added. A stepped clock waits for each of them.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/MainThread.h"

class WorkQueue {
public:
    using Job = std::function<void(std::stop_token)>;

    explicit WorkQueue(int maxThreads) : maxThreads_(maxThreads) {}
    // Stops the running jobs and drops the waiting ones.
    ~WorkQueue();

    void add(Job job);
    // From a job: `task` runs on the main thread, unless the queue is gone by then.
    void report(std::function<void()> task) const;
    void waitUntilIdle(float seconds);

private:
    struct Entry {
        Job job;
        std::unique_ptr<MainThread::PendingWork> pending;
    };

    void work();

    const std::size_t maxThreads_;
    std::stop_source stop_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Entry> waiting_;
    std::size_t unfinished_ = 0;
    std::vector<std::thread> threads_;
};
