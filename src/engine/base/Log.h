// The platform log: one line per call, from any thread.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace Log {

enum class Level {
    Info,
    Error,
    MissingAsset,  // A picture, sound or text that the package should hold and does not.
};

using Sink = std::function<void(Level, std::string_view)>;

// Sends later lines to `sink` instead of standard error (null restores that). Returns the sink before it.
Sink setSink(Sink sink);
void write(Level level, std::string_view line);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

inline void missingAsset(std::string_view kind, std::string_view name) {
    write(Level::MissingAsset, fmt::format("missing {}: {}", kind, name));
}

}  // namespace Log
