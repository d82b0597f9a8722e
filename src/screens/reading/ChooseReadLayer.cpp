// The shelf's book, its tabs and cells, the turning of its pages, the search and the choice.
#include "screens/reading/ChooseReadLayer.h"

#include <ranges>

#include "engine/nodes/ClippingNode.h"
#include "model/LocalFileLayout.h"
#include "model/Strings.h"
#include "protocol/NetworkUtil.h"
#include "screens/reading/ReadLayer.h"
#include "screens/reading/ReadingBooks.h"
#include "screens/reading/ReviewReadLayer.h"
#include "ui/BookPriceTag.h"
#include "ui/EmptyNote.h"
#include "ui/Kit.h"
#include "ui/MyEditBox.h"
#include "ui/MyMenu.h"
#include "ui/PageSwipe.h"
#include "ui/RollingLabel.h"
#include "ui/ScreenRegistry.h"
#include "ui/SideTabs.h"
#include "ui/StoryPictures.h"

namespace {

using Book = Record::ReadStoryInfo;
using Kind = ChooseReadLayer::Kind;

// In the book's coordinates. Text books stand in two columns of five rows, picture books two by two.
constexpr int kTextRows = 5;
constexpr int kTextCellsPerPage = 2 * kTextRows;
// The centres of the rows run down from here: 680, 580, 480, 380 and 280.
constexpr float kTextTopRow = 680;
constexpr float kTextRowPitch = 100;
constexpr float kTextColumns[] = {145, 720};
// Filled row by row, while the text books fill the left column before the right one.
constexpr Vec2 kPictureCells[] = {{360, 680}, {980, 680}, {360, 350}, {980, 350}};
constexpr int kPictureCellsPerPage = std::size(kPictureCells);

// From here to kPictureMark the points are offsets from a cell's own origin. In the first text
// cell, at {145, 680}, the sign stands at {580, 680}; the mark of the chosen book lies almost
// exactly over it.
constexpr Vec2 kTextTitle{185, 0};
constexpr float kTextTitleWidth = 370;
constexpr float kTextTitleSize = 55;
constexpr Vec2 kTextSign{435, 0};
constexpr Vec2 kTextHeading{210, 105};
constexpr Vec2 kTextMark{434, 0};

constexpr Size kCoverBox{390, 220};
constexpr Vec2 kPictureTitle{0, 145};
constexpr Vec2 kPictureMark{200, -118};

// The titles are light orange, and a locked book's grey, so they stand on the dark plaque of the rows with light words;
// the lock says that a book is locked, and the grey only quiets its title.
constexpr Color kTitleColor{233, 157, 70};
constexpr Color kLockedColor{153, 153, 153};
constexpr Color kLockedTitleColor = kLockedColor;
// Higher than the row pitch of 100, so the plaques of neighbouring rows overlap by 18.
constexpr Size kTextPlaque{600, 118};
constexpr Vec2 kTextPlaqueCenter{250, -2};
constexpr float kPictureTitleWidth = 380;
constexpr float kPictureTitlePlaqueHeight = 62;
constexpr float kPlaqueMargin = 40;
// The heading's orange stands on a name plate, as the titles under it do.
constexpr TextStyle kShelfHeadingStyle = TextStyle{75, {233, 157, 70}}.fit(300);
constexpr TextStyle kPictureTitleStyle = TextStyle{45, kTitleColor}.fit(kPictureTitleWidth);
constexpr float kPriceTagScale = 1.2f;
constexpr Bookmark kTabs[] = {
    {static_cast<int>(ChooseReadLayer::Kind::TextBooks), Text::tabTextBooks, "tabtexts.png"},
    {static_cast<int>(ChooseReadLayer::Kind::PictureBooks), Text::tabPictureBooks, "tabbooks.png"}};

constexpr Vec2 kSearchField{330, 130};
constexpr Size kSearchFieldSize{430, 70};
constexpr Vec2 kSearchButton{605, 130};
constexpr int kSearchLength = 15;
// On the left page, above the search field.
constexpr Vec2 kEmptyNote{350, 500};
constexpr float kShelfNoteWidth = 520;

// Shorter than kExchangeSeconds, so that the old cells have normally removed themselves before the
// new ones are added.
constexpr float kFadeOutSeconds = 0.15f;
constexpr float kExchangeSeconds = 0.17f;
constexpr float kFadeInSeconds = 0.2f;

// Whether a cover that finds no file asks the server for it. A cell draws its cover and its pressed cover, and asks for
// each. Those drawn when the cover has come ask no more, so that a cover that comes empty is not asked for forever.
enum class Fetch { IfMissing, Never };

// The cover as the shelf has it, or `defaultCover` while it is being fetched.
Node* makeCover(const Book& book, bool isLocked, const std::string& defaultCover, Fetch fetch) {
    // The stencil is scaled first and its scaled size becomes the window's content size.
    // makePictureCell reads that size back to place the frame, the price tag and the sign, so it
    // must be set even though the clipping does not need it.
    auto* stencil = makeSprite("smallbg01.png");
    Global::setScale(stencil, kCoverBox);
    const Size size{stencil->getWidth() * stencil->getScaleX(), stencil->getHeight() * stencil->getScaleY()};
    stencil->setPosition(size.center());
    auto* window = ClippingNode::create(stencil, 0.2f);
    window->setContentSize(size);
    window->setCascadeColorEnabled(true);
    const std::string file = LocalFileLayout::bookCover(book.fileId);
    if (isStoredPicture(file)) {
        Global::setScale(window->add(Sprite::create(file), size.center()), kCoverBox);
    } else {
        Global::setHeadScale(window->add(makeSprite(defaultCover), size.center()), kCoverBox);
        // The request names the file with ".jpg", while getImageBookCoverSuccess compares the
        // answer's name without it. A book with an empty cover path keeps the default cover and
        // asks for nothing.
        if (fetch == Fetch::IfMissing && !file.empty())
            NetworkUtil::getInstance()->getImageBookCover(LocalFileLayout::kBookCoverPrefix + book.fileId + ".jpg");
    }
    // Reaches the picture inside through the cascading colour set above.
    if (isLocked) window->setColor(kLockedColor);
    return window;
}

void addPriceTag(Node* cell, Vec2 corner, const Book& book) {
    auto* tag = cell->add(makeBookPriceTag(book, kPriceTagScale));
    // The tag is drawn scaled, so its height is scaled here too: a tag 50 high is drawn 60 high
    // and placed 30 + 20 = 50 below the corner.
    tag->setPosition(corner + Vec2{30, -tag->getHeight() * kPriceTagScale / 2 - 20});
}

}  // namespace

