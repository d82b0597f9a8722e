// The reader's book: its creation in each mode, its pages, the turning of its spreads, the picture viewer, its music
// and the fetching of a book that is not on the device.
#include "screens/reading/ReadLayer.h"

#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/graphics/TextureCache.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/MenuItemToggle.h"
#include "host/Host.h"
#include "model/AppConstants.h"
#include "model/Dates.h"
#include "model/ListFormats.h"
#include "model/LocalFileLayout.h"
#include "model/Settings.h"
#include "protocol/NetworkUtil.h"
#include "screens/editor/ChooseMusicLayer.h"
#include "screens/playback/PlayStory.h"
#include "screens/playback/Turntable.h"
#include "screens/reading/ReadingBooks.h"
#include "ui/BackgroundMusic.h"
#include "ui/DownloadLayer.h"
#include "ui/HostServices.h"
#include "ui/Kit.h"
#include "ui/MyMenu.h"
#include "ui/PageSwipe.h"
#include "ui/ScreenRegistry.h"

namespace {

constexpr int kPageTag = 10;
constexpr int kViewerPictureTag = 11;
constexpr int kDefaultTag = 22;
constexpr std::string_view kFont = AppConstants::kFont;

constexpr Vec2 kLeftPage{135, 775};
constexpr Vec2 kRightPage{725, 775};
constexpr Color kInk{62, 18, 0};
constexpr TextStyle kPageStyle = TextStyle{46, kInk}.topLeft().wrap(BookPages::kWidth);
constexpr TextStyle kTitleStyle = TextStyle{60, kInk}.fit(320, 70);
constexpr TextStyle kPageNumberStyle{30, kInk};
constexpr float kTitleSpace = 210;
constexpr Size kFirstPictureBox{BookPages::kWidth, BookPages::kTitlePageHeight};
constexpr Size kPictureBox{BookPages::kWidth, BookPages::kPageHeight};
constexpr float kPictureFrame = 15;
// The toolbar on the cover's band, whose top is a little below the pages' foot.
constexpr float kToolbarY = 40;
constexpr float kToolbarScale = 0.72f;
constexpr float kFootCenterY = -15;

// A page's picture fits its box but is never enlarged: the page breaks were measured so.
float pictureScale(Size picture, Size box) {
    return std::min({1.0f, box.width / picture.width, box.height / picture.height});
}

constexpr float kFadeSeconds = 0.2f;
constexpr float kExchangeSeconds = 0.22f;
constexpr float kHandPlayDelaySeconds = 0.3f;
constexpr float kOpeningSeconds = 0.2f;

constexpr float kViewerLargest = 1.8f;
constexpr float kZoomLeast = 0.8f;
constexpr float kZoomMost = 2;
constexpr float kWheelStep = 0.1f;
constexpr float kViewerMargin = 20;
constexpr float kTuneVolume = 0.1f;

std::string picturePath(const std::string& fileId, int picture) {
    return LocalFileLayout::bookFile(fileId, fmt::format("{}.png", picture));
}

bool hasPicture(const std::string& fileId, int picture) {
    const std::string path = picturePath(fileId, picture);
    return !path.empty() && Files::exists(path);
}

// Every picture in the book's folder and below it, whatever the case of its extension.
int countPictures(const std::string& folder) {
    int count = 0;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error))
        if (entry->is_regular_file() && Files::extension(entry->path().string()) == ".png") ++count;
    return count;
}

// The picture viewer: a picture over the whole screen, which one finger drags, two pinch and the wheel zooms.
class PictureViewer : public Node {
public:
    static constexpr ScreenTag kTag = ScreenTag::PictureViewer;
    static constexpr ZBand kZOrder = ZBand::Screen;

    static PictureViewer* create(const std::string& path) { return new PictureViewer(path); }

private:
    explicit PictureViewer(const std::string& path) {
        setContentSize(kWinSize);
        addShade(this);
        picture_ = add(Sprite::create(path), kWinCenter, 0);
        picture_->setTag(kViewerPictureTag);
        picture_->setScale(std::min(kViewerLargest, kWinSize.width / std::max(1.0f, picture_->getWidth())));
        addButton(this, "removebtn01.png", {kWinSize.width - 100, kWinSize.height - 100}, [this] {
            removeFromParent();
        })->setScale(1.5f);
        addTouchListener({.onBegan = [this](const Touch& touch) { return onBegan(touch); },
                          .onMoved = [this](const Touch& touch) { onMoved(touch); },
                          .onEnded = [this](const Touch& touch) { forget(touch); },
                          .onCancelled = [this](const Touch& touch) { forget(touch); },
                          .onWheel =
                              [this](Vec2, float notches) {
                                  zoomBy(1 + notches * kWheelStep);
                                  return true;
                              }});
    }

