// Feeds a reader damaged copies of sound inputs; the sanitizers and the reader's own checks find the faults.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Tries the seeds, the inputs kept in tests/fuzz/found/`name`/, and then mutations: a few hundred that are always the
// same, or new ones for STORY_FUZZ_SECONDS. The input that failed is left in fuzz-`name`.input beside the program.
void fuzz(const std::string& name, const std::vector<std::string>& seeds,
          const std::function<void(const std::string&)>& tryInput);