REGISTER_SCREEN(ChooseReadLayer, {.open = [] { ChooseReadLayer::open(ChooseReadLayer::Kind::TextBooks); }});

void ChooseReadLayer::open(Kind kind) {
    showLayer(create(kind));
}

// Shows the bare book and a wait tip, and asks for the list a little later. The shelves, tabs and
// buttons come with the answer, good or bad, in addContent; until then startButton is null, and
// the other methods use that as the sign that there is no content yet.
ChooseReadLayer::ChooseReadLayer(Kind kind) : PanelLayer(Backdrop::BlurredHub), kind_(kind) {
    Global::getWaitTip();
    scheduleOnce(
        "getReadListFromServer", [](float) { NetworkUtil::getInstance()->getReadStoryList(); }, kFirstRequestSeconds);
    addBackGround();
    // Lies above the panel and swallows touches while a page is being exchanged;
    // fadeInOutReadStory turns it on and finishPageExchange off.
    blockListener = add(Node::create(), {}, 100)->swallowTouches();
    blockListener->isEnabled = false;
}

void ChooseReadLayer::addBackGround() {
    book_ = panel_->add(makeSprite("bookbg.png"), kWinCenter);
    book_->add(makeSprite("feather01.png"), {0, 300}, 1);
}

void ChooseReadLayer::getReadStoryListSuccess(const std::vector<Book>& books) {
    // The answer may be to a request of another screen's.
    if (startButton) return;
    // The shelves show the books in the reverse of the answer's order, and books of other types
    // are left out.
    for (const Book& book : books | std::views::reverse) {
        if (book.type == ReadStoryType::Text) textShelf_.all.push_back(book);
        if (book.type == ReadStoryType::PictureBookToRead) pictureShelf_.all.push_back(book);
    }
    textShelf_.shown = textShelf_.all;
    pictureShelf_.shown = pictureShelf_.all;
    addContent();
}

// Builds the same content with empty shelves. isOffline_ must be set before that, because the note
// on an empty shelf is chosen while the shelves are built. A list that arrives afterwards is
// ignored, as startButton then exists.
void ChooseReadLayer::getReadStoryListFail() {
    if (startButton) return;
    isOffline_ = true;
    addContent();
    Global::showResultInfo(Text::networkError, this);
}

