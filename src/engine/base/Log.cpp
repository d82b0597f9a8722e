#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Log {
namespace {

struct State {
    std::recursive_mutex mutex;
    Sink sink;
};

// Never destroyed, so that destructors can still log while the process exits.
State& state() {
    static auto* instance = new State;
    return *instance;
}

}  // namespace

Sink setSink(Sink sink) {
    std::scoped_lock lock(state().mutex);
    return std::exchange(state().sink, std::move(sink));
}

void write(Level level, std::string_view line) {
    if (line.ends_with('\n')) line.remove_suffix(1);
    std::scoped_lock lock(state().mutex);
    if (state().sink) return state().sink(level, line);
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace Log
