/*
 * Shows the user's uploads on the left page, shelf by shelf, and on the right page an invitation
 * or the form for a new upload. The chosen tab sets `shelf_`, which decides the query for the
 * list, the invitation and the kind of form. `showShelf` resets both pages, while
 * `initUploadListAndItemList` renews only the list and the count of places and leaves an open form
 * standing.
 */
#include "screens/publishing/UploadStoryLayer.h"

#include <algorithm>

#include "model/UserInfo.h"
#include "screens/playback/StoryOpening.h"
#include "screens/publishing/PublishingParts.h"
#include "screens/publishing/UploadCollectStoryLayer.h"
#include "screens/publishing/UploadStoryAddLayer.h"
#include "storage/MySqlite.h"
#include "ui/EmptyNote.h"
#include "ui/GuideLayer.h"
#include "ui/Kit.h"
#include "ui/ListView.h"
#include "ui/ScreenRegistry.h"
#include "ui/SideTabs.h"

namespace {

using Shelf = UploadStoryLayer::Shelf;

constexpr Rect kFrame{{150, 30}, {1675, 975}};
// Ends at 945 across, 25 short of the form's page, which begins at 970.
constexpr Rect kListBox{{205, 80}, {740, 760}};
constexpr Vec2 kPlacesPosition{575, 885};
// The tabs' left edges, standing out of the frame's.
constexpr Vec2 kFirstTab{70, 780};
// Counted downwards from the first tab: the three lie at heights 780, 530 and 280.
constexpr float kTabPitch = 250;

struct ShelfLook {
    Shelf shelf;
    TextId caption;
    std::string_view symbol;
    std::string_view scene;
    TextId invitation;
};

// The order here is the order of the tabs. Each shelf needs its entry, since addInvitation uses
// the one it finds without a test.
constexpr ShelfLook kShelves[] = {
    {Shelf::Free, Text::free, "publishfree.png", "publishscenefree.png", Text::inviteFreeUpload},
    {Shelf::Paid, Text::tabPaidUploads, "publishpaid.png", "publishscenepaid.png", Text::invitePaidUpload},
    {Shelf::Sets, Text::tabStorySets, "publishsets.png", "publishscenesets.png", Text::inviteStorySet},
};

}  // namespace

REGISTER_SCREEN(UploadStoryLayer, {.open = openUploads});

void openUploads() {
    showLayer(UploadStoryLayer::create());
}

UploadStoryLayer::UploadStoryLayer() : PanelLayer(Backdrop::BlurredHub) {
    addTabs();
    addTitledFrame(panel_, kFrame, Text::uploadsTitle, [this] { close(); });
    addList();
    panel_->add(makeNineSlice("publishpage.png", PublishForm::kPageSize), PublishForm::kPageCenter);
    formHolder_ = panel_->add(Node::create());
    // Comes last, because it fills the holder, the list, the note and the label made above.
    showShelf();
}

void UploadStoryLayer::onEnter() {
    PanelLayer::onEnter();
    offerGuide(this, GuideId::UploadTabs, tabs_->getTab(static_cast<int>(Shelf::Free)));
}

void UploadStoryLayer::addTabs() {
    tabs_ = panel_->add(SideTabs::create([this](int mode) {
        // The number is the one given to addTab below, so the cast leads back to the same shelf.
        // Changing the tab also drops an open form with what was typed in it.
        shelf_ = static_cast<Shelf>(mode);
        showShelf();
    }));
    Vec2 position = kFirstTab;
    for (const ShelfLook& look : kShelves) {
        tabs_->addTab(static_cast<int>(look.shelf), look.caption, position, look.symbol);
        position.y -= kTabPitch;
    }
}

void UploadStoryLayer::addList() {
    const Rect inside = addListWell(panel_, kListBox);
    // Rows and play buttons keep only an index and look the story up when they need it, so
    // `stories_` must not change without a reload of the list.
    const auto buildRow = [this](Node* row, int index) {
        buildStoryRow(row, stories_[index]);
        addButton(row, "playbutton01.png", {row->getWidth() - 68, row->getCenter().y},
                  [this, index] { openStory(stories_[index]); });
    };
    list_ = panel_->add(ListView::create(inside.size, kStoryRowHeight, &stories_, buildRow), inside.origin);
    emptyNote_ = panel_->add(makeEmptyNote("publishempty.png", Text::noUploads), inside.origin + list_->getCenter());
    placesLabel_ = panel_->add(makeLabel("", TextStyle{38, Palette::kQuietBrown}), kPlacesPosition);
}

void UploadStoryLayer::addInvitation() {
    const ShelfLook& look = *std::ranges::find(kShelves, shelf_, &ShelfLook::shelf);
    const Vec2 middle = PublishForm::kPageCenter;
    formHolder_->add(makeSprite(look.scene), middle + Vec2{0, 145});
    formHolder_->add(makeLabel(look.invitation, kBodyStyle.fit(700)), middle + Vec2{0, -122});
    addButton(formHolder_, "publishadd.png", middle + Vec2{0, -275}, [this] { openForm(); });
}

// Null unless the form for a set is open: openForm gives the tag to that form alone.
UploadCollectStoryLayer* UploadStoryLayer::getSetForm() const {
    return formHolder_->getChildByTag<UploadCollectStoryLayer>(ChildTag::UploadCollectStory);
}

void UploadStoryLayer::initUploadListAndItemList() {
    const std::string& uid = UserInfo::getInstance()->uid;
    // Sets have a query of their own; the free and the paid shelf share one and differ in its
    // flag.
    stories_ = shelf_ == Shelf::Sets ? MySqlite::user()->getCollectStoryList(uid)
                                     : MySqlite::user()->getPictureUploadStoryInfo(uid, shelf_ == Shelf::Paid);
    list_->reloadData();
    emptyNote_->setVisible(stories_.empty());
    placesLabel_->setString(usedPlacesText());
    // A story deleted while the set form is open must not stay among its members.
    if (auto* form = getSetForm()) form->dropDeletedMembers();
}

void UploadStoryLayer::showShelf() {
    formHolder_->removeAllChildren();
    addInvitation();
    initUploadListAndItemList();
}

void UploadStoryLayer::openForm() {
    // Visitors are turned away before the holder is emptied, so the invitation stays in view.
    if (UserInfo::getInstance()->isVisitor()) return Global::showInfo(Text::signInToUpload);
    formHolder_->removeAllChildren();
    // The form takes its kind from the shelf as it is now. The two can't drift apart, since a
    // change of tab removes the form.
    if (shelf_ == Shelf::Sets)
        formHolder_->addChild(UploadCollectStoryLayer::create(), 0, ChildTag::UploadCollectStory);
    else
        formHolder_->add(UploadStoryAddLayer::create(shelf_ == Shelf::Paid));
}
