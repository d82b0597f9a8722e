/*
 * Starts threads on demand, up to a limit, to drain one queue whose state is guarded by a mutex.
 */
#include "engine/base/WorkQueue.h"

#include <chrono>

WorkQueue::~WorkQueue() {
    stop_.request_stop();
    for (auto& thread : threads_) thread.join();
}

void WorkQueue::add(Job job) {
    std::scoped_lock lock(mutex_);
    waiting_.push_back({std::move(job), std::make_unique<MainThread::PendingWork>()});
    ++unfinished_;
    // Running jobs count as unfinished too, so a thread is added only when the existing ones are
    // too few.
    if (threads_.size() < std::min(unfinished_, maxThreads_)) threads_.emplace_back([this] { work(); });
    changed_.notify_all();
}

void WorkQueue::report(std::function<void()> task) const {
    // The token shares ownership of the stop state, so it can be asked even after the queue is
    // destroyed.
    MainThread::post([stop = stop_.get_token(), task = std::move(task)] {
        if (!stop.stop_requested()) task();
    });
}

void WorkQueue::waitUntilIdle(float seconds) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, std::chrono::duration<float>(seconds), [this] { return unfinished_ == 0; });
}

void WorkQueue::work() {
    const auto stop = stop_.get_token();
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return !waiting_.empty(); }) && !stop.stop_requested()) {
        // Lives until the round ends, so the pending mark outlasts the job and whatever it posts.
        const Entry entry = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        entry.job(stop);
        lock.lock();
        --unfinished_;
        changed_.notify_all();
    }
}
