// The book, its tabs, the turning of its pages, and the choice.
#include "screens/editor/choosers/ChooseBgLayer.h"

#include "protocol/NetworkUtil.h"
#include "screens/editor/choosers/ChooseItemLayer.h"
#include "screens/editor/choosers/ChooserTile.h"
#include "ui/Kit.h"
#include "ui/PageSwipe.h"
#include "ui/ScreenRegistry.h"
#include "ui/SideTabs.h"

namespace {

constexpr Vec2 kTilePositions[] = {{370, 412}, {987, 412}};
// Follows from the positions above, so another place for a tile changes the paging with it.
constexpr int kTilesPerPage = std::size(kTilePositions);
constexpr Bookmark kTabs[] = {
    {static_cast<int>(ChooseBgLayer::Mode::Backgrounds), Text::tabBackgrounds, "tabplaces.png"},
    {static_cast<int>(ChooseBgLayer::Mode::PictureBooks), Text::tabEditorBooks, "tabbooks.png"}};

// The exchange comes a little after the fade-out ends, so that the new tiles don't join the old
// ones while these still fade.
constexpr float kFadeOutSeconds = 0.15f;
constexpr float kExchangeSeconds = 0.17f;
constexpr float kFadeInSeconds = 0.2f;

}  // namespace

REGISTER_SCREEN(ChooseBgLayer, {.open = [] { ChooseBgLayer::open(ChooseBgLayer::Mode::PictureBooks); }});

void ChooseBgLayer::open(Mode mode) {
    showLayer(create(mode));
}

ChooseBgLayer::ChooseBgLayer(Mode mode) : PanelLayer(Backdrop::BlurredHub), mode_(mode) {
    // The wait tip stays up until addContent takes it down, whichever way the server answers.
    Global::getWaitTip();
    scheduleOnce(&ChooseBgLayer::getReadListFromServer, kFirstRequestSeconds);
    // The backgrounds come from the catalogue on the device. They must be listed before addContent
    // builds their tiles and counts them.
    initStoryBgInfoList();
    addBackGround();
    // Lies above the panel's other children at 100 and takes the touches while enabled, so nothing
    // can be tapped in the middle of an exchange.
    blockListener = add(Node::create(), {}, 100)->swallowTouches();
    blockListener->isEnabled = false;
}

void ChooseBgLayer::addBackGround() {
    book_ = panel_->add(makeSprite("bookbg.png"), kWinCenter);
    book_->add(makeSprite("feather01.png"), {0, 300}, 1);
}

void ChooseBgLayer::getReadListFromServer(float) {
    NetworkUtil::getInstance()->getReadStoryList();
}

void ChooseBgLayer::getReadStoryListSuccess(const std::vector<Record::ReadStoryInfo>& books) {
    // The answer may be to a request of someone else's.
    if (startButton) return;
    // Must run before addContent, which builds the first page of books from the list. It appends,
    // so a second run would show each book twice; the check above prevents that.
    keepEditorBooks(books);
    addContent();
}

void ChooseBgLayer::getReadStoryListFail() {
    if (startButton) return;
    // The list of books stays empty, but the tab of backgrounds works without the server.
    addContent();
    Global::showResultInfo(Text::networkError, this);
}

void ChooseBgLayer::addContent() {
    Global::removeWaitTip();
    // Both tabs get their first page now; showTab later just switches which one is visible.
    for (const Mode mode : {Mode::Backgrounds, Mode::PictureBooks}) {
        tabOf(mode).pageNode = book_->add(Node::create());
        addStoryBg(mode);
    }
    // showTab uses the tabs and the page buttons, so the menu has to exist first.
    addMenu();
    showTab(mode_);
    addPageSwipe(panel_, book_, std::bind_front(&ChooseBgLayer::swipePage, this));
}

void ChooseBgLayer::addMenu() {
    tabs_ = addBookmarks(
        book_, [this](int mode) { showTab(static_cast<Mode>(mode)); }, kTabs);

    const Size size = book_->getContentSize();
    Menu* menu = addMenuTo(book_);
    backButton = addButton(menu, "buttonleft.png", {20, 480}, [this] { turnPage(-1); });
    aheadButton = addButton(menu, "buttonright.png", {size.width - 20, 480}, [this] { turnPage(1); });
    // Besides starting the story, this pointer tells the rest of the class that the content has
    // been built.
    startButton = addButton(menu, "startbutton01.png", {1215, 115}, [this] { startCallback(); });
    addCloseButton(menu, Rect{{}, size}, [this] { close(); });
}

Node* ChooseBgLayer::getStartButton() const {
    return startButton;
}

void ChooseBgLayer::showTab(Mode shown) {
    mode_ = shown;
    tabs_->show(static_cast<int>(shown));
    for (const Bookmark& tab : kTabs)
        tabOf(static_cast<Mode>(tab.mode)).pageNode->setVisible(tab.mode == static_cast<int>(shown));
    showPageButtons();
    // Both tabs share one chosen id, and a background's id means nothing among the books, so a
    // choice can't outlive a change of tab.
    clearChoice();
    addGuide();
}

