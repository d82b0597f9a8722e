/*
 * Keeps one list of screens, sorted by name and without duplicates, which Registration objects
 * fill through add while the program's static objects are constructed. Lookups go by name or by a
 * node's class, and shown walks the node trees to report which registered screens are visible.
 */
#include "ui/ScreenRegistry.h"

#include <algorithm>
#include <set>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace ScreenRegistry {
namespace {

// Built on first use, because registrations in other source files may run before this file's own
// statics would be ready.
std::vector<ScreenEntry>& entries() {
    static std::vector<ScreenEntry> list;
    return list;
}

auto byName(std::string_view name) {
    return std::ranges::find(entries(), name, &ScreenEntry::name);
}

// A hidden node ends the walk, so its whole subtree counts as not shown. The set drops repeated
// names and sorts the rest.
void collectShown(const Node* node, std::set<std::string>& names) {
    if (!node || !node->isVisible()) return;
    if (const ScreenEntry* entry = of(*node)) names.insert(entry->name);
    for (const Node* child : node->getChildren()) collectShown(child, names);
}

// "src/screens/editor/choosers/ChooseBgLayer.cpp" is of "editor", "src/ui/TipLayer.cpp" of "ui".
std::string featureOf(std::string_view file) {
    constexpr std::string_view kScreens = "/screens/";
    if (const auto start = file.rfind(kScreens); start != file.npos) {
        const auto folder = file.substr(start + kScreens.size());
        return std::string(folder.substr(0, folder.find('/')));
    }
    return file.rfind("/ui/") != file.npos ? "ui" : "";
}

}  // namespace

std::vector<std::string> ofFeature(std::string_view feature) {
    std::vector<std::string> names;
    for (const auto& entry : entries())
        if (entry.feature == feature) names.push_back(entry.name);
    return names;
}

const std::vector<ScreenEntry>& all() {
    return entries();
}

// The pointer goes into the list's own storage, so a later add or remove can leave it dangling.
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

const ScreenEntry* of(const Node& node) {
    // The match is on the node's exact class: an object of a class derived from a registered one
    // is not found. Entries added without a type are passed over.
    const auto entry = std::ranges::find_if(
        entries(), [&node](const ScreenEntry& screen) { return screen.type && *screen.type == typeid(node); });
    return entry == entries().end() ? nullptr : &*entry;
}

std::vector<std::string> shown() {
    std::set<std::string> names;
    collectShown(runningScene(), names);
    collectShown(Director::getInstance()->getOverlay(), names);
    return {names.begin(), names.end()};
}

Record::StoryInfo sampleStory(StoryType type) {
    return {.uid = "author",
            .storyId = "s1",
            .storyName = "Sea",
            .storyBgId = 1,
            .pageNum = 1,
            .storyInfo = type == StoryType::Picture ? "4,960,400,0,100" : "",
            .status = StoryStatus::Passed,
            .type = type};
}

void add(ScreenEntry entry) {
    // An entry of the same name is replaced, so names stay unique. Inserting at the upper bound
    // then keeps the order that the binary search itself relies on.
    remove(entry.name);
    const auto place = std::ranges::upper_bound(entries(), entry.name, {}, &ScreenEntry::name);
    entries().insert(place, std::move(entry));
}

void remove(std::string_view name) {
    if (const auto entry = byName(name); entry != entries().end()) entries().erase(entry);
}

Registration::Registration(std::string_view name, const std::type_info& type, std::string_view file,
                           ScreenEntry entry) {
    // These three overwrite whatever the caller's entry holds; its opener, kind and reach stay as
    // given.
    entry.name = name;
    entry.type = &type;
    entry.feature = featureOf(file);
    add(std::move(entry));
}

}  // namespace ScreenRegistry
