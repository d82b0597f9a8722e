// Building the page player, and its comings and goings. The telling is in PlayStoryLayerTelling.cpp.
#include "screens/playback/PlayStoryLayer.h"

#include "engine/audio/Audio.h"
#include "items/PageBackgrounds.h"
#include "screens/editor/EditorHost.h"
#include "screens/editor/GameLayer.h"
#include "screens/editor/UiLayer.h"
#include "screens/playback/PageTrail.h"
#include "screens/playback/PlayerParts.h"
#include "screens/shop/RewardLayer.h"
#include "screens/teachers/InviteTeacherLayer.h"
#include "ui/BackgroundMusic.h"
#include "ui/DownloadLayer.h"
#include "ui/HostServices.h"
#include "ui/Kit.h"
#include "ui/ScreenRegistry.h"

namespace {

// The page count comes from other users too.
constexpr int kMostPages = 99;
constexpr float kTopRow = kBackButtonPosition.y;
// Hold and again share this place; setTelling shows one of them at a time.
constexpr Vec2 kHoldPosition{240, kTopRow};
constexpr float kTurnButtonInset = 80;
// Clear of the gift button, which stands in the corner.
constexpr float kInviteInset = 190;

}  // namespace

// The player alone, on the user's own story, as the editor's preview opens it.
REGISTER_SCREEN(PlayStoryLayer, {.open = [] {
                    auto story = ScreenRegistry::sampleStory();
                    story.uid = UserInfo::getInstance()->uid;
                    showLayer(PlayStoryLayer::create(story, UserInfo::UserData{*UserInfo::getInstance()}, {}, nullptr));
                }});

PlayStoryLayer::PlayStoryLayer(const UserInfo::StoryInfo& story, const UserInfo::UserData& owner,
                               const std::vector<UserInfo::ItemInfo>& catalogue, Node* controller)
    : visit_(story, controller), catalogue_(catalogue), isPreview_(!controller) {
    Global::setHeadScale(add(makeSprite("icebg.png"), kWinCenter, -1), kWinSize);
    // The order matters: addPages writes to the trail that addMenu creates, and setTelling needs
    // the buttons as well as the page count. A picture book that is not on the device yet leaves
    // the page count for downloadImageBookResult to fill in.
    addMenu(owner);
    if (isImageBookDirExist()) addPages();
    setTelling(Telling::NotBegun);
    scheduleOnce(&PlayStoryLayer::begin, 0);
    scheduleUpdate();
}

PlayStoryLayer::~PlayStoryLayer() = default;

bool PlayStoryLayer::isImageBookDirExist() const {
    // Only a picture book needs its folder; the other types pass without a look at the files.
    if (getStory().type != StoryType::PictureBook) return true;
    return !PageBackgrounds::listImageBookPages(Global::imageBookFolderOf(getStory().imageBookInfo)).empty();
}

// Needs at least one background page, since the clamp below runs from 1 to their number. For a
// picture book the callers make sure of that with isImageBookDirExist.
void PlayStoryLayer::addPages() {
    const auto& story = getStory();
    auto* backgrounds = story.type == StoryType::PictureBook
                            ? PageBackgrounds::createImageBook(Global::imageBookFolderOf(story.imageBookInfo))
                            : PageBackgrounds::create(story.storyBgId, std::clamp(story.pageNum, 1, kMostPages));
    getPages()->addChild(backgrounds);
    // The backgrounds have the last word: a story that claims 30 pages over a book of 24 gets 24,
    // and a claim of 0 gets 1.
    pageNum_ = std::clamp(story.pageNum, 1, backgrounds->getPageNum());
    trail_->setPageNum(pageNum_);
    addItems();
}

void PlayStoryLayer::addItems() {
    if (catalogue_.empty()) return buildPages(getStory());
    // The catalogue is asked first, and an item it lacks falls back to the usual source.
    buildPages(getStory(), [this, lookUp = Global::itemInfoSourceOf(getStory())](int itemId) {
        const auto row = std::ranges::find(catalogue_, itemId, &UserInfo::ItemInfo::itemId);
        return row == catalogue_.end() ? lookUp(itemId) : *row;
    });
}

