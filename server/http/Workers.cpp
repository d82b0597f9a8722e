/*
 * Runs jobs on threads that are started as needed, up to a bound, and kept for later jobs. A new
 * job goes to the thread that fell idle last, else to a new thread, else into a queue. Shutting
 * down refuses new jobs, but finishes those already accepted before it joins the threads.
 */
#include "server/http/Workers.h"

#include <utility>

namespace Server {

void Workers::enqueue(std::function<void()> job) {
    std::scoped_lock lock(mutex_);
    if (isStopping_) return;
    if (!idle_.empty()) {
        Worker& worker = *idle_.back();
        // Off the idle list under the lock, so no second job can overwrite this one before the
        // thread wakes.
        idle_.pop_back();
        worker.job = std::move(job);
        worker.woken.notify_one();
    } else if (workers_.size() < maxThreads_) {
        Worker& worker = workers_.emplace_back();
        worker.job = std::move(job);
        worker.thread = std::thread([this, &worker] { work(worker); });
    } else {
        waiting_.push_back(std::move(job));
    }
}

void Workers::shutdown() {
    {
        std::scoped_lock lock(mutex_);
        if (isStopping_) return;
        isStopping_ = true;
        for (Worker* worker : idle_) worker->woken.notify_one();
    }
    // No thread starts any more, so the list holds still.
    for (auto& worker : workers_) worker.thread.join();
}

std::size_t Workers::threadCount() {
    std::scoped_lock lock(mutex_);
    return workers_.size();
}

std::size_t Workers::idleCount() {
    std::scoped_lock lock(mutex_);
    return idle_.size();
}

void Workers::work(Worker& self) {
    std::unique_lock lock(mutex_);
    for (;;) {
        // The queue is looked at before isStopping_, so waiting jobs still run during a shutdown.
        if (!self.job && !waiting_.empty()) {
            self.job = std::move(waiting_.front());
            waiting_.pop_front();
        }
        if (self.job) {
            const auto job = std::exchange(self.job, nullptr);
            lock.unlock();
            job();
            lock.lock();
            continue;
        }
        if (isStopping_) return;
        idle_.push_back(&self);
        self.woken.wait(lock, [&] { return self.job || isStopping_; });
        // Woken by the shutdown, the thread is still listed as idle; for a job, enqueue() has
        // already taken it off.
        if (!self.job) std::erase(idle_, &self);
    }
}

}  // namespace Server