// Runs once, and in this order: showShelf needs the shelf nodes from initReadStory and the tabs
// and page buttons from addMenu.
void ChooseReadLayer::addContent() {
    Global::removeWaitTip();
    initReadStory();
    addMenu();
    showShelf(kind_);
    addPageSwipe(panel_, book_, std::bind_front(&ChooseReadLayer::swipePage, this));
}

// Both shelves are built at once and later only shown or hidden, so each keeps its page, its typed
// words and its search result while the other is in front.
void ChooseReadLayer::initReadStory() {
    for (const Kind kind : {Kind::TextBooks, Kind::PictureBooks}) {
        Shelf& shelf = shelfOf(kind);
        shelf.node = book_->add(Node::create());
        shelf.node->setCascadeOpacityEnabled(true);
        // The cells have a node of their own, so that a page exchange can go through its children
        // without touching the search field or the note.
        shelf.cells = shelf.node->add(Node::create());
        addReadStory(kind);

        const bool isText = kind == Kind::TextBooks;
        // The typed words are white and the hint dark grey, so the field is light only while it is empty.
        auto* emptyGround = shelf.node->add(makeNineSlice("searchhintbg.png", kSearchFieldSize), kSearchField);
        shelf.searchBox = shelf.node->add(MyEditBox::create({.size = kSearchFieldSize,
                                                             .maxLength = kSearchLength,
                                                             .placeholder = isText ? Text::searchTextBookPlaceholder
                                                                                   : Text::searchPictureBookPlaceholder,
                                                             .frame = "searchbg.png",
                                                             .color = kWhite}),
                                          kSearchField);
        shelf.searchBox->setPlaceholderFontColor({90, 90, 90});
        shelf.searchBox->onTextChanged = [box = shelf.searchBox, emptyGround](const std::string& text) {
            emptyGround->setVisible(text.empty());
            box->getBackground()->setVisible(!text.empty());
        };
        // Called once by hand to set the look of the still empty field, before anything has been
        // typed.
        shelf.searchBox->onTextChanged("");
        // The button of a search field, as on the search screen.
        addButton(shelf.node, "searchbutton02.png", kSearchButton, [this, kind] { search(kind); });
    }
}

void ChooseReadLayer::addMenu() {
    tabs_ = addBookmarks(
        book_, [this](int kind) { showShelf(static_cast<Kind>(kind)); }, kTabs);

    const Size size = book_->getContentSize();
    Menu* menu = addMenuTo(book_);
    backButton = addButton(menu, "buttonleft.png", {20, 480}, [this] { turnPage(-1); });
    aheadButton = addButton(menu, "buttonright.png", {size.width - 20, 480}, [this] { turnPage(1); });
    addButton(menu, "reviewbtn.png", {1040, 115}, [this] { reviewCallback(); });
    startButton = addButton(menu, "startbutton01.png", {1215, 115}, [this] { startCallback(); });
    addCloseButton(menu, Rect{{}, size}, [this] { close(); });
}

// The choice is dropped with the shelf, since chosenId_ is shared by both and the start button
// would otherwise open a book that is no longer in view.
void ChooseReadLayer::showShelf(Kind shown) {
    kind_ = shown;
    tabs_->show(static_cast<int>(shown));
    for (const Bookmark& tab : kTabs)
        shelfOf(static_cast<Kind>(tab.mode)).node->setVisible(tab.mode == static_cast<int>(shown));
    showPageButtons();
    clearChoice();
}

// Rounds up: 11 text books make (11 + 9) / 10 = 2 pages. An empty shelf has 0 pages while its page
// stays 1, which is why the tests for turning compare with < and >= rather than for equality.
int ChooseReadLayer::pageCount(Kind kind) {
    const int perPage = kind == Kind::TextBooks ? kTextCellsPerPage : kPictureCellsPerPage;
    const int count = static_cast<int>(shelfOf(kind).shown.size());
    return (count + perPage - 1) / perPage;
}

bool ChooseReadLayer::isShowAheadButton() {
    return shelfOf(kind_).page < pageCount(kind_);
}

void ChooseReadLayer::showPageButtons() {
    backButton->setVisible(shelfOf(kind_).page > 1);
    aheadButton->setVisible(isShowAheadButton());
}

