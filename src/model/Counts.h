// Counts that arrive from other users and the server may stand at the end of an int: raising one never overflows.
#pragma once

#include <limits>

namespace Global {

// One more, or the count as it is where no more fits.
constexpr int oneMore(int count) {
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
}

}  // namespace Global
