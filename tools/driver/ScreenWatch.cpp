/*
 * Gathers the names of shown screens over repeated looks, and takes them from the reachable ones
 * when asked.
 */
#include "driver/ScreenWatch.h"

#include "ui/ScreenRegistry.h"

void ScreenWatch::look() {
    for (auto& name : ScreenRegistry::shown()) seen_.insert(std::move(name));
}

std::vector<std::string> ScreenWatch::unseen() const {
    auto names = ScreenRegistry::reachable();
    std::erase_if(names, [this](const std::string& name) { return seen_.contains(name); });
    return names;
}