void ChooseReadLayer::turnPage(int step) {
    Shelf& shelf = shelfOf(kind_);
    // Pages count from 1. A step beyond either end does nothing.
    if (step < 0 ? shelf.page <= 1 : shelf.page >= pageCount(kind_)) return;
    // The page moves before the exchange starts, because the new cells are made later from
    // whatever shelf.page says then.
    shelf.page += step;
    fadeInOutReadStory();
    showPageButtons();
}

// Adds the cells of the shelf's current page and leaves those already there, so that old cells can
// fade out beside new ones. On page 2 of 13 text books, first is 10 and count is 3; on an empty
// shelf count is 0 and just the note is added.
void ChooseReadLayer::addReadStory(Kind kind) {
    Shelf& shelf = shelfOf(kind);
    const bool isText = kind == Kind::TextBooks;
    const int perPage = isText ? kTextCellsPerPage : kPictureCellsPerPage;
    const int first = (shelf.page - 1) * perPage;
    const int count = std::min<int>(perPage, static_cast<int>(shelf.shown.size()) - first);
    for (int i = 0; i < count; ++i) {
        // The eighth text book of a page, i = 7, gets column 1 and row 2: {720, 480}.
        const Vec2 position = isText ? Vec2{kTextColumns[i / kTextRows], kTextTopRow - kTextRowPitch * (i % kTextRows)}
                                     : kPictureCells[i];
        Node* cell = shelf.cells->add(isText ? makeTextCell(first + i) : makePictureCell(first + i), position);
        cell->setCascadeOpacityEnabled(true);
    }
    showEmptyNote(kind);
}

// A shelf without a book says why: the books did not come, the search found none, or there are none yet.
void ChooseReadLayer::showEmptyNote(Kind kind) {
    Shelf& shelf = shelfOf(kind);
    // The note is rebuilt from nothing at each call, so one left by an earlier search goes away
    // once books are shown again.
    if (shelf.emptyNote) shelf.emptyNote->removeFromParent();
    shelf.emptyNote = nullptr;
    if (!shelf.shown.empty()) return;
    // A search without a result is tested first: if the shelf holds books at all, neither of the
    // other two reasons can apply.
    const TextId line = !shelf.all.empty() ? Text::nothingFound : isOffline_ ? Text::shelfOffline : Text::shelfEmpty;
    shelf.emptyNote = shelf.node->add(makeEmptyNote("emptybook.png", line, kShelfNoteWidth), kEmptyNote);
}

// The index counts through the whole of shown, not through the page.
Node* ChooseReadLayer::makeTextCell(int index) {
    const Book& book = textShelf_.shown[index];
    auto* cell = Node::create();
    cell->add(makeNineSlice("cellbg.png", kTextPlaque), kTextPlaqueCenter, -2);
    const bool isOpen = isBookOpen(book);
    auto* title = cell->add(
        RollingLabel::create(book.title, kTextTitleWidth, kTextTitleSize, isOpen ? kTitleColor : kLockedTitleColor),
        kTextTitle);
    addNamePlate(cell);
    // The heading belongs to the first cell of the first page, and so fades and leaves with it
    // when the page turns.
    if (index == 0)
        addNamePlateUnder(cell, cell->add(makeLabel(Text::bookListHeading, kShelfHeadingStyle), kTextHeading, 1));

    MenuItem::Callback onTap;
    std::string_view sign;
    float signScale = 1;
    // The sign and the action are chosen together: a locked book shows the lock even if its file
    // is on the device, then comes the choice of a book that is there, then the download. The
    // callbacks copy the book or its id, because a search rebuilds shown while the old cells are
    // still fading out.
    if (!isOpen) {
        onTap = [this, book] { lockBookCallback(book); };
        sign = "lock.png";
        signScale = 0.8f;
    } else if (isBookOnDevice(book)) {
        onTap = [this, id = book.readId, cell] { chooseReadStoryCallback(id, cell); };
        sign = "selectbox.png";
    } else {
        onTap = [this, book] { downloadCallback(book); };
        sign = "download.png";
    }
    Menu* menu = addMenuTo(cell);
    // An empty node as large as the title serves as its touch area.
    auto* area = Node::create();
    area->setContentSize(title->getContentSize());
    auto* titleButton = addButton(menu, MenuItem::create(area), {}, {});
    titleButton->setAnchorPoint(kAnchorLeft);
    auto* signButton = addButton(menu, MyButton::create(sign), kTextSign, std::move(onTap));
    signButton->setScale(signScale);
    // The title answers as its sign does, and clicks once.
    titleButton->setCallback([signButton] { signButton->activate(); });
    return cell;
}

