// Finds what is on screen by what it shows.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace Finder {

// In `pattern`, "*" stands for any text.
bool matches(const std::string& pattern, const std::string& text);
std::string className(const Node& node);

// Every node that is not hidden, in drawing order.
std::vector<Node*> shownNodes();
// Whether the middle of the node lies in the window and in every scroll view around it.
bool isInSight(const Node& node);
// The nodes in sight whose text, picture or <ClassName> matches, in drawing order. "outer > inner" looks only below
// the matches of "outer".
std::vector<Node*> find(const std::string& pattern);

// One line for each shown node: class, tag, text and box.
std::string tree();

}  // namespace Finder
