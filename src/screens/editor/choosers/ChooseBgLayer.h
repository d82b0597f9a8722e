// The first step of a new story: an open book with two tabs, from which the child picks a background and a number of
// pages, or a picture book. Each tab has a source file of its own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/ScreenTag.h"
#include "model/records/Catalogue.h"
#include "ui/PanelLayer.h"

class ChooserTile;
class Label;
class MenuItem;
class Sprite;

class SideTabs;

class ChooseBgLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::ChooseBg;
    static constexpr ZBand kZOrder = ZBand::Panel;

    enum class Mode { Backgrounds = 3, PictureBooks = 4 };

    static ChooseBgLayer* create(Mode mode) { return new ChooseBgLayer(mode); }
    // On the running scene.
    static void open(Mode mode);

    // Until one of these has come, the book is empty.
    void getReadStoryListSuccess(const std::vector<Record::ReadStoryInfo>& books);
    void getReadStoryListFail();
    // Builds the page in view anew, so that it shows what the user owns now.
    void fadeInOutStoryBg();
    Node* getStartButton() const;

    // Picture books.
    void getImageBookCoverSuccess(const std::string& name);
    void sureDownloadImageBook();
    // True when the book has been unpacked; false also for a download that was declined or given up.
    void downloadImageBookResult(bool ok);
    void buySuccess(PayType payType);

private:
    struct Tab {
        Node* pageNode = nullptr;  // Holds the tiles of the page in view, and nothing else.
        int page = 1;
    };

    explicit ChooseBgLayer(Mode mode);

    void addBackGround();
    void getReadListFromServer(float dt);
    void addContent();
    void addMenu();
    void showTab(Mode mode);
    Tab& tabOf(Mode mode) { return mode == Mode::Backgrounds ? bgTab_ : bookTab_; }

    // Paging.
    int countTiles(Mode mode) const;
    std::vector<ChooserTile*> tilesOf(Mode mode);
    bool canTurnPage(int step);
    void addStoryBg(Mode mode);
    void showPageButtons();
    void turnPage(int step);
    void fadeInOutStoryBgUpdate(float dt);
    void finishPageExchange(float dt);
    // A swipe across the book turns its page, unless there is none that way.
    void swipePage(int step);

    // Choosing. An id is a background's or a book's, as the tab in view has it.
    void toggleChoice(int id, ChooserTile* tile);
    void clearChoice();
    void startCallback();

    // The tab of backgrounds.
    void initStoryBgInfoList();
    ChooserTile* makeBackgroundTile(int index);
    void addPageCounter(ChooserTile* tile, int index);
    void addPageNumCallback(int index, Label* count);
    void reducePageNumCallback(int index, Label* count);
    int getPageNumByBgId(int bgId) const;
    void addGuide();

    // The tab of picture books.
    void keepEditorBooks(const std::vector<Record::ReadStoryInfo>& books);
    ChooserTile* makeBookTile(int index);
    void lockImageBookCallback(const Record::ReadStoryInfo& book);
    void downloadImageBookCallback(const Record::ReadStoryInfo& book);
    void startImageBookChooseItem(int readId);
    void startPendingBook();

    Mode mode_;
    Sprite* book_ = nullptr;
    Tab bgTab_;
    Tab bookTab_;
    SideTabs* tabs_ = nullptr;
    MenuItem* backButton = nullptr;
    MenuItem* aheadButton = nullptr;
    MenuItem* startButton = nullptr;
    TouchListener* blockListener = nullptr;  // Enabled while a page is being exchanged.

    std::optional<int> chosenId_;
    Weak<Node> selectMark;

    std::vector<Record::StoryBgInfo> storyBgList;
    std::vector<int> pageNumList;  // One for each background.
    Weak<Node> firstBackground_;

    std::vector<Record::ReadStoryInfo> imageBookList;
    std::optional<Record::ReadStoryInfo> buyBook_;
    std::optional<Record::ReadStoryInfo> pendingBook_;  // Opens by itself once it has been downloaded.
};
