/*
 * Lays out a shelf from a fixed table and fills it from a server reply. The constructor builds
 * buttons, magnifier and a hidden glass, onEnter sends the request, and the reply handlers bring
 * the glass out at the first story. Books and stories are tied by index alone: book i opens
 * storyList_[i], so a short list leaves the last books without a story. Dragging the magnifier
 * chooses the book whose text the glass shows, and shownBook_ keeps that choice between moves.
 */
#include "screens/discovery/BoutiqueScene.h"

#include "engine/base/Log.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "protocol/NetworkUtil.h"
#include "screens/discovery/BoutiqueListLayer.h"
#include "screens/discovery/StoryDetailPopup.h"
#include "screens/hub/StartScene.h"
#include "screens/publishing/UploadStoryLayer.h"
#include "storage/MySqlite.h"
#include "ui/GuideLayer.h"
#include "ui/Kit.h"
#include "ui/ScreenRegistry.h"

namespace {

// Only this scene shows its pictures, so they are in memory only while it runs.
constexpr char kSheet[] = "boutique/boutique.plist";

struct Book {
    const char* picture;
    Vec2 position;
};
// The five books of the shelf, then the stone.
constexpr Book kBooks[BoutiqueScene::kShelfBooks] = {
    {"bookshelfbtn.png", {125, 785}}, {"bookshelfbtn.png", {178, 667}}, {"bookshelfbtn.png", {125, 542}},
    {"bookshelfbtn.png", {238, 550}}, {"bookshelfbtn.png", {142, 430}}, {"bookstonebtn.png", {488, 770}},
};
// An index from 0, so the guide points at the fourth entry of the table, the book at 238, 550.
constexpr int kGuidedBook = 3;
constexpr Vec2 kBookListPosition{1090, 245};
constexpr Vec2 kMagnifierPosition{135, 780};
constexpr Vec2 kBigGlassPosition{kWinCenter.x + 300, kWinCenter.y};
// The lens of the magnifier, from the corner of its picture.
constexpr Vec2 kLensOffset{15, 40};
constexpr Size kLensSize{90, 90};

constexpr Color kGlassText{125, 57, 19};
constexpr TextStyle kGlassTitleStyle = TextStyle{40, kGlassText}.fit(300, 60);
constexpr TextStyle kGlassAuthorStyle = TextStyle{32, kGlassText}.fit(300, 45);
// Lines of about one length, so that no word stands alone on the last, and the block in the middle of the glass.
constexpr TextStyle kGlassBriefStyle = TextStyle{32, kGlassText}.topLeft().wrap(280).even().fit(280, 130);
constexpr float kGlassBriefTop = 260;

}  // namespace

BoutiqueScene::BoutiqueScene() {
    SpriteFrameCache::addSheet(kSheet);
    catalogue_ = MySqlite::catalogue()->getAllItemInfo();
    addBackGround();
    // The menu comes before the glass, which is one of its buttons, and the magnifier must exist
    // before the listener below is added to it.
    addMenu();
    addBigGlass();
    glassListener_ = magnifier_->addTouchListener({
        .onBegan =
            [this](const Touch& touch) {
                // A drag starts only on the magnifier itself; the flag lets moveGlass tell such a
                // drag from other touches.
                isDragging_ = magnifier_->containsWorldPoint(touch.location);
                return isDragging_;
            },
        .onMoved = [this](const Touch& touch) { moveGlass(touch); },
        .onEnded = [this](const Touch&) { isDragging_ = false; },
        .onCancelled = [this](const Touch&) { isDragging_ = false; },
    });
}

// The reply looks for the running scene, which this is only from now on.
void BoutiqueScene::onEnter() {
    Scene::onEnter();
    // The exchange sets the flag and yields its old value, so entering the scene again sends no
    // second request.
    if (!std::exchange(isRequested_, true)) NetworkUtil::getInstance()->getBoutiqueStoryList("1");
}

BoutiqueScene::~BoutiqueScene() {
    SpriteFrameCache::removeSheet(kSheet);
}

void BoutiqueScene::addBackGround() {
    add(makeSprite("boutique/boutiquebg.png"), kWinCenter);
}

void BoutiqueScene::addMenu() {
    menu_ = addMenuTo(this, 1);
    for (int i = 0; i < kShelfBooks; ++i) {
        // The button keeps the index, not a story: the list is still empty here and is looked up
        // at the tap.
        auto* book = addButton(menu_, kBooks[i].picture, kBooks[i].position, [this, i] { openStory(i); });
        addHalo(book);
        books_[i] = book;
    }
    addHalo(addButton(menu_, "booklistbtn.png", kBookListPosition, [this] { booklistCallback(); }));
    // Created before it is placed, because its place depends on its size: a button 200 wide gets
    // its centre 110 left of the window's right edge, which leaves a margin of 10.
    auto* upload = MyButton::create("uploadstory01.png");
    uploadButton_ = upload;
    addButton(menu_, upload, {kWinSize.width - upload->getWidth() / 2 - 10, upload->getHeight() / 2 + 10},
              openLayer<UploadStoryLayer>);
    auto* back = MyButton::create("back01.png");
    addButton(menu_, back, {kWinSize.width - back->getWidth() / 2 - 10, kWinSize.height - back->getHeight() / 2 - 10},
              [] { Director::getInstance()->replaceScene(StartScene::create()); });
    offerGuide(this, GuideId::Bookshelf, books_[kGuidedBook]);
}

