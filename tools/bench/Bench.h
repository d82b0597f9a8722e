// The benchmark's figures. A source file of this folder adds one by defining a Bench::Figure at namespace scope.
#pragma once

#include <functional>
#include <string>

namespace Bench {

struct Figure {
    // `measure` finds an empty writable folder, and returns NaN when what it measures does not work.
    Figure(std::string name, std::function<double()> measure);
};

// Runs `measure` in a process of its own, in an empty writable folder: NaN when it fails or dies.
double measureAlone(const std::function<double()>& measure);

// The median time of `rounds` calls.
double medianSeconds(int rounds, const std::function<void()>& work);

}  // namespace Bench