void PlayStoryLayer::addMenu(const UserInfo::UserData& owner) {
    const std::string title = isPreview_ ? Text::previewTitle.str() : getStory().storyName;
    trail_ = add(PageTrail::create(title, owner), {kWinCenter.x, kTopRow});

    menu_ = addMenuTo(this);
    addBackButton(menu_, [this] { removeFromParent(); });
    if (!isPreview_)
        addButton(menu_, "playergift01.png", {kWinSize.width - kBackButtonPosition.x, kBackButtonPosition.y},
                  [this] { Global::openReward(getStory()); });
    if (getStory().uid == UserInfo::getInstance()->uid && getStory().status == StoryStatus::Passed) addInviteButton();
    holdButton_ = addButton(menu_, makePlayToggle(), kHoldPosition, [this] { toggleHold(); });
    againButton_ = addButton(menu_, "playeragain.png", kHoldPosition, [this] { playAgain(); });
    // page_ is read when the button is pressed, so the same button serves on whatever page is
    // showing.
    previousButton_ =
        addButton(menu_, "playerprevious.png", {kTurnButtonInset, kWinCenter.y}, [this] { turnTo(page_ - 1); });
    nextButton_ = addButton(menu_, "playernext.png", {kWinSize.width - kTurnButtonInset, kWinCenter.y},
                            [this] { turnTo(page_ + 1); });
}

// Left of the gift, in the top row.
void PlayStoryLayer::addInviteButton() {
    auto* invite = MyButton::create("playerteacher01.png");
    addButton(menu_, invite, {kWinSize.width - kInviteInset - invite->getWidth() / 2, kTopRow},
              [this] { inviteTeacherCallback(); });
}

void PlayStoryLayer::inviteTeacherCallback() {
    // The first obstacle that applies is the one the user is told about.
    const UserInfo* user = UserInfo::getInstance();
    if (user->isVisitor()) return Global::showResultInfo(Text::visitorCannotInvite, this);
    if (user->isBlackUser == 1) return Global::showResultInfo(Text::blockedFromInviting, this);
    if (user->isInviteTeacher != InviteState::None) return Global::showResultInfo(Text::invitationPending, this);
    showLayer(InviteTeacherLayer::create(getStory().storyId, getStory().storyName));
}

// The back button hangs on this menu too, so disabling it also takes away that way out.
void PlayStoryLayer::setMenuEnable(bool enable) {
    menu_->setEnabled(enable);
}

// Works out the buttons from page_ and pageNum_ as they stand, so call it after either has
// changed. On page 1 of 3 there is just the next button, on page 3 just the previous one. The
// toggle shows playing in any state but Held, even before the telling has begun.
void PlayStoryLayer::setTelling(Telling telling) {
    telling_ = telling;
    previousButton_->setVisible(page_ > 1);
    nextButton_->setVisible(page_ < pageNum_);
    holdButton_->setVisible(telling != Telling::Over);
    showPlaying(holdButton_, telling != Telling::Held);
    againButton_->setVisible(telling == Telling::Over);
}

// Can run twice for a picture book: first without pages, which leads to the download or to the
// question about it, then again from downloadImageBookResult. The visit enters the browse history
// only on the run that has pages.
void PlayStoryLayer::begin(float) {
    if (pageNum_ > 0) {
        visit_.saveBrowseStoryInfo();
        autoPlayRecord();
    } else if (Global::isWifi()) {
        sureDownloadImageBook();
    } else {
        Global::getTip(TipKind::DownloadWithoutWifi);
    }
}

void PlayStoryLayer::sureDownloadImageBook() {
    DownloadLayer::showForBook(Global::imageBookFolderOf(getStory().imageBookInfo));
}

void PlayStoryLayer::downloadImageBookResult(bool ok) {
    // With pages already built the result is ignored, or they would be added a second time.
    if (pageNum_ > 0) return;
    // A reported success is not enough: the folder must hold pages, because addPages can't work
    // with none.
    if (!ok || !isImageBookDirExist()) {
        Global::showInfo(Text::storyLoadFailed);
        return removeFromParent();
    }
    addPages();
    begin();
}

void PlayStoryLayer::onEnter() {
    Audio::stopBackgroundMusic();
}

void PlayStoryLayer::onExit() {
    Audio::stopBackgroundMusic();
    // Restored first, so that over an open editor the chosen tune is the one that plays in the
    // end.
    BackgroundMusic::restore();
    if (UiLayer* overlay = findUiLayer()) {
        Global::resume(overlay);
        BackgroundMusic::playChosenTune();
    }
    // The canvas is looked up apart from the overlay, so either is resumed even when the other is
    // not there.
    if (GameLayer* canvas = findGameLayer()) Global::resume(canvas);
    visit_.end();
}
