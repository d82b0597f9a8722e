// The reader: an open book that shows two pages at a time (a spread) and turns them by buttons or a swipe. A new
// reading records a narration for each spread and is kept as a read-aloud story; a saved reading plays back spread by
// spread, with a trial of three spreads of someone else's unbought paid reading; a re-recording records spreads of a
// saved reading again. ReadLayer.cpp holds the book and its pages, ReadLayerRecording.cpp the recording and saving, and
// ReadLayerReplay.cpp the playback.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/ReadStoryLink.h"
#include "model/ScreenTag.h"
#include "model/records/Catalogue.h"
#include "model/records/StoryInfo.h"
#include "model/records/StoryRelations.h"
#include "screens/playback/StoryVisit.h"
#include "screens/reading/BookPages.h"
#include "ui/Click.h"
#include "ui/PanelLayer.h"

class Label;
class Menu;
class MenuItem;
class MenuItemToggle;
class MyButton;
class ProgressBar;
class Sprite;
class Turntable;

class ReadLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::Read;
    static constexpr ZBand kZOrder = ZBand::Screen;

    enum class Mode { NewReading, Replay, Rerecording };

    // Show it under ScreenTag::Read. Null when the saved reading names no book.
    static ReadLayer* create(const Record::ReadStoryInfo& book);
    // `controller` is the PlayStory that opened the replay.
    static ReadLayer* create(const Record::StoryInfo& story, Node* controller = nullptr);
    static ReadLayer* createModify(const Record::StoryInfo& story);

    Mode getMode() const { return mode_; }
    int getSpread() const { return spread_; }
    int getSpreadCount() const { return spreadCount_; }
    const Record::StoryInfo& getStory() const { return story_; }
    // The score picker has stored a new score for the reading.
    void setStoryScore(int score) { story_.score = score; }

    // Whether closing would throw away a reading that has been recorded and not saved.
    bool hasUnsavedReading() const;
    // The close button and the back key: they ask first where a reading would be lost.
    void closeCallback();
    // Closes it, and throws away what is not saved.
    void sureExit();

    // A missing picture book: asked for again, and come.
    void sureDownloadImageBook();
    void downloadImageBookResult(bool ok);
    // A missing text book has come, or has not.
    void getReadFileResult(bool ok);

    void getClassifyListSuccess(const std::vector<Record::StoryTagInfo>& tags);
    // The purchase at the end of a trial has been paid.
    void buyStorySuccess(PayType payType);

private:
    ReadLayer(Mode mode, ReadStoryLink link);
    ~ReadLayer() override;

    void onEnter() override;
    void onExit() override;

    // The book.
    bool isDownload();
    void downloadSuccess();
    void addBackGround();
    void addMenu();
    void initReadStoryContentList();
    void loadNextLeftAndRightPage();
    float measure(std::string_view text);
    void addReadStoryContent(int spread);
    void addSingleReadStoryContent(int pageIndex, Vec2 position);
    Node* getPictureBook(const std::string& path);
    void showOriginalImage(const std::string& path);

    // Turning.
    bool isShowAheadButton() const { return spread_ < spreadCount_; }
    void backPageCallback();
    void aheadPageCallback();
    void showTurnedSpread();
    void fadeInOutReadStoryContent();
    void fadeInOutStoryContentUpdate(float dt);

    // Recording and saving.
    void recordCallback();
    void startRecord();
    void stopRecord();
    void recordTimpUpdate(float dt);
    void initRecordDurationList();
    std::string getRecordDurationInfo() const;
    void saveStoryCallback();
    void setStoryName();
    void chooseClassifyCallback();
    std::string getClassifyStr() const;
    bool saveStory(const std::string& name, const std::string& brief);
    bool saveModifyStory(const std::string& name, const std::string& brief);
    Record::StoryInfo composeStory(const std::string& name, const std::string& brief) const;

    // Replay.
    void addRecordProgress();
    void autoPlayRecord();
    void handPlayRecord();
    void recordFinishCallback();
    void stopPlayRecord();
    void recordProgressAction(float seconds);
    void showChooseScoreLayer();
    void saveBrowseStoryInfo();
    void stopTrialStory();
    void setPageButtonsEnabled(bool enabled);

    const Mode mode_;
    ReadStoryLink link_;
    int isCharge_ = 0;
    Record::StoryInfo story_;
    std::optional<StoryVisit> visit_;

    Sprite* book_ = nullptr;
    Label* measuringLabel_ = nullptr;
    std::optional<BookPages> pages_;
    int spread_ = 1;
    int spreadCount_ = 0;
    std::set<std::string> shownPictures_;

    Menu* menu_ = nullptr;  // Null before the book is built and after a replay is closed.
    MyButton* backButton_ = nullptr;
    MyButton* aheadButton_ = nullptr;
    MenuItemToggle* recordButton_ = nullptr;
    Turntable* turntable_ = nullptr;
    TouchListener* blockListener_ = nullptr;

    RecordingFlag isRecording_;
    int recordedSeconds_ = 0;
    bool isKeepRecording_ = false;
    std::vector<int> durations_;
    // Only these are moved into the story: a working file of another spread may be left from another recorder.
    std::set<int> recordedSpreads_;
    std::vector<int> chosenTagIds_;
    std::vector<Record::StoryTagInfo> classifyList_;

    bool isAutoPlay_ = true;
    bool hasFullAccess_ = true;
    ProgressBar* progress_ = nullptr;
    Node* marker_ = nullptr;

    std::int64_t openedAt_ = 0;
};
