// The tall tabs down the left edge of the rankings and the search, their words one letter below the other. The tabs
// share one menu, and a menu follows one finger: while a tab is held, a second finger turns to no other.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/nodes/Sprite.h"
#include "model/TextId.h"

struct SideTab {
    TextId name;
    float y;
};

// The grounds of the tabs, in the order given; `choose` hears the index of the tab tapped.
std::vector<Sprite*> addSideTabs(Node* parent, std::span<const SideTab> tabs, int shown,
                                 std::function<void(int index)> choose);
void showSideTab(std::span<Sprite* const> grounds, int shown);

// A row of a list beside side tabs (these, or the friends' and the comments'): its ground, and the highlight when it is
// the chosen one.
void addSideListRowGround(Node* row, Size rowSize, bool isChosen);