void BoutiqueScene::addHalo(Node* button) {
    auto* halo = button->add(makeSprite("bookhalo.png"), button->getCenter(), -1);
    // 60 more than the button in both directions, so the glow reaches 30 past each side; at z -1
    // it lies behind the picture.
    Global::setHeadScale(halo, button->getContentSize() + Size{60, 60});
    halo->runAction(Act::forever(Act::sequence(Act::fadeOut(1), Act::fadeIn(1))));
}

void BoutiqueScene::addBigGlass() {
    magnifier_ = add(makeSprite("searchglass.png"), kMagnifierPosition, 2);
    // It has no action yet: showGlassBook gives it one along with the story it shows.
    bigGlass_ = addButton(menu_, "biglass.png", kBigGlassPosition, {});
    bigGlass_->setVisible(false);
    const Size size = bigGlass_->getContentSize();
    Node* glass = bigGlass_->getNode();
    titleLabel_ = glass->add(makeLabel("", kGlassTitleStyle), {size.width / 2, 340});
    authorLabel_ = glass->add(makeLabel("", kGlassAuthorStyle), {size.width / 2, 295});
    briefLabel_ = glass->add(makeLabel("", kGlassBriefStyle), {size.width / 2, kGlassBriefTop});
}

void BoutiqueScene::getStoryListSuccess(const std::vector<StoryInfo>& stories) {
    storyList_ = stories;
    // Asks for each author's picture now, under the same uid that openStory uses later.
    for (const StoryInfo& story : storyList_) heads_.get(story.uid);
    // Forgets the shown book, since a drag before the reply may have left book 0 in the glass
    // without text, and showGlassBook would then return early and keep it blank.
    shownBook_ = -1;
    showGlassBook(0);
    bigGlass_->setVisible(true);
}

void BoutiqueScene::getStoryListFail() {
    Log::info("storyList fail");
    // With no stories stored this leaves the glass empty and disabled, but still visible.
    showGlassBook(0);
    bigGlass_->setVisible(true);
}

void BoutiqueScene::showGlassBook(int index) {
    // moveGlass calls this on each move over a book, so the labels are set only when the book
    // changes.
    if (index == shownBook_) return;
    shownBook_ = index;
    // With four stories, books 4 and 5 land here: the glass goes blank and can't be pressed.
    if (index >= static_cast<int>(storyList_.size())) {
        for (Label* label : {titleLabel_, authorLabel_, briefLabel_}) label->setString("");
        bigGlass_->setEnabled(false);
        return;
    }
    const StoryInfo& story = storyList_[index];
    setText(titleLabel_, story.storyName, kGlassTitleStyle);
    setText(authorLabel_, story.name, kGlassAuthorStyle);
    setText(briefLabel_, story.storyBrief, kGlassBriefStyle);
    // The brief is set from its top left, so its x is the left edge and must be worked out anew
    // from the width of each text: in a glass 400 wide, a block of 260 starts at 200 - 130 = 70.
    briefLabel_->setPositionX(bigGlass_->getContentSize().width / 2 - briefLabel_->getWidth() / 2);
    bigGlass_->setEnabled(true);
    bigGlass_->setCallback([this, index] {
        Global::playButtonEffect();
        openStory(index);
    });
}

void BoutiqueScene::moveGlass(const Touch& touch) {
    if (!isDragging_) return;
    const Vec2 moved = magnifier_->getPosition() + touch.delta();
    // A step that would take the magnifier's position out of the window is dropped whole, and it
    // stays where it was.
    if (Rect{{0, 0}, kWinSize}.contains(convertToWorldSpace(moved))) magnifier_->setPosition(moved);
    const Rect box = magnifier_->getBoundingBox();
    // Taken after the move, so the lens matches what is on screen: a box starting at 100, 600 has
    // its lens from 115, 640 to 205, 730.
    const Rect lens{box.origin + kLensOffset, kLensSize};
    // The first book in table order wins when the lens touches two; when it touches none, the
    // glass is hidden.
    for (int i = 0; i < kShelfBooks; ++i) {
        if (!books_[i]->getBoundingBox().intersects(lens)) continue;
        showGlassBook(i);
        bigGlass_->setVisible(true);
        return;
    }
    bigGlass_->setVisible(false);
}

void BoutiqueScene::openStory(int index) {
    // A book without a story does nothing, and a second tap can't stack another detail on an open
    // one.
    if (index >= static_cast<int>(storyList_.size()) || hasLayer<StoryDetailPopup>()) return;
    const StoryInfo& story = storyList_[index];
    showLayer(StoryDetailPopup::create(story, catalogue_, heads_.get(story.uid)));
}

void BoutiqueScene::booklistCallback() {
    // The size is checked first because begin() + 6 would run past the end of a shorter list. Of
    // 20 stories the last 14 go to the list; with six or fewer it opens empty.
    const auto rest = storyList_.size() > kShelfBooks
                          ? std::vector<StoryInfo>(storyList_.begin() + kShelfBooks, storyList_.end())
                          : std::vector<StoryInfo>{};
    showLayer(BoutiqueListLayer::create(rest));
}

void BoutiqueScene::setMenuEnable(bool enable) {
    // The big glass is a button of this menu and is quieted with it; the magnifier has a listener
    // of its own and needs the second line.
    menu_->setEnabled(enable);
    glassListener_->isEnabled = enable;
}

REGISTER_SCREEN(BoutiqueScene, {.open = [] { Director::getInstance()->replaceScene(BoutiqueScene::create()); },
                                .kind = ScreenEntry::Kind::Scene});
