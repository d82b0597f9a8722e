// What the social screens share: a selection that the next button moves on, and the pop-up that shows a shortened
// name whole.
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
