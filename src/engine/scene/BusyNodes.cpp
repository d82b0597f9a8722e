/*
 * Keeps the nodes that have work sorted in tree order and hands them out for stepping. Between
 * updates `join` only appends to `joining_` and `leave` only nulls a slot, so the index stored in
 * a node stays true. `update` then closes the holes and either fits the newcomers in or rebuilds
 * the list by a walk. `below` looks through the pointers it meets, so it has to follow `update`
 * before a `leave` makes a new hole.
 */
#include "engine/scene/BusyNodes.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace {

int depthOf(const Node* node) {
    int depth = 0;
    for (; node->getParent(); node = node->getParent()) ++depth;
    return depth;
}

const Node* rootOf(const Node* node) {
    while (node->getParent()) node = node->getParent();
    return node;
}

}  // namespace

void BusyNodes::join(Node* node) {
    if (node->busyIndex_ != kNotListed) return;
    // While this flag is set, `busyIndex_` counts in `joining_`, otherwise in `listed_`.
    node->isJoiningBusy_ = true;
    node->busyIndex_ = static_cast<int>(joining_.size());
    joining_.push_back(node);
}

void BusyNodes::leave(Node* node) {
    if (node->busyIndex_ == kNotListed) return;
    (node->isJoiningBusy_ ? joining_ : listed_)[node->busyIndex_] = nullptr;
    node->busyIndex_ = kNotListed;
    node->isJoiningBusy_ = false;
}

std::span<Node* const> BusyNodes::update(std::span<Node* const> roots) {
    roots_.assign(roots.begin(), roots.end());
    // Nulled slots do not count: 40 joins and 10 leaves make 30 newcomers, which are placed one by
    // one.
    if (needsWalk_ || std::ranges::count_if(joining_, [](const Node* node) { return node != nullptr; }) > kMostPlaced)
        rebuild();
    else
        placeNewcomers();
    return listed_;
}

// A null root among `roots_` has a rank too, but no node has that rank, so the result is empty.
std::span<Node* const> BusyNodes::below(const Node* root) const {
    const auto [first, last] =
        std::ranges::equal_range(listed_, rankOf(root), {}, [this](const Node* node) { return rankOf(rootOf(node)); });
    return {first, last};
}

std::size_t BusyNodes::rankOf(const Node* root) const {
    return static_cast<std::size_t>(std::ranges::find(roots_, root) - roots_.begin());
}

// Whether a walk of the trees meets `first` before `second`.
bool BusyNodes::precedes(const Node* first, const Node* second) const {
    const Node* firstSide = first;
    const Node* secondSide = second;
    int firstDepth = depthOf(first);
    int secondDepth = depthOf(second);
    for (; firstDepth > secondDepth; --firstDepth) firstSide = firstSide->getParent();
    for (; secondDepth > firstDepth; --secondDepth) secondSide = secondSide->getParent();
    // One lies below the other: the upper one comes first.
    if (firstSide == secondSide) return firstSide == first && first != second;

    // Two roots both have a null parent, so the climb also ends for nodes of different trees.
    while (firstSide->getParent() != secondSide->getParent()) {
        firstSide = firstSide->getParent();
        secondSide = secondSide->getParent();
    }
    const Node* parent = firstSide->getParent();
    if (!parent) return rankOf(firstSide) < rankOf(secondSide);
    // Children are in order of z, and in the order of their adding at equal z.
    const int z = firstSide->getLocalZOrder();
    if (z != secondSide->getLocalZOrder()) return z < secondSide->getLocalZOrder();
    const auto sameZ = std::ranges::equal_range(parent->getChildren(), z, {},
                                                [](const Node* child) { return child->getLocalZOrder(); });
    for (const Node* child : sameZ) {
        if (child == firstSide) return true;
        if (child == secondSide) return false;
    }
    return false;
}

void BusyNodes::walk(Node* node) {
    if (node->isRunning() && node->hasWork()) {
        node->busyIndex_ = static_cast<int>(listed_.size());
        listed_.push_back(node);
    }
    for (Node* child : node->getChildren()) walk(child);
}

void BusyNodes::rebuild() {
    for (const auto* list : {&listed_, &joining_})
        for (Node* node : *list)
            if (node) {
                // The walk sets indexes only for nodes with work. An idle one that kept its old
                // index would be taken for listed, and could not join again.
                node->busyIndex_ = kNotListed;
                node->isJoiningBusy_ = false;
            }
    listed_.clear();
    joining_.clear();
    needsWalk_ = false;
    for (Node* root : roots_)
        if (root) walk(root);
}

void BusyNodes::placeNewcomers() {
    bool hasChanged = false;
    // Nulls go first, since the search below calls `precedes` on what is in the list.
    std::erase_if(listed_, [&hasChanged](Node* node) {
        if (node && node->hasWork()) return false;
        if (node) node->busyIndex_ = kNotListed;
        hasChanged = true;
        return true;
    });
    for (Node* node : joining_) {
        if (!node) continue;
        node->isJoiningBusy_ = false;
        node->busyIndex_ = kNotListed;
        if (!node->hasWork()) continue;
        const auto place = std::ranges::upper_bound(
            listed_, node, [this](const Node* first, const Node* second) { return precedes(first, second); });
        // Each newcomer goes into a list that is already sorted, so later ones are also compared
        // with it.
        listed_.insert(place, node);
        hasChanged = true;
    }
    joining_.clear();
    if (!hasChanged) return;
    // Erasing and inserting shift the places, and `leave` would null the wrong slot with an old
    // index.
    for (std::size_t index = 0; index < listed_.size(); ++index) listed_[index]->busyIndex_ = static_cast<int>(index);
}