int ChooseBgLayer::countTiles(Mode mode) const {
    return static_cast<int>(mode == Mode::Backgrounds ? storyBgList.size() : imageBookList.size());
}

bool ChooseBgLayer::canTurnPage(int step) {
    // Pages count from 1. With five tiles, page 2 can go ahead, as its next page starts at tile 4;
    // page 3 can't, as that would be tile 6. Back from page 1 gives -2, which is refused.
    const int firstTile = (tabOf(mode_).page + step - 1) * kTilesPerPage;
    return firstTile >= 0 && firstTile < countTiles(mode_);
}

std::vector<ChooserTile*> ChooseBgLayer::tilesOf(Mode mode) {
    std::vector<ChooserTile*> tiles;
    // Before addContent has run there is no page node, and the list comes back empty.
    if (const Node* pageNode = tabOf(mode).pageNode)
        for (Node* tile : pageNode->getChildren()) tiles.push_back(static_cast<ChooserTile*>(tile));
    return tiles;
}

void ChooseBgLayer::addStoryBg(Mode mode) {
    const Tab& tab = tabOf(mode);
    // Page 3 starts at index 4. The last page may have fewer tiles than places, which is why the
    // loop can stop early.
    int index = (tab.page - 1) * kTilesPerPage;
    for (const Vec2 position : kTilePositions) {
        if (index >= countTiles(mode)) break;
        tab.pageNode->add(mode == Mode::Backgrounds ? makeBackgroundTile(index) : makeBookTile(index), position);
        ++index;
    }
}

void ChooseBgLayer::showPageButtons() {
    backButton->setVisible(canTurnPage(-1));
    aheadButton->setVisible(canTurnPage(1));
}

void ChooseBgLayer::turnPage(int step) {
    if (!canTurnPage(step)) return;
    // The page number changes at once, though the old tiles are still in view; the delayed
    // exchange reads it when it builds the new ones.
    tabOf(mode_).page += step;
    fadeInOutStoryBg();
    showPageButtons();
}

void ChooseBgLayer::fadeInOutStoryBg() {
    // Callers from outside may come before the content is built, and an empty tab has nothing to
    // exchange.
    if (!startButton || countTiles(mode_) == 0) return;
    blockListener->isEnabled = true;
    for (ChooserTile* tile : tilesOf(mode_)) tile->fadeOutAndLeave(kFadeOutSeconds);
    // The end of an earlier exchange may still be due. Left scheduled, it would let touches
    // through halfway into this one.
    unschedule(&ChooseBgLayer::finishPageExchange);
    scheduleOnce(&ChooseBgLayer::fadeInOutStoryBgUpdate, kExchangeSeconds);
}

void ChooseBgLayer::fadeInOutStoryBgUpdate(float) {
    addStoryBg(mode_);
    for (ChooserTile* tile : tilesOf(mode_)) tile->fadeIn(kFadeInSeconds);
    scheduleOnce(&ChooseBgLayer::finishPageExchange, kFadeInSeconds);
}

void ChooseBgLayer::finishPageExchange(float) {
    blockListener->isEnabled = false;
    // The page has new tiles now, so a choice made on the old ones is dropped, also when the same
    // page was built anew.
    clearChoice();
    addGuide();
    if (mode_ == Mode::PictureBooks) startPendingBook();
}

void ChooseBgLayer::swipePage(int step) {
    if (!canTurnPage(step)) return;
    Global::playButtonEffect();
    turnPage(step);
}

void ChooseBgLayer::toggleChoice(int id, ChooserTile* tile) {
    // Has to be read before clearChoice empties the id. A second tap on the chosen tile thus ends
    // with no choice, and a tap on another one moves the mark.
    const bool wasChosen = chosenId_ == id;
    clearChoice();
    if (wasChosen) return;
    chosenId_ = id;
    selectMark = tile->addSelectMark();
}

void ChooseBgLayer::clearChoice() {
    // The mark goes away with its tile when a page is exchanged, and the weak pointer is then
    // null.
    if (selectMark) selectMark->removeFromParent();
    selectMark = nullptr;
    chosenId_.reset();
}

void ChooseBgLayer::startCallback() {
    // The tab in view decides how the chosen id is read, and showTab makes sure that the id was
    // chosen on that tab.
    const bool isBook = mode_ == Mode::PictureBooks;
    if (!chosenId_)
        Global::showResultInfo(isBook ? Text::choosePictureBookFirst : Text::chooseBackgroundFirst, this);
    else if (isBook)
        startImageBookChooseItem(*chosenId_);
    else
        showLayer(ChooseItemLayer::create(*chosenId_, getPageNumByBgId(*chosenId_)));
}
