// Collects the log's lines for as long as it lives.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"

// Puts its own sink into Log and gives the previous one back at the end, so nested captures must
// end in reverse order. Error and MissingAsset lines are kept twice: in lines and in their own
// list.
class LogCapture {
public:
    LogCapture()
        : previous_(Log::setSink([this](Log::Level level, std::string_view line) {
              lines.emplace_back(line);
              if (level == Log::Level::Error) errors.emplace_back(line);
              if (level == Log::Level::MissingAsset) missingAssets.emplace_back(line);
          })) {}
    ~LogCapture() { Log::setSink(previous_); }

    std::vector<std::string> lines;
    std::vector<std::string> errors;
    std::vector<std::string> missingAssets;

private:
    Log::Sink previous_;
};