Node* ChooseReadLayer::makePictureCell(int index) {
    const Book& book = pictureShelf_.shown[index];
    const bool isOpen = isBookOpen(book);
    auto* cell = Node::create();
    // Picked once for both covers, so that the picture does not change when the cell is pressed.
    const std::string defaultCover = Global::getRandomCover();
    Node* cover = makeCover(book, !isOpen, defaultCover, Fetch::IfMissing);
    Node* pressedCover = makeCover(book, !isOpen, defaultCover, Fetch::IfMissing);
    auto* menu = cell->add(MyMenu::create());
    auto* coverButton = addButton(menu, MenuItem::create(cover, pressedCover, {}), {}, {});
    // Remembered so that a cover arriving later can replace the default one. Redrawing a page adds
    // new entries; those whose item has become null are dropped when the next cover arrives.
    coverButtons_.push_back({book, coverButton});
    auto* frame = cell->add(makeSprite("replaycase.png"));
    frame->setScale(cover->getWidth() / 512 * frame->getScale());
    auto* title = makeLabel(book.title, kPictureTitleStyle);
    // The label may be scaled down to fit, so the plate is measured from the scaled width: a title
    // 200 wide gets a plate of 240.
    const float titleWidth = title->getWidth() * title->getScaleX();
    cell->add(makeNineSlice("nameplate.png", {titleWidth + kPlaqueMargin, kPictureTitlePlaqueHeight}), kPictureTitle);
    cell->add(title, kPictureTitle);
    const Vec2 corner{-cover->getWidth() / 2, cover->getHeight() / 2};
    addPriceTag(cell, corner, book);

    // The lock stands in the middle of the cover, the other two signs at its lower right corner.
    // The cover itself has no action of its own and passes a tap on to the sign.
    MenuItem* signButton = nullptr;
    const Vec2 lowerRight{cover->getWidth() / 2, -cover->getHeight() / 2};
    if (!isOpen) {
        signButton = addButton(menu, MyButton::create("lock.png"), {}, [this, book] { lockBookCallback(book); });
    } else if (isBookOnDevice(book)) {
        signButton = addButton(menu, MyButton::create("selectbox.png"), lowerRight,
                               [this, id = book.readId, cell] { chooseReadStoryCallback(id, cell); });
    } else {
        signButton =
            addButton(menu, MyButton::create("download.png"), lowerRight, [this, book] { downloadCallback(book); });
    }
    coverButton->setCallback([signButton] { signButton->activate(); });
    return cell;
}

// Redraws both faces of the buttons that show this book, leaving their callbacks alone. If the
// stored file still can't be used as a picture, the button gets a default cover again.
void ChooseReadLayer::getImageBookCoverSuccess(const std::string& name) {
    std::erase_if(coverButtons_, [](const CoverButton& button) { return !button.item; });
    for (const CoverButton& button : coverButtons_) {
        if (LocalFileLayout::kBookCoverPrefix + button.book.fileId != name) continue;
        const bool isLocked = !isBookOpen(button.book);
        const std::string defaultCover = Global::getRandomCover();
        button.item->setNode(makeCover(button.book, isLocked, defaultCover, Fetch::Never));
        button.item->setPressedNode(makeCover(button.book, isLocked, defaultCover, Fetch::Never));
    }
}

// Exchanges the cells of the shelf in front in three steps: the old ones fade out and remove
// themselves, fadeInOutStoryUpdate adds the new page after kExchangeSeconds, and
// finishPageExchange gives touches back once its first cell has faded in.
void ChooseReadLayer::fadeInOutReadStory() {
    if (!startButton) return;
    Shelf& shelf = shelfOf(kind_);
    // With nothing to fade in, the cells go at once and touches are not blocked.
    if (shelf.shown.empty()) {
        shelf.cells->removeAllChildren();
        return showEmptyNote(kind_);
    }
    blockListener->isEnabled = true;
    for (Node* cell : shelf.cells->getChildren()) {
        Global::cascadeOpacity(cell);
        // Also stops a fade-in that is still running, together with its call of
        // finishPageExchange; the exchange begun here makes that call itself.
        cell->stopAllActions();
        cell->runAction(Act::sequence(Act::fadeOut(kFadeOutSeconds), Act::removeSelf()));
    }
    scheduleOnce(&ChooseReadLayer::fadeInOutStoryUpdate, kExchangeSeconds);
}