    void onEnter() override {
        Node::onEnter();
        if (!std::exchange(hasEntered_, true)) blurBehindShade(this);
    }

    bool onBegan(const Touch& touch) {
        if (!first_)
            first_ = touch.id;
        else if (!second_)
            second_ = touch.id;
        last_[touch.id] = touch.location;
        return true;
    }

    void onMoved(const Touch& touch) {
        const Vec2 previous = last_[touch.id];
        last_[touch.id] = touch.location;
        if (first_ && second_) {
            const int other = touch.id == *first_ ? *second_ : *first_;
            const float before = (previous - last_[other]).length();
            const float after = (touch.location - last_[other]).length();
            if (before > 0) zoomBy(after / before);
            return;
        }
        const Vec2 moved = picture_->getPosition() + (touch.location - previous);
        const Rect room{{kViewerMargin, kViewerMargin},
                        {kWinSize.width - kViewerMargin, kWinSize.height - kViewerMargin}};
        if (room.contains(convertToWorldSpace(moved))) picture_->setPosition(moved);
    }

    void forget(const Touch& touch) {
        if (first_ == touch.id) first_.reset();
        if (second_ == touch.id) second_.reset();
        last_.erase(touch.id);
    }

    void zoomBy(float factor) { picture_->setScale(std::clamp(picture_->getScale() * factor, kZoomLeast, kZoomMost)); }

    Sprite* picture_;
    bool hasEntered_ = false;
    std::optional<int> first_;
    std::optional<int> second_;
    std::map<int, Vec2> last_;
};

}  // namespace

REGISTER_SCREEN(ReadLayer, {.open = [] {
                    const Record::ReadStoryInfo book{.readId = 5, .title = "Puddles", .fileId = "puddles"};
                    if (!isBookOnDevice(book))
                        (void)Files::write(LocalFileLayout::bookText(book.fileId), "\xEF\xBB\xBFIt rained all night.");
                    if (auto* reader = ReadLayer::create(book)) showLayer(reader);
                }});

ReadLayer* ReadLayer::create(const Record::ReadStoryInfo& book) {
    auto* reader = new ReadLayer(Mode::NewReading, {book.readId, book.title, book.fileId, book.type});
    reader->isCharge_ = book.isCharge;
    reader->chosenTagIds_ = {kDefaultTag};
    Global::getWaitTip();
    if (book.type == ReadStoryType::PictureBookToRead) NetworkUtil::getInstance()->getClassifyList();
    reader->downloadSuccess();
    reader->scheduleOnce(
        "readlayer_removeWaitTip",
        [reader](float) {
            Global::removeWaitTip();
            if (reader->isCharge_ == 0) Global::showAD();
        },
        kOpeningSeconds);
    return reader;
}

ReadLayer* ReadLayer::create(const Record::StoryInfo& story, Node* controller) {
    const auto link = ReadStoryLink::parse(story.storyInfo);
    if (!link) return nullptr;
    auto* reader = new ReadLayer(Mode::Replay, *link);
    reader->story_ = story;
    reader->spreadCount_ = story.pageNum;
    reader->visit_.emplace(story, controller);
    if (!reader->isDownload()) reader->downloadSuccess();
    return reader;
}

ReadLayer* ReadLayer::createModify(const Record::StoryInfo& story) {
    const auto link = ReadStoryLink::parse(story.storyInfo);
    if (!link) return nullptr;
    auto* reader = new ReadLayer(Mode::Rerecording, *link);
    reader->story_ = story;
    reader->spreadCount_ = story.pageNum;
    reader->chosenTagIds_ = story.tagList;
    if (link->type == ReadStoryType::PictureBookToRead) NetworkUtil::getInstance()->getClassifyList();
    if (!reader->isDownload()) reader->downloadSuccess();
    return reader;
}

// The book's toolbar and reading bar reach over the hub's bars, whose words would show between its buttons on the hub's
// blurred picture: the book lies on the shade, over the screen beneath blurred till no word of it reads.
ReadLayer::ReadLayer(Mode mode, ReadStoryLink link) : PanelLayer(Backdrop::Shade), mode_(mode), link_(std::move(link)) {
    addBackGround();
}

