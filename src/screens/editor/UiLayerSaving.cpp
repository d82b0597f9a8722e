// From the save button to the stored story.
#include <fmt/format.h>

#include "model/AppConstants.h"
#include "model/Dates.h"
#include "model/LocalFileLayout.h"
#include "screens/editor/ChooseClassifyLayer.h"
#include "screens/editor/EditorHost.h"
#include "screens/editor/GameLayer.h"
#include "screens/editor/ResultLayer.h"
#include "screens/editor/StoryNameDialog.h"
#include "screens/editor/UiLayer.h"
#include "storage/StorySaving.h"
#include "ui/Layers.h"

void UiLayer::createStoryNameCallback() {
    // Stores the running take's length before anything is saved, since `composeStory()` copies the
    // lengths.
    finishRecording();
    const auto& saved = getGameLayer()->getOldStoryInfo();
    // The dialog's callbacks hold the overlay weakly. Once it is gone, the tag button does nothing
    // and a save counts as failed.
    const Weak<UiLayer> self(this);
    auto* dialog = StoryNameDialog::create({
        .name = saved.storyName,
        .brief = saved.storyBrief,
        .classifyText = getClassifyStr(),
        .onChooseClassify =
            [self] {
                if (self) self->chooseClassifyCallback();
            },
        .onSave = [self](const auto& name, const auto& brief) { return self && self->saveStory(name, brief); },
    });
    showLayer(dialog);
}

void UiLayer::chooseClassifyCallback() {
    const auto onChosen = [self = Weak<UiLayer>(this)](const auto& tagIds, const auto& tags) {
        if (!self) return;
        // Must precede `changeClassify()`, which builds the button's text from this list. An empty
        // list leaves the earlier one in use.
        if (!tags.empty()) self->classifyList = tags;
        self->changeClassify(tagIds);
    };
    showLayer(ChooseClassifyLayer::create(chosenTagIds_, onChosen));
}

void UiLayer::changeClassify(std::vector<int> tagIds) {
    chosenTagIds_ = std::move(tagIds);
    // The choice is kept even when the dialog is no longer there to show it.
    if (auto* dialog = findLayer<StoryNameDialog>()) dialog->setClassifyText(getClassifyStr());
}

std::string UiLayer::getClassifyStr() const {
    return ChooseClassifyLayer::getClassifyStr(chosenTagIds_, classifyList, StoryNameDialog::kClassifyWidth);
}

Record::StoryInfo UiLayer::composeStory() const {
    const GameLayer* canvas = getGameLayer();
    const bool isImageBook = canvas->getEditMode() == GameLayer::EditMode::ImageBook;
    // A copy, so a preview or a failed save leaves the canvas's story as it was.
    auto story = canvas->getOldStoryInfo();
    // An edited story keeps whatever is not set below, such as its id and type; a new one starts
    // from fresh values.
    if (!canvas->isModifyStory()) {
        story = makeNewStory(isImageBook ? StoryType::PictureBook : StoryType::Picture);
        if (isImageBook)
            story.imageBookInfo = fmt::format("{}\t{}", canvas->getImageBookId(), canvas->getImageBookFolder());
    }
    story.storyBgId = canvas->getStoryBgId();
    story.pageNum = canvas->getPageNum();
    story.storyInfo = Global::getStoryInfo(canvas->getItemList(), canvas->getSubtitleEditBoxList());
    story.durationInfo = getRecordDurationInfo();
    story.updateTime = Global::getCurrentTimeHorizontal();
    // What has changed has to be uploaded and reviewed again.
    story.status = StoryStatus::OnDevice;
    story.verdict = kNoVerdict;
    story.tagList = chosenTagIds_;
    story.designResolution = Global::getStoryDesignResolution();
    return story;
}

bool UiLayer::saveStory(const std::string& name, const std::string& brief) {
    // The name and the summary come from the dialog, the rest from the canvas and the overlay.
    auto story = composeStory();
    story.storyName = name;
    story.storyBrief = brief;
    std::vector<PageRecording> recordings;
    // Only pages recorded since the last save are listed; an edited story's other pages are left
    // out.
    for (const int page : recordedPages_) {
        // A silent page stays in the list, with an empty path, which sets it apart from a page
        // that was not recorded. Lengths are cut to whole seconds, so a take of 0.6 seconds counts
        // as silent too.
        const bool isSilent = pageDurations[page - 1] == 0;
        recordings.push_back({page, isSilent ? "" : LocalFileLayout::narration(AppConstants::kDefaultRecord, page)});
    }
    // Returns before any state changes, so `recordedPages_` is still complete for another try.
    if (!(getGameLayer()->isModifyStory() ? saveEditedStory : saveNewStory)(story, recordings)) return false;

    // These takes are stored now, and a later save must not list them again.
    recordedPages_.clear();
    isStorySaved_ = true;
    // A new story goes on to the result panel, while an edited one is handed back to the book it
    // was opened from.
    if (isNewStory_)
        showLayer(ResultLayer::create(story));
    else if (auto* book = findEditorBook())
        book->modifyStory(story);
    return true;
}