void ChooseReadLayer::fadeInOutStoryUpdate(float) {
    addReadStory(kind_);
    bool isFirst = true;
    for (Node* cell : shelfOf(kind_).cells->getChildren()) {
        // New cells have no actions yet, so having one marks an old cell. The test holds only
        // because it comes before this loop starts the fade-in of the cell.
        if (cell->hasActions()) continue;  // Still fading out.
        Global::cascadeOpacity(cell);
        cell->setOpacity(0);
        // The page takes touches again the moment its first book is there, not a step before or after.
        if (std::exchange(isFirst, false))
            cell->runAction(Act::sequence(Act::fadeIn(kFadeInSeconds), Act::call([this] { finishPageExchange(); })));
        else
            cell->runAction(Act::fadeIn(kFadeInSeconds));
    }
    // Without a new cell nobody would make the closing call, and the page would stay blocked.
    if (isFirst) finishPageExchange();
}

void ChooseReadLayer::finishPageExchange() {
    blockListener->isEnabled = false;
    clearChoice();
    // The pending id is set to 0 as it is read, so a book is opened once. It is passed on as an
    // argument, and clearing the choice just before does not affect it.
    if (const int pending = std::exchange(pendingBookId_, 0)) startReadLayer(pending);
}

void ChooseReadLayer::swipePage(int step) {
    const int page = shelfOf(kind_).page;
    // The same test as in turnPage, made earlier so that a swipe at either end plays no sound.
    if (step < 0 ? page <= 1 : page >= pageCount(kind_)) return;
    Global::playButtonEffect();
    turnPage(step);
}

void ChooseReadLayer::search(Kind kind) {
    Shelf& shelf = shelfOf(kind);
    const std::string text = Global::simplified(shelf.searchBox->getText());
    // Repeating the last search would only fade the same books out and in again.
    if (text == shelf.lastSearch) return;
    shelf.lastSearch = text;
    shelf.shown.clear();
    // Searches the whole shelf, not the last result, and matches the title exactly, capitals
    // included. An emptied field matches every title and so brings the full shelf back.
    for (const Book& book : shelf.all)
        if (book.title.find(text) != std::string::npos) shelf.shown.push_back(book);
    // The new result may have fewer pages than the one left, so the page goes back to 1 before the
    // buttons and cells are worked out from it.
    shelf.page = 1;
    showPageButtons();
    clearChoice();
    fadeInOutReadStory();
}

void ChooseReadLayer::chooseReadStoryCallback(int readId, Node* cell) {
    // Read before clearChoice sets chosenId_ to 0. A second tap on the chosen book thus takes the
    // choice back.
    const bool wasChosen = chosenId_ == readId;
    clearChoice();
    if (wasChosen) return;
    chosenId_ = readId;
    selectMark = cell->add(makeSprite("select.png"), kind_ == Kind::TextBooks ? kTextMark : kPictureMark, 2);
}

// An id of 0 means that no book is chosen; the start and review buttons test for it.
void ChooseReadLayer::clearChoice() {
    if (selectMark) selectMark->removeFromParent();
    selectMark = nullptr;
    chosenId_ = 0;
}

void ChooseReadLayer::startCallback() {
    if (chosenId_ == 0) return Global::showResultInfo(Text::chooseBookFirst, this);
    startReadLayer(chosenId_);
}

void ChooseReadLayer::reviewCallback() {
    if (chosenId_ == 0) return Global::showResultInfo(Text::chooseBookFirst, this);
    showLayer(ReviewReadLayer::create(chosenId_));
}

void ChooseReadLayer::startReadLayer(int readId) {
    const auto book = getReadStoryInfo(readId);
    // Asked again here, since the id may come from a choice or from pendingBookId_, and a book
    // without its files can't be read.
    if (!book || !isBookOnDevice(*book)) return;
    if (auto* reader = ReadLayer::create(*book)) showLayer(reader);
}

// Looks through the books shown on both shelves, so one that a search has filtered out is not
// found. The result is a copy and stays valid when shown is rebuilt.
std::optional<Book> ChooseReadLayer::getReadStoryInfo(int readId) const {
    for (const auto* shelf : {&textShelf_, &pictureShelf_}) {
        const auto book = std::ranges::find(shelf->shown, readId, &Book::readId);
        if (book != shelf->shown.end()) return *book;
    }
    return std::nullopt;
}
