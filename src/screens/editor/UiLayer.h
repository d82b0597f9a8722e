// The overlay above the editor's canvas: it records a narration for each page, previews the story, saves it and leaves.
// Its source files go by topic: building and buttons (UiLayer.cpp), Recording and Saving.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "model/records/StoryInfo.h"
#include "model/records/StoryRelations.h"
#include "ui/Click.h"

class DurationBar;
class GameLayer;
class Label;
class Menu;
class MenuItemToggle;

class UiLayer : public Layer {
public:
    // The tags of the menu's buttons.
    enum class Button { Record = 1, Save = 2, Music = 3, Back = 4, Subtitle = 5, Preview = 6 };

    // Add it beside the canvas, after the canvas. It takes a saved story's lengths and tags from there by itself.
    static UiLayer* create(bool isNewStory) { return new UiLayer(isNewStory); }

    // What the guides point at.
    Node* getButton(Button button) const;
    Node* getDurationBar() const;

    void setMenuEnable(bool enable);
    void setPageLabel(int page);

    // The child has switched narration on, so it follows from page to page.
    bool isRecordMode() const { return recordMode; }
    // Before a page turn, while `currentPage` is still in view.
    void stopProgressAndRecord(int currentPage, int targetPage);
    // After a page turn, in this order.
    void startRecord();
    void startRecordProgress();
    // Ends a running recording and keeps its length. Narration stays switched on.
    void finishRecording();
    void pause() override;

    // The Leave button, and the back key while the story is not saved: asks before the story is lost.
    void backCallback();
    // The child has confirmed leaving without saving.
    void sureExit();
    // Until the story is saved; after that, only the result panel is left to see.
    bool isStorySaved() const { return isStorySaved_; }
    void getClassifyListSuccess(std::vector<Record::StoryTagInfo> tags) { classifyList = std::move(tags); }

private:
    explicit UiLayer(bool isNewStory);

    void onEnter() override;
    void onExit() override;

    static GameLayer* getGameLayer();
    void addUi();
    void addMenu();
    void addPreviewGuide();
    void reviewCallback();

    void initRecordDurationList();
    void recordCallback();
    void setRecordDuration();
    float getPercentByRecordDuration(int page) const;
    std::string getRecordDurationInfo() const;

    void createStoryNameCallback();
    void chooseClassifyCallback();
    void changeClassify(std::vector<int> tagIds);
    std::string getClassifyStr() const;
    Record::StoryInfo composeStory() const;
    bool saveStory(const std::string& name, const std::string& brief);

    const bool isNewStory_;
    const int maxRecordDuration_;
    RecordingFlag isRecording_;
    bool recordMode = false;
    bool isStorySaved_ = false;
    int recordingPage_ = 0;
    // In seconds, for each page; 0 is no narration.
    std::vector<int> pageDurations;
    // Only these pages' temporary files belong to this story.
    std::set<int> recordedPages_;
    std::vector<int> chosenTagIds_;
    std::vector<Record::StoryTagInfo> classifyList;

    Menu* menu_ = nullptr;
    MenuItemToggle* recordToggle_ = nullptr;
    DurationBar* durationBar = nullptr;
    Label* pageLabel = nullptr;
};
