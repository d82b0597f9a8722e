/*
 * Adds an offset to the device's time, or to zero while frozen. The offset is thus a correction
 * while the clock runs and the whole time while it stands, so shift works alike in both.
 */
#include "model/Clock.h"

#include <atomic>

namespace Clock {
namespace {

using std::chrono::milliseconds;

std::atomic<bool> isFrozen = false;
std::atomic<milliseconds::rep> offset = 0;

}  // namespace

milliseconds now() {
    const auto device = std::chrono::duration_cast<milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    return milliseconds(offset) + (isFrozen ? milliseconds::zero() : device);
}

void shift(milliseconds by) {
    offset += by.count();
}

void freezeAt(milliseconds time) {
    isFrozen = true;
    offset = time.count();
}

void reset() {
    isFrozen = false;
    offset = 0;
}

}  // namespace Clock
