/*
 * Keeps one state behind a mutex: the tasks waiting for the main thread, and a count of background
 * work that wakes its waiters on reaching zero.
 */
#include "engine/base/MainThread.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

namespace MainThread {
namespace {

struct State {
    std::mutex mutex;
    std::condition_variable workDone;
    std::vector<std::function<void()>> tasks;
    int pendingWork = 0;
};

// Never destroyed, because workers may still post while the process exits.
State& state() {
    static auto* instance = new State;
    return *instance;
}

auto takeTasks() {
    std::scoped_lock lock(state().mutex);
    return std::exchange(state().tasks, {});
}

}  // namespace

void post(std::function<void()> task) {
    std::scoped_lock lock(state().mutex);
    state().tasks.push_back(std::move(task));
}

void runPosted() {
    // The whole list is taken and the lock released before the first task runs, so a task may post
    // another without deadlock; that one waits for the next call.
    for (const auto& task : takeTasks()) task();
}

PendingWork::PendingWork() {
    std::scoped_lock lock(state().mutex);
    ++state().pendingWork;
}

PendingWork::~PendingWork() {
    std::scoped_lock lock(state().mutex);
    if (--state().pendingWork == 0) state().workDone.notify_all();
}

bool waitForPendingWork(float seconds) {
    std::unique_lock lock(state().mutex);
    return state().workDone.wait_for(lock, std::chrono::duration<float>(seconds),
                                     [] { return state().pendingWork == 0; });
}

void discardPosted() {
    // The returned list is destroyed here, after the lock is released.
    takeTasks();
}

}  // namespace MainThread
