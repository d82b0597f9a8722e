#include "ui/SideTabs.h"

#include <algorithm>

#include "model/Strings.h"
#include "ui/Buttons.h"
#include "ui/Parts.h"

namespace {

constexpr float kTabX = -90;
constexpr float kTabScale = 0.85f;
constexpr TextStyle kTabStyle = TextStyle{40, kWhite}.outlined({90, 50, 20}, 3).lineHeight(44);
constexpr Vec2 kWordNudge{10, 0};
constexpr Size kHighlightInset{30, 40};

const char* groundOf(bool isShown) {
    return isShown ? "selectbg.png" : "notselectbg.png";
}

std::string upright(std::string_view word) {
    std::string text;
    for (std::size_t at = 0; at < word.size();) {
        const std::size_t size = std::min(Global::utf8CharacterSize(word[at]), word.size() - at);
        if (!text.empty()) text += '\n';
        text += word.substr(at, size);
        at += size;
    }
    return text;
}

}  // namespace

std::vector<Sprite*> addSideTabs(Node* parent, std::span<const SideTab> tabs, int shown,
                                 std::function<void(int index)> choose) {
    Menu* menu = addMenuTo(parent, -1);
    std::vector<Sprite*> grounds;
    for (int index = 0; const SideTab& tab : tabs) {
        auto* face = Node::create();
        auto* ground = face->add(makeSprite(groundOf(index == shown), kTabScale));
        face->setContentSize(ground->getBoundingBox().size);
        ground->setPosition(face->getCenter());
        face->add(makeLabel(upright(tab.name), kTabStyle), face->getCenter() + kWordNudge);
        auto* button = MenuItem::create(face);
        button->setAnchorPoint(kAnchorLeft);
        addButton(menu, button, {kTabX, tab.y}, [choose, index] { choose(index); });
        grounds.push_back(ground);
        ++index;
    }
    return grounds;
}

void showSideTab(std::span<Sprite* const> grounds, int shown) {
    for (int index = 0; Sprite * ground : grounds) ground->setFrame(groundOf(index++ == shown));
}

void addSideListRowGround(Node* row, Size rowSize, bool isChosen) {
    const Vec2 middle{rowSize.width / 2, rowSize.height / 2};
    row->add(makeNineSlice("cellbg.png", rowSize), middle, -2);
    if (isChosen)
        row->add(makeNineSlice("choosebg.png",
                               {rowSize.width - kHighlightInset.width, rowSize.height - kHighlightInset.height}),
                 middle, -1);
}
