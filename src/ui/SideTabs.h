// The tall tabs down the left edge of a panel or a book: the rankings, the search, the friends, the comments, the
// teachers, the wishes and the choosers. Each shows its name as a word turned on its side, read from the foot upwards,
// under its symbol where it has one. A touch on a closed tab
// opens it and tells `onSwitch`; the open tab takes no touch, unless the tabs reopen, and one touch switches once,
// however many fingers follow.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "model/TextId.h"

class Label;
class Sprite;

class SideTabs : public Node {
public:
    // `scale` sizes the tabs' pictures and words together.
    static SideTabs* create(std::function<void(int mode)> onSwitch, float scale = 1) {
        return new SideTabs(std::move(onSwitch), scale);
    }

    // The first tab added is the open one. `position` is that of its left edge's middle; `symbol` is a picture.
    void addTab(int mode, TextId caption, Vec2 position, std::string_view symbol = {});
    int getMode() const { return mode_; }
    // The tab of `mode`, for a guide to point at; null when there is none.
    Node* getTab(int mode) const;
    // Opens the tab of `mode` without telling anyone, as a screen does when it switches by itself.
    void show(int mode);
    // A touch on the open tab tells `onSwitch` again, for tabs whose lists that touch brings up to date.
    void setReopens(bool reopens) { reopens_ = reopens; }

private:
    SideTabs(std::function<void(int)> onSwitch, float scale);
    bool onTouchBegan(Vec2 location);

    std::function<void(int)> onSwitch_;
    float scale_;
    std::vector<Sprite*> tabs_;
    std::vector<Label*> words_;
    int mode_ = 0;
    bool isTouching_ = false;
    bool reopens_ = false;
};

// The two bookmarks of a chooser's book (the backgrounds' and the reading books'), which stand out of its left edge
// under its cover, the first open and above the second.
struct Bookmark {
    int mode;
    TextId caption;
    const char* symbol;
};
SideTabs* addBookmarks(Node* book, std::function<void(int mode)> onSwitch, const Bookmark (&marks)[2]);

// A row of a list beside side tabs (the rankings', the search's, the friends' and the comments'): its ground, and the
// highlight when it is the chosen one.
void addSideListRowGround(Node* row, Size rowSize, bool isChosen);
// Every row is the same light card; where a row's own words are light (the sky blue and grey of the lists' names,
// white), they stand together on one dark name plate inside it, which lies over the rim of a picture beside them. Call
// it once the row's words are placed. Words on buttons keep their buttons' faces.
void addNamePlate(Node* row, int z = -1);
