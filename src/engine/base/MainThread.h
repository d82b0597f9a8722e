// Hands the results of background work to the main thread.
#pragma once

#include <functional>

namespace MainThread {

// From any thread: `task` runs in the next step, after the tasks posted before it.
void post(std::function<void()> task);
// Runs what has been posted so far. The director does this once a step.
void runPosted();

// Marks background work whose result is still to be posted; a stepped clock waits for it.
class PendingWork {
public:
    PendingWork();
    ~PendingWork();
    PendingWork(const PendingWork&) = delete;
    PendingWork& operator=(const PendingWork&) = delete;
};

// Blocks until no work is pending, or for `seconds` at most. False when the time ran out.
bool waitForPendingWork(float seconds);
// Forgets the tasks that have not run yet.
void discardPosted();

}  // namespace MainThread
