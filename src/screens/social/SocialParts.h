// What the social screens share: tabs at a panel's edge, a selection that the next button moves on, and the pop-up that
// shows a shortened name whole.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "model/TextId.h"
#include "model/UserInfo.h"

class ListView;
class Sprite;

inline const std::string& ownUid() {
    return UserInfo::getInstance()->uid;
}

// A microphone or a loudspeaker that swells and shrinks while it listens or plays. A mirrored one stays mirrored.
void pulse(Node* icon, bool on);

// Tabs at the left edge of a panel, each showing its caption one letter a line. A touch on a closed tab opens it and
// tells `onSwitch`; the open tab takes no touch, and one touch switches once, however many fingers follow it.
class SideTabs : public Node {
public:
    static SideTabs* create(std::function<void(int mode)> onSwitch) { return new SideTabs(std::move(onSwitch)); }

    // The first tab added is the open one. `position` is that of its left edge's middle.
    void addTab(int mode, TextId caption, Vec2 position);
    int getMode() const { return mode_; }

private:
    explicit SideTabs(std::function<void(int)> onSwitch);
    bool onTouchBegan(Vec2 location);

    std::function<void(int)> onSwitch_;
    std::vector<Sprite*> tabs_;
    int mode_ = 0;
    bool isTouching_ = false;
};

// A list's selection: the chosen row plus 1, and 0 while no row is chosen.
namespace Selection {

// Moves the selection of `list` on by one row and scrolls that row into view. False when the last row was chosen.
bool next(ListView* list, int& selection, int rowCount);
// Chooses the row at `index` of `list` and draws the list again. False when it was chosen already.
bool choose(ListView* list, int& selection, int index);
// Whether the next button has a row to go to.
inline bool hasNext(int selection, int rowCount) {
    return selection > 0 && selection < rowCount;
}

}  // namespace Selection

// The whole of a shortened text, over `parent` at `center`, for 0.2 s a byte. Each tap adds one of its own.
Node* showFullName(Node* parent, const std::string& text, Vec2 center, int tag = 0);

// An invisible button over a shortened name that shows the name whole.
struct NameButton {
    Node* label = nullptr;  // the name as shown, already in the screen
    std::string fullText;
    Node* parent = nullptr;  // holds the pop-up, which stands at the middle of `area`
    Size area;
    // A name that is shown whole needs no pop-up: its button takes no tap.
    bool isEnabled = true;
    int menuTag = 0;
    int popupTag = 0;
};
void addNameButton(const NameButton& name);
