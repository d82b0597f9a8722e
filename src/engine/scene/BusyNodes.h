// The nodes of the running trees that have actions, an update or timers, so that a step need not walk every node to
// find them. They are kept in the order of a walk of the trees, one root after the other: a parent before its children,
// and siblings in drawing order.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

class Node;

class BusyNodes {
public:
    // A running node that has work, or has just gained some. It is stepped from the next `update` on.
    void join(Node* node);
    // A node that leaves its tree or is destroyed.
    void leave(Node* node);
    // Children of a running node changed places.
    void reorder() { needsWalk_ = true; }

    // Brings the list up to date for a step: what has joined is put in its place, what has left or is idle is let go.
    // `roots` are the running trees in the order in which they are stepped.
    std::span<Node* const> update(std::span<Node* const> roots);
    // The part of the updated list that lies below `root`.
    std::span<Node* const> below(const Node* root) const;

private:
    static constexpr int kNotListed = -1;
    // More newcomers than this are placed by walking the trees once, rather than one by one.
    static constexpr std::ptrdiff_t kMostPlaced = 32;

    std::size_t rankOf(const Node* root) const;
    bool precedes(const Node* first, const Node* second) const;
    void walk(Node* node);
    void rebuild();
    void placeNewcomers();

    // Both may hold nulls where nodes have left.
    std::vector<Node*> listed_;
    std::vector<Node*> joining_;
    std::vector<Node*> roots_;
    bool needsWalk_ = false;
};
