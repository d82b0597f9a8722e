// The book of the user's own, bought and browsed stories: covers on the left page, the chosen story on the right.
// Its source files go by topic: the shelves (ReplayLayer.cpp), Actions on the server, and Editing.
#pragma once

#include <string>
#include <vector>

#include "model/ScreenTag.h"
#include "model/records/StoryInfo.h"
#include "model/records/UserData.h"
#include "screens/editor/EditorHost.h"
#include "ui/PanelLayer.h"
#include "ui/SideTabs.h"

class ListView;
class StoryDetailPage;

class ReplayLayer : public PanelLayer, public EditorBook {
public:
    static constexpr ScreenTag kTag = ScreenTag::Replay;
    static constexpr ZBand kZOrder = ZBand::Panel;

    using StoryInfo = Record::StoryInfo;
    enum class Shelf { Own, Bought, History };

    static ReplayLayer* create() { return new ReplayLayer; }

    // What the guides point at. Null when the shown story has no such button.
    Node* getDeleteButton() const;
    Node* getUploadButton() const;

    // The book opens on what the device has, and takes over the server's copies when they come.
    void getMyFriendListSuccess(std::vector<Record::UserData> friends);
    void getMyFriendListFail();
    void getMyStoryListSuccess(const std::vector<StoryInfo>& stories);
    void getMyStoryListFail();
    void getBuyStoryInfoSuccess(const StoryInfo& story);
    void getBuyStoryInfoFail();
    void getHistoryInfoSuccess(const StoryInfo& story);
    void getHistoryInfoFail();
    // Reads the user's own stories again, after another screen has changed or deleted some.
    void initStoryList();

    void sureDeleteStory();
    void deleteStoryResult(bool ok);
    void sureRecommend();
    // Others save stories too. False when the book was not waiting for this reply.
    bool saveStoryResult(bool ok);

    // A story is edited once its picture book is on the device.
    void sureDownloadImageBook();
    void downloadImageBookResult(bool ok);
    Node* getEditorHolder() const override { return editorHolder_; }
    void modifyStory(const StoryInfo& story) override;
    void closeEditor() override;

private:
    enum class PendingAction { None, Upload, Recommend, Delete, Play, Edit };

    ReplayLayer();

    void onEnter() override;

    void addTabs();
    void openShelf(Shelf shelf);
    void fetchBoughtStories();
    void readHistory();
    const std::vector<StoryInfo>& stories() const;
    // Keeps the chosen story and the place in the list, as far as they are still there.
    void refresh();
    void buildRow(Node* row, int rowIndex);
    void choose(int index);
    void showChosenStory();
    void showEmptyShelf();
    void addOwnStoryButtons(const StoryInfo& story);
    void offerGuides();

    void playCallback();
    void uploadCallback();
    void uploadStoryResult(bool ok);
    void recommendCallback();
    void recommendStoryResult(bool ok);
    void shareCallback();
    void deleteStoryCallback();
    void deleteHistoryStoryCallback();
    void modifyStoryCallback();
    void openEditor();
    // Remembers the chosen story for an action that has to wait for a dialog or a reply.
    void begin(PendingAction action);
    // False when another action, or none, was waiting.
    bool finish(PendingAction action);

    Shelf shelf_ = Shelf::Own;
    std::vector<StoryInfo> ownStories_;
    std::vector<StoryInfo> boughtStories_;
    std::vector<StoryInfo> historyStories_;
    std::vector<Record::UserData> friends_;
    int awaitedBoughtStories_ = 0;
    // Its id is empty on an empty shelf.
    StoryInfo chosen_;
    int chosenIndex_ = 0;
    PendingAction pendingAction_ = PendingAction::None;
    StoryInfo pendingStory_;

    SideTabs* tabs_ = nullptr;
    ListView* list_ = nullptr;
    Node* emptyNote_ = nullptr;
    StoryDetailPage* page_ = nullptr;
    Node* editorHolder_ = nullptr;
};
