// The user's uploads on three shelves: free stories, paid stories and story sets. The left page lists a shelf, and the
// right one invites to add to it or holds the form that does.
#pragma once

#include <vector>

#include "model/ScreenTag.h"
#include "model/records/StoryInfo.h"
#include "ui/PanelLayer.h"

class Label;
class ListView;
class SideTabs;
class UploadCollectStoryLayer;

class UploadStoryLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::UploadStory;
    static constexpr ZBand kZOrder = ZBand::Screen;

    enum class Shelf { Free, Paid, Sets };

    static UploadStoryLayer* create() { return new UploadStoryLayer; }

    // Null unless that form is open.
    UploadCollectStoryLayer* getSetForm() const;
    // Reads the shelf's stories again, and leaves the form as it is.
    void initUploadListAndItemList();
    // The same, with the invitation in place of the form.
    void showShelf();

private:
    UploadStoryLayer();

    void onEnter() override;
    void addTabs();
    void addList();
    void addInvitation();
    void openForm();

    Shelf shelf_ = Shelf::Free;
    std::vector<Record::StoryInfo> stories_;
    SideTabs* tabs_ = nullptr;
    ListView* list_ = nullptr;
    Node* emptyNote_ = nullptr;
    Label* placesLabel_ = nullptr;
    Node* formHolder_ = nullptr;
};

// What the hub's buttons do.
void openUploads();
