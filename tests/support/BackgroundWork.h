// Waiting for transfers without a running director.
#pragma once

#include "engine/base/MainThread.h"

// Delivers the results of background work, and of the work that they start, a few rounds deep.
inline void deliverResults() {
    for (int round = 0; round < 8; ++round) {
        MainThread::waitForPendingWork(30);
        MainThread::runPosted();
    }
}
