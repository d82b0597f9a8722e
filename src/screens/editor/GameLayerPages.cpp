// Which page a thing lies on, and turning from one page to the next.
#include "items/PageGeometry.h"
#include "screens/editor/EditorHost.h"
#include "screens/editor/GameLayer.h"
#include "screens/editor/ToolMenu.h"
#include "screens/editor/UiLayer.h"
#include "ui/Kit.h"
#include "ui/MyEditBox.h"

namespace {

constexpr float kSwipeDistance = 120;
constexpr float kSlideSeconds = 0.25f;
// The top of the screen that the bars take: the page's name, the recording bar and the count of things, and a gap
// below them.
constexpr float kTopBand = 140;
// What is kept whole on a page keeps this far from its sides too, so that it is not seen pressed against the edge.
constexpr float kSideGap = 16;

}  // namespace

int GameLayer::pageOf(const Item* item) const {
    return std::clamp(PageGeometry::pageOf(item->getLandPos().x), 1, pageNum_);
}

ItemList GameLayer::getItemsOfPage(int page) const {
    ItemList items = itemList;
    std::erase_if(items, [&](const Item* item) { return pageOf(item) != page; });
    return items;
}

Vec2 GameLayer::keepOnPage(Vec2 position, Size extent) const {
    // The edges themselves are shared with the neighbours. Something of a size stays whole on the page and below the
    // band of the page's name, its recording bar and its count of things, so that neither a caption box nor a
    // character is cut by the screen's edge or lies under the bars.
    const float room = kWinSize.height - kTopBand;
    const float halfWidth = std::min(extent.width, kWinSize.width - 2 * kSideGap) / 2;
    const float halfHeight = std::min(extent.height, room) / 2;
    return {std::clamp(position.x, PageGeometry::leftEdge(curPageId) + kSideGap + halfWidth,
                       PageGeometry::rightEdge(curPageId) - kSideGap - halfWidth),
            std::clamp(position.y, halfHeight, room - halfHeight)};
}

void GameLayer::turnPageBySwipe(Vec2 swipe) {
    if (std::abs(swipe.x) <= std::max(std::abs(swipe.y), kSwipeDistance)) return;
    swipe.x > 0 ? backPageStory() : aheadPageStory();
}

void GameLayer::moveToPage(int page) {
    if (page < 1 || page > pageNum_ || isTurningPage_) return;
    if (UiLayer* overlay = findUiLayer()) overlay->stopProgressAndRecord(curPageId, page);
    showPages(std::min(curPageId, page), std::max(curPageId, page));
    curPageId = page;
    isTurningPage_ = true;
    toolMenu->showPage(curPageId, pageNum_);
    toolMenu->setTurningPage(true);
    backGroundNode->runAction(Act::sequence(Act::moveTo(kSlideSeconds, {-PageGeometry::leftEdge(page), 0}),
                                            Act::call([this] { arriveOnPage(); })));
}

void GameLayer::arriveOnPage() {
    isTurningPage_ = false;
    toolMenu->setTurningPage(false);
    showPages(curPageId, curPageId);
    UiLayer* overlay = findUiLayer();
    if (!overlay) return;
    overlay->setPageLabel(curPageId);
    if (!overlay->isRecordMode()) return;
    overlay->startRecord();
    overlay->startRecordProgress();
}

// What lies near the edge of another page would reach into these.
void GameLayer::showPages(int first, int last) {
    const auto isShown = [&](int page) { return page >= first && page <= last; };
    for (Item* item : itemList) item->setVisible(isShown(pageOf(item)));
    for (int page = 1; page <= pageNum_; ++page) {
        // A hidden box would count as not in use.
        Node* box = subtitleEditBoxList[page - 1];
        Global::setOpacity(box, isShown(page) ? 255 : 0);
        box->getChildByTag<EditBox>(StoryLayout::kCaptionFieldTag)->setEnabled(isShown(page));
    }
}