ReadLayer::~ReadLayer() {
    for (const std::string& path : shownPictures_) TextureCache::remove(path);
    if (openedAt_ == 0 || Global::milliSecondNow() - openedAt_ < 120'000) return;
    const TextId kind = link_.type == ReadStoryType::Text ? Text::analyticsTextReading : Text::analyticsPictureReading;
    Host::get().analyticsEvent(
        mode_ == Mode::NewReading ? AppConstants::kCreateStoryEvent : AppConstants::kPlayStoryEvent,
        {{"storybgId", "0"}, {"storyType", kind.str()}});
}

// The book's pages end above the band of its cover that holds the buttons and the turntable, under the page numbers;
// the band runs on below the book's picture in its foot.
void ReadLayer::addBackGround() {
    book_ = panel_->add(makeSprite("readbookbg.png"), kWinCenter);
    book_->add(makeSprite("readbookfoot.png"), {book_->getWidth() / 2, kFootCenterY});
    book_->add(makeSprite("feather01.png"), {0, 300}, 1);
    turntable_ = book_->add(Turntable::create(), {1236, 48});
    turntable_->setScale(0.26f);
    measuringLabel_ = add(Label::create("", kFont, kPageStyle.size));
    measuringLabel_->setMaxLineWidth(BookPages::kWidth);
    measuringLabel_->setOpacity(0);
}

float ReadLayer::measure(std::string_view text) {
    measuringLabel_->setString(text);
    return measuringLabel_->getContentSize().height;
}

// True when the book is not on the device yet; a missing picture book is then asked for.
bool ReadLayer::isDownload() {
    if (isBookOnDevice(link_.type, link_.fileId)) return false;
    if (link_.type == ReadStoryType::Text) {
        Global::getWaitTip();
        if (LocalFileLayout::bookText(link_.fileId).empty())
            scheduleOnce(
                "refusedText", [this](float) { getReadFileResult(false); }, 0);
        else
            NetworkUtil::getInstance()->getReadFile(link_.fileId + ".txt", [self = Weak<ReadLayer>(this)](bool ok) {
                if (self) self->getReadFileResult(ok);
            });
        return true;
    }
    if (Global::isWifi())
        scheduleOnce(
            "sureDownloadImageBook", [this](float) { sureDownloadImageBook(); }, 0);
    else
        scheduleOnce(
            "askForWifi", [](float) { Global::getTip(TipKind::DownloadWithoutWifi); }, 0);
    return true;
}

void ReadLayer::sureDownloadImageBook() {
    DownloadLayer::showForBook(link_.fileId);
}

void ReadLayer::downloadImageBookResult(bool ok) {
    // The dialog has unpacked the book already.
    if (ok && !menu_)
        scheduleOnce(
            "downloadImageBookUpdate", [this](float) { downloadSuccess(); }, 0.1f);
}

void ReadLayer::getReadFileResult(bool ok) {
    Global::removeWaitTip();
    if (ok && isBookOnDevice(link_.type, link_.fileId)) return downloadSuccess();
    Global::showInfo(Text::downloadFailed);
    removeLayer<PlayStory>();
    removeFromParent();
}

void ReadLayer::downloadSuccess() {
    if (menu_) return;
    initReadStoryContentList();
    initRecordDurationList();
    addReadStoryContent(spread_);
    addMenu();
    if (mode_ == Mode::Replay) {
        addRecordProgress();
        autoPlayRecord();
        saveBrowseStoryInfo();
    }
    blockListener_ = add(Node::create(), {}, 100)->swallowTouches();
    blockListener_->isEnabled = false;
    addPageSwipe(panel_, book_, [this](int step) {
        if (step < 0 ? spread_ <= 1 : !isShowAheadButton()) return;
        Global::playButtonEffect();
        step < 0 ? backPageCallback() : aheadPageCallback();
    });
    openedAt_ = Global::milliSecondNow();
}

void ReadLayer::initReadStoryContentList() {
    const auto measureText = [this](std::string_view text) { return measure(text); };
    if (link_.type == ReadStoryType::Text) {
        pages_ = BookPages::forText(Files::read(LocalFileLayout::bookText(link_.fileId)), measureText);
        return;
    }
    const std::string fileId = link_.fileId;
    const auto readText = [fileId](int picture) -> std::optional<std::string> {
        const std::string path = LocalFileLayout::bookFile(fileId, fmt::format("{}.txt", picture));
        if (path.empty() || !Files::exists(path)) return std::nullopt;
        return Files::read(path);
    };
    const auto pictureHeight = [fileId](int picture, float boxHeight) {
        if (!hasPicture(fileId, picture)) return 0.0f;
        Texture* texture = TextureCache::load(picturePath(fileId, picture));
        if (!texture) return 0.0f;
        const Size size = texture->getSize();
        if (size.width <= 0 || size.height <= 0) return 0.0f;
        return size.height * pictureScale(size, {BookPages::kWidth, boxHeight});
    };
    pages_ = BookPages::forPictures(countPictures(LocalFileLayout::bookFolder(fileId)), readText, pictureHeight,
                                    measureText);
}

void ReadLayer::loadNextLeftAndRightPage() {
    pages_->loadNext();
    if (spreadCount_ >= pages_->spreadCount()) return;
    spreadCount_ = pages_->spreadCount();
    durations_.resize(spreadCount_, 0);
}

void ReadLayer::addMenu() {
    const Size size = book_->getContentSize();
    menu_ = addMenuTo(book_);
    backButton_ = addButton(menu_, "buttonleft.png", {20, 480}, [this] { backPageCallback(); });
    backButton_->setVisible(spread_ > 1);
    aheadButton_ = addButton(menu_, "buttonright.png", {size.width - 20, 480}, [this] { aheadPageCallback(); });
    aheadButton_->setVisible(isShowAheadButton());
    if (mode_ != Mode::Replay) {
        // The editor's own talk button, with its word, as the music and save buttons beside it are the editor's.
        recordButton_ = addButton(menu_, makeToggle("speechbutton01.png", "speechbutton02.png"), {1000, kToolbarY},
                                  [this] { recordCallback(); });
        recordButton_->setScale(kToolbarScale);
        addButton(menu_, "savebutton01.png", {size.width / 2, kToolbarY}, [this] {
            saveStoryCallback();
        })->setScale(kToolbarScale);
        addButton(menu_, "musicbtn.png", {330, kToolbarY}, [this] {
            if (isRecording_) stopRecord();
            ChooseMusicLayer::open();
        })->setScale(kToolbarScale);
    }
    addCloseButton(menu_, Rect{{}, size}, [this] { closeCallback(); });
}

void ReadLayer::addReadStoryContent(int spread) {
    const int first = (spread - 1) * 2;
    const int count = std::min<int>(2, static_cast<int>(pages_->pages().size()) - first);
    for (int i = 0; i < count; ++i) addSingleReadStoryContent(first + i, i == 0 ? kLeftPage : kRightPage);
}

void ReadLayer::addSingleReadStoryContent(int pageIndex, Vec2 position) {
    const BookPages::Page& page = pages_->pages()[pageIndex];
    auto* node = book_->add(Node::create(), position);
    node->setTag(kPageTag);
    node->setCascadeOpacityEnabled(true);
    const bool isFirst = pageIndex == 0;
    if (isFirst) {
        auto* banner = node->add(makeSprite("booktitle.png"));
        banner->setAnchorPoint(kAnchorTopLeft);
        banner->add(makeLabel(link_.title, kTitleStyle), {banner->getWidth() / 2, 120});
    }
    const float top = isFirst ? -kTitleSpace : 0;
    const auto addText = [&](float y) {
        if (!page.text.empty()) node->add(makeLabel(page.text, kPageStyle), {0, y});
    };
    const bool showsPicture =
        link_.type != ReadStoryType::Text && page.picture > 0 && hasPicture(link_.fileId, page.picture);
    if (!showsPicture) {
        addText(top);
    } else {
        const std::string path = picturePath(link_.fileId, page.picture);
        shownPictures_.insert(path);
        auto* item = MenuItem::create(getPictureBook(path), getPictureBook(path), {});
        if (item->getWidth() > 0 && item->getHeight() > 0)
            item->setScale(pictureScale(item->getContentSize(), isFirst ? kFirstPictureBox : kPictureBox));
        const float height = item->getHeight() * item->getScaleY();
        Menu* menu = addMenuTo(node);
        const float emptyY = isFirst ? -400 : -300;
        addButton(menu, item, {BookPages::kWidth / 2, page.text.empty() ? emptyY : top - height / 2},
                  [this, path] { showOriginalImage(path); });
        addText(top - height - BookPages::kPictureGap);
    }
    node->add(makeLabel(std::to_string(pageIndex + 1), kPageNumberStyle), {240, -620});
}

Node* ReadLayer::getPictureBook(const std::string& path) {
    auto* picture = Sprite::create(path);
    const Size size = picture->getContentSize();
    auto* holder = Node::create();
    holder->setContentSize(size);
    auto* stencil = makeSprite("smallbg01.png");
    Global::setHeadScale(stencil, size);
    stencil->setPosition(size.center());
    auto* window = holder->add(ClippingNode::create(stencil, 0.2f));
    window->setContentSize(size);
    window->setCascadeOpacityEnabled(true);
    window->add(picture, size.center());
    Global::setHeadScale(holder->add(makeSprite("replaycase.png"), size.center()),
                         {size.width + kPictureFrame, size.height + kPictureFrame});
    return holder;
}

void ReadLayer::showOriginalImage(const std::string& path) {
    isAutoPlay_ = false;
    removeLayer<PictureViewer>();
    showLayer(PictureViewer::create(path));
}

void ReadLayer::backPageCallback() {
    if (spread_ <= 1) return;
    if (isRecording_) stopRecord();
    --spread_;
    showTurnedSpread();
}

void ReadLayer::aheadPageCallback() {
    if (!isShowAheadButton()) return;
    if (isRecording_) stopRecord();
    if (mode_ == Mode::Replay && spread_ == 3 && !hasFullAccess_) return stopTrialStory();
    ++spread_;
    loadNextLeftAndRightPage();
    showTurnedSpread();
}

// A turn by hand ends the replay's own turning: the new spread's narration starts a moment later.
void ReadLayer::showTurnedSpread() {
    fadeInOutReadStoryContent();
    backButton_->setVisible(spread_ > 1);
    aheadButton_->setVisible(isShowAheadButton());
    if (mode_ != Mode::Replay) return;
    isAutoPlay_ = false;
    stopPlayRecord();
    scheduleOnce(
        "handPlayRecord", [this](float) { handPlayRecord(); }, kHandPlayDelaySeconds);
    turntable_->setTurning(false);
}

void ReadLayer::fadeInOutReadStoryContent() {
    blockListener_->isEnabled = true;
    for (Node* child : book_->getChildren()) {
        if (!child->hasTag(kPageTag)) continue;
        child->setTag(0);
        Global::cascadeOpacity(child);
        child->stopAllActions();
        child->runAction(Act::sequence(Act::fadeOut(kFadeSeconds), Act::removeSelf()));
    }
    unschedule("fadeInOutStoryContentUpdate");
    scheduleOnce(
        "fadeInOutStoryContentUpdate", [this](float dt) { fadeInOutStoryContentUpdate(dt); }, kExchangeSeconds);
}

void ReadLayer::fadeInOutStoryContentUpdate(float) {
    addReadStoryContent(spread_);
    bool isFirst = true;
    for (Node* child : book_->getChildren()) {
        if (!child->hasTag(kPageTag)) continue;
        Global::cascadeOpacity(child);
        child->setOpacity(0);
        child->runAction(Act::fadeIn(kFadeSeconds));
        if (std::exchange(isFirst, false))
            child->runAction(Act::sequence(Act::delay(kFadeSeconds), Act::call([this] {
                                               blockListener_->isEnabled = false;
                                               if (mode_ != Mode::Replay && isKeepRecording_) startRecord();
                                           })));
    }
    // A spread without pages has nothing that could end the fade.
    if (isFirst) {
        blockListener_->isEnabled = false;
        if (mode_ != Mode::Replay && isKeepRecording_) startRecord();
    }
}

bool ReadLayer::hasUnsavedReading() const {
    return mode_ != Mode::Replay && (isRecording_ || !recordedSpreads_.empty());
}

// A reading that is not saved yet is thrown away only once the reader has said so, as the editor's Leave asks.
void ReadLayer::closeCallback() {
    if (isClosing()) return;
    if (!hasUnsavedReading()) return sureExit();
    isKeepRecording_ = false;
    stopRecord();
    Global::getTip(TipKind::LeaveUnsaved);
}

void ReadLayer::sureExit() {
    if (isClosing()) return;
    removeLayer<PlayStory>();
    if (mode_ == Mode::Replay) {
        stopPlayRecord();
        menu_->removeFromParent();
        menu_ = nullptr;
        if (visit_) visit_->end(false);
    } else if (isRecording_) {
        stopRecord();
    }
    close();
}

void ReadLayer::onEnter() {
    PanelLayer::onEnter();
    if (mode_ != Mode::Replay && UserInfo::isPlayBgMusic()) {
        BackgroundMusic::playChosenTune();
        if (UserInfo::getChooseMusicBgIdFromXml() > 1) Audio::setBackgroundMusicVolume(kTuneVolume);
    }
}

void ReadLayer::onExit() {
    if (isRecording_) stopRecord();
    if (mode_ == Mode::Replay) stopPlayRecord();
    BackgroundMusic::restore();
    PanelLayer::onExit();
}

void ReadLayer::getClassifyListSuccess(const std::vector<Record::StoryTagInfo>& tags) {
    classifyList_ = tags;
}
