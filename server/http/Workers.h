// The threads that answer the server's connections. The next connection goes to the thread that fell idle last, and a
// thread starts only when every one is busy, so the threads at work are as many as the connections at once: the rest
// sleep on untouched. Handed round all of them in turn, each of the many threads would fill memory of its own, its
// own caches of freed blocks in the C library among it, and would keep it.
#pragma once

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace Server {

class Workers final : public httplib::TaskQueue {
public:
    explicit Workers(std::size_t maxThreads) : maxThreads_(maxThreads) {}
    ~Workers() override { shutdown(); }
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    // With every thread busy, the job waits for the first that is done.
    void enqueue(std::function<void()> job) override;
    // Runs the jobs that wait, and then ends the threads.
    void shutdown() override;

    std::size_t threadCount();
    std::size_t idleCount();

private:
    struct Worker {
        std::function<void()> job;
        std::condition_variable woken;
        std::thread thread;
    };

    void work(Worker& self);

    const std::size_t maxThreads_;
    std::mutex mutex_;
    std::list<Worker> workers_;
    // The last to fall idle at the back.
    std::vector<Worker*> idle_;
    std::deque<std::function<void()>> waiting_;
    bool isStopping_ = false;
};

}  // namespace Server
