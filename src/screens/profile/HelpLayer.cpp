#include "screens/profile/HelpLayer.h"

#include <fmt/format.h>

#include "engine/graphics/TextureCache.h"
#include "engine/nodes/ClippingNode.h"
#include "protocol/NetworkUtil.h"
#include "screens/discovery/StoryDetailPopup.h"
#include "ui/Kit.h"

namespace {

constexpr Vec2 kHolderPosition{420, 80};
constexpr Size kPageSize{860, 608};
constexpr Vec2 kViewPosition{30, 50};
constexpr float kDotPitch = 70;
constexpr Vec2 kFirstDot{-60, 20};
constexpr Vec2 kBackPosition{-10, 340};
constexpr Vec2 kAheadPosition{930, 340};
// Under the page turner, since the dots fill the foot of the panel.
constexpr Vec2 kVideoPosition{930, 160};
// The busy overlay of the profile goes once the help has been drawn.
constexpr float kWaitSeconds = 0.1f;

std::string pagePicture(int page) {
    return fmt::format("help/helpage{:02}.png", page);
}

}  // namespace

HelpLayer::HelpLayer() {
    holder = add(Node::create(), kHolderPosition);
    addMenu();
    addScrollView();
    scheduleOnce(
        "remove wait tip", [](float) { Global::removeWaitTip(); }, kWaitSeconds);
}

// The pictures are large, and are not kept once the help has gone.
HelpLayer::~HelpLayer() {
    for (int page = 1; page <= kPageCount; ++page) TextureCache::remove(pagePicture(page));
}

void HelpLayer::addMenu() {
    Menu* menu = addMenuTo(holder, 1);
    backButton = addButton(menu, "buttonleft.png", kBackPosition, [this] { backPageCallback(); });
    backButton->setVisible(false);
    aheadButton = addButton(menu, "buttonright.png", kAheadPosition, [this] { aheadPageCallback(); });
    addButton(menu, "tutorialbtn.png", kVideoPosition, [this] { videoTutorialCallback(); });
}

// The pages stand side by side in a strip, of which the view shows one; only the buttons move it.
void HelpLayer::addScrollView() {
    auto* view = holder->add(ClippingNode::create(makeNineSlice("setcellbg.png", kPageSize)), kViewPosition);
    view->getStencil()->setAnchorPoint({0, 0});
    pages = view->add(Node::create());
    for (int page = 1; page <= kPageCount; ++page) {
        auto* picture = pages->add(makeSprite(pagePicture(page)), {kPageSize.width * (page - 1), 0});
        picture->setAnchorPoint({0, 0});
        Global::setScale(picture, kPageSize);
    }
    for (int page = 1; page <= kPageCount; ++page)
        holder->add(makeSprite("emptyhalo.png"), kFirstDot + Vec2{kDotPitch * (page - 1), 0})->setTag(page);
    marker = holder->add(makeSprite("notemptyhalo.png"), kFirstDot, 1);
}

void HelpLayer::backPageCallback() {
    if (currentPage > 1) showPage(currentPage - 1);
}

// The last page counts as the help read.
void HelpLayer::aheadPageCallback() {
    if (currentPage >= kPageCount) return;
    showPage(currentPage + 1);
    if (currentPage == kPageCount && !UserInfo::isReadHelp()) UserInfo::setReadHelp(true);
}

void HelpLayer::showPage(int page) {
    currentPage = page;
    marker->setPosition(holder->getChildByTag(page)->getPosition());
    backButton->setVisible(page > 1);
    aheadButton->setVisible(page < kPageCount);
    pages->setPositionX(-kPageSize.width * (page - 1));
}

void HelpLayer::videoTutorialCallback() {
    NetworkUtil::getInstance()->getVideoTutorial();
    Global::getWaitTip();
}

// The story's detail, over everything; its author's picture is asked for once.
void HelpLayer::getVideoSuccess(const UserInfo::StoryInfo& story) {
    Global::removeWaitTip();
    if (hasLayer<StoryDetailPopup>()) return;
    showLayer(StoryDetailPopup::create(story, {}, headList.get(story.uid)));
}

void HelpLayer::getVideoFail() {
    Global::removeWaitTip();
    Global::showInfo(Text::tutorialVideoFailed);
}
