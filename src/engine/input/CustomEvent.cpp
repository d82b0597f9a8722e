/*
 * Keeps a list of the living listeners, which constructor and destructor maintain, and passes a
 * text to those whose name matches.
 */
#include "engine/input/CustomEvent.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<CustomEvent*>& listeners() {
    // Never deleted, so that listeners destroyed during exit still find the list.
    static auto* instance = new std::vector<CustomEvent*>;
    return *instance;
}

}  // namespace

CustomEvent::CustomEvent(std::string name, Handler handler) : name_(std::move(name)), handler_(std::move(handler)) {
    listeners().push_back(this);
}

CustomEvent::~CustomEvent() {
    std::erase(listeners(), this);
}

void CustomEvent::dispatch(const std::string& name, const std::string& data) {
    for (const auto* listener : std::vector(listeners())) {
        // A handler may end any listener, its own too.
        if (std::ranges::count(listeners(), listener) && listener->name_ == name) Handler(listener->handler_)(data);
    }
}
