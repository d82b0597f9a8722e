// The bookshelf: an open book with a tab of text books and a tab of picture books to read aloud. A book is bought
// unless it is free, downloaded once, chosen, and then read aloud or its readings reviewed. Buying and downloading are
// in ChooseReadLayerBooks.cpp.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/ScreenTag.h"
#include "model/records/Catalogue.h"
#include "ui/PanelLayer.h"

class EditBox;
class Menu;
class MenuItem;
class Sprite;

class SideTabs;

class ChooseReadLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::ChooseRead;
    static constexpr ZBand kZOrder = ZBand::Panel;

    enum class Kind { TextBooks = 1, PictureBooks = 2 };

    static ChooseReadLayer* create(Kind kind) { return new ChooseReadLayer(kind); }
    // Over the hub.
    static void open(Kind kind);

    // Until one of these has come, the book is empty.
    void getReadStoryListSuccess(const std::vector<Record::ReadStoryInfo>& books);
    void getReadStoryListFail();
    // Builds the page in view anew, so that it shows what the user owns and has downloaded now.
    void fadeInOutReadStory();

    void getImageBookCoverSuccess(const std::string& name);
    void buySuccess(PayType payType);
    // A text book has come, or has not.
    void downloadResult(bool ok);
    void sureDownloadImageBook();
    // True when the book has been unpacked; false also for a download that was declined or given up.
    void downloadImageBookResult(bool ok);

    // For the journeys' checks: the readId of the book whose download is under way, 0 for none.
    int getPendingBookId() const { return pendingBookId_; }

private:
    struct Shelf {
        Node* node = nullptr;   // The cells, the search field and its button.
        Node* cells = nullptr;  // The cells of the page in view, and nothing else.
        EditBox* searchBox = nullptr;
        std::vector<Record::ReadStoryInfo> all;
        std::vector<Record::ReadStoryInfo> shown;  // Those that pass the search.
        std::string lastSearch;
        int page = 1;
        Node* emptyNote = nullptr;  // What the shelf says while it shows no book.
    };

    // A cover on the page in view, which a cover that arrives replaces.
    struct CoverButton {
        Record::ReadStoryInfo book;
        Weak<MenuItem> item;
    };

    explicit ChooseReadLayer(Kind kind);

    void addBackGround();
    void addContent();
    void initReadStory();
    void addMenu();
    void showShelf(Kind kind);
    Shelf& shelfOf(Kind kind) { return kind == Kind::TextBooks ? textShelf_ : pictureShelf_; }

    // Paging.
    int pageCount(Kind kind);
    bool isShowAheadButton();
    void showPageButtons();
    void turnPage(int step);
    void addReadStory(Kind kind);
    void showEmptyNote(Kind kind);
    void fadeInOutStoryUpdate(float dt);
    void finishPageExchange();
    // A swipe across the book turns its page, unless there is none that way.
    void swipePage(int step);

    // Cells.
    Node* makeTextCell(int index);
    Node* makePictureCell(int index);
    void search(Kind kind);

    // Choosing.
    void chooseReadStoryCallback(int readId, Node* cell);
    void clearChoice();
    void startCallback();
    void reviewCallback();
    void startReadLayer(int readId);
    std::optional<Record::ReadStoryInfo> getReadStoryInfo(int readId) const;

    // Buying and downloading.
    void lockBookCallback(const Record::ReadStoryInfo& book);
    void downloadCallback(const Record::ReadStoryInfo& book);

    Kind kind_;
    bool isOffline_ = false;
    Sprite* book_ = nullptr;
    Shelf textShelf_;
    Shelf pictureShelf_;
    MenuItem* backButton = nullptr;
    MenuItem* aheadButton = nullptr;
    MenuItem* startButton = nullptr;
    TouchListener* blockListener = nullptr;  // Enabled while a page is being exchanged.
    SideTabs* tabs_ = nullptr;

    std::vector<CoverButton> coverButtons_;

    int chosenId_ = 0;
    Weak<Node> selectMark;

    std::optional<Record::ReadStoryInfo> buyBook_;
    std::string pictureBookToDownload_;
    int pendingBookId_ = 0;  // Opens in the reader after the next page build.
};
