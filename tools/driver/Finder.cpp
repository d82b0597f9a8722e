/*
 * Gathers the visible nodes of the running scene and then of the overlay, and filters them by a
 * pattern for find or prints them for tree. Nothing is kept between calls, so each search sees the
 * nodes as they are at that moment.
 */
#include "driver/Finder.h"

#include <cxxabi.h>
#include <fmt/format.h>
#include <fnmatch.h>

#include "engine/scene/Scene.h"
#include "engine/widgets/ScrollView.h"

namespace Finder {
namespace {

constexpr std::string_view kBelow = " > ";

// A hidden node takes its whole subtree out with it. A parent comes before its children, and a
// null root adds nothing.
void collect(Node* node, std::vector<Node*>& nodes) {
    if (!node || !node->isVisible()) return;
    nodes.push_back(node);
    for (Node* child : node->getChildren()) collect(child, nodes);
}

// A pattern that begins with "<" is held against the class name in brackets, any other against the
// description. A node without a description is not matched even by "*".
bool shows(const Node& node, const std::string& pattern) {
    if (pattern.starts_with('<')) return matches(pattern, '<' + className(node) + '>');
    const auto description = node.describe();
    return !description.empty() && matches(pattern, description);
}

bool hasAncestor(const Node& node, const std::string& pattern) {
    for (const Node* above = node.getParent(); above; above = above->getParent())
        if (shows(*above, pattern)) return true;
    return false;
}

int depthOf(const Node& node) {
    return node.getParent() ? depthOf(*node.getParent()) + 1 : 0;
}

}  // namespace

// fnmatch gives "?", "[" and "\" a meaning of their own, so they are escaped to stand for
// themselves: "Ready?" matches only that text, not "Ready!".
bool matches(const std::string& pattern, const std::string& text) {
    std::string escaped;
    for (const char letter : pattern) {
        if (letter == '?' || letter == '[' || letter == '\\') escaped += '\\';
        escaped += letter;
    }
    return fnmatch(escaped.c_str(), text.c_str(), 0) == 0;
}

std::string className(const Node& node) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view full = name.get();
    // Without a namespace rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    return std::string(full.substr(full.rfind(':') + 1));
}

std::vector<Node*> shownNodes() {
    std::vector<Node*> nodes;
    collect(runningScene(), nodes);
    collect(Director::getInstance()->getOverlay(), nodes);
    return nodes;
}

bool isInSight(const Node& node) {
    const Vec2 middle = node.getWorldBox().center();
    return Rect{{}, kWinSize}.contains(middle) && ScrollView::isInViewOfAncestors(&node, middle);
}

// Splits at the first " > " only, and any ancestor may match the outer part, not just the parent.
// Erasing keeps the drawing order, on which a caller that takes the last match as the topmost
// relies.
std::vector<Node*> find(const std::string& pattern) {
    const auto split = pattern.find(kBelow);
    const auto outer = split == pattern.npos ? "" : pattern.substr(0, split);
    const auto inner = split == pattern.npos ? pattern : pattern.substr(split + kBelow.size());
    auto nodes = shownNodes();
    std::erase_if(nodes, [&](Node* node) {
        return !shows(*node, inner) || !isInSight(*node) || (!outer.empty() && !hasAncestor(*node, outer));
    });
    return nodes;
}

std::string tree() {
    std::string lines;
    for (const Node* node : shownNodes()) {
        const Rect box = node->getWorldBox();
        lines += std::string(2 * depthOf(*node), ' ') + className(*node);
        if (!node->hasTag({})) lines += fmt::format(" #{}", node->getTag());
        if (const auto text = node->describe(); !text.empty()) lines += fmt::format(" {:?}", text);
        lines += fmt::format(" at {:.0f},{:.0f} size {:.0f}x{:.0f}{}\n", box.center().x, box.center().y, box.size.width,
                             box.size.height, node->isPaused() ? " paused" : "");
    }
    return lines;
}

}  // namespace Finder
