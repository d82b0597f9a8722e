#include "ui/ScreenRegistry.h"

#include <algorithm>

namespace ScreenRegistry {
namespace {

std::vector<ScreenEntry>& entries() {
    static std::vector<ScreenEntry> list;
    return list;
}

auto byName(std::string_view name) {
    return std::ranges::find(entries(), name, &ScreenEntry::name);
}

}  // namespace

const std::vector<ScreenEntry>& all() {
    return entries();
}

const ScreenEntry* find(std::string_view name) {
    const auto entry = byName(name);
    return entry == entries().end() ? nullptr : &*entry;
}

std::vector<std::string> reachable() {
    std::vector<std::string> names;
    for (const auto& entry : entries())
        if (entry.reach == ScreenEntry::Reach::Child) names.push_back(entry.name);
    return names;
}

void add(ScreenEntry entry) {
    remove(entry.name);
    const auto place = std::ranges::upper_bound(entries(), entry.name, {}, &ScreenEntry::name);
    entries().insert(place, std::move(entry));
}

void remove(std::string_view name) {
    if (const auto entry = byName(name); entry != entries().end()) entries().erase(entry);
}

Registration::Registration(std::string_view name, ScreenEntry entry) {
    entry.name = name;
    add(std::move(entry));
}

}  // namespace ScreenRegistry
