// Recording a narration for each spread, and keeping the reading as a read-aloud story. A save keeps the story and the
// narrations of the spreads recorded since the reader opened, all or nothing.
#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/widgets/MenuItemToggle.h"
#include "host/Host.h"
#include "items/StoryLayout.h"
#include "model/AppConstants.h"
#include "model/Dates.h"
#include "model/ListFormats.h"
#include "model/LocalFileLayout.h"
#include "model/UserInfo.h"
#include "screens/editor/ChooseClassifyLayer.h"
#include "screens/editor/ResultLayer.h"
#include "screens/editor/StoryNameDialog.h"
#include "screens/playback/PlayStory.h"
#include "screens/playback/ReplayLayer.h"
#include "screens/playback/Turntable.h"
#include "screens/reading/ReadLayer.h"
#include "storage/StorySaving.h"
#include "ui/Kit.h"

namespace {

// In seconds: a recording ends by itself at 30 minutes. The warning at 27 minutes must stay below
// that limit, because recordTimpUpdate tests the limit first.
constexpr int kLongestSeconds = 1800;
constexpr int kWarningSeconds = 1620;

// Looks a spread's recording up under kDefaultRecord, the same id startRecord builds the
// recorder's file name from; the two must change together.
std::string workingFile(int spread) {
    return LocalFileLayout::narration(AppConstants::kDefaultRecord, spread);
}

}  // namespace

// A new reading takes its spread count from the book. A saved one keeps the larger of its stored
// count and the book's: 12 stored against 14 in the book gives 14, the last two silent. pages_
// must be filled before this runs.
void ReadLayer::initRecordDurationList() {
    if (mode_ == Mode::NewReading) {
        spreadCount_ = pages_->spreadCount();
        durations_.assign(spreadCount_, 0);
        return;
    }
    spreadCount_ = std::max(spreadCount_, pages_->spreadCount());
    durations_ = Global::analyzeRecordDuration(story_.durationInfo);
    // A list that is shorter than the reading counts its missing spreads as silent.
    if (std::ssize(durations_) < spreadCount_) durations_.resize(spreadCount_, 0);
}

// One number for each spread, in order, with 0 where nothing was recorded: 12, 0 and 35 seconds
// become "12/0/35". initRecordDurationList reads this form back.
std::string ReadLayer::getRecordDurationInfo() const {
    return fmt::format("{}", fmt::join(durations_, "/"));
}

// isKeepRecording_ holds what the user asked for, apart from whether the recorder runs: a stop by
// the time limit or by a save does not clear it.
void ReadLayer::recordCallback() {
    if (isRecording_) {
        isKeepRecording_ = false;
        stopRecord();
    } else {
        isKeepRecording_ = true;
        startRecord();
    }
}

void ReadLayer::startRecord() {
    if (isRecording_) return;
    Log::info("startRecordVoice");
    turntable_->setTurning(true);
    // Counting starts over, so recording a spread again replaces its length instead of adding to
    // it.
    recordedSeconds_ = 0;
    schedule(&ReadLayer::recordTimpUpdate, 1.0f);
    isRecording_ = true;
    recordButton_->setSelectedIndex(1);
    // Noted before a second has passed; recordingsOf later leaves out the spreads whose length
    // stayed 0.
    recordedSpreads_.insert(spread_);
    Host::get().startRecordVoice(Files::writablePath() + LocalFileLayout::kRecordFolder,
                                 fmt::format("{}_{}", AppConstants::kDefaultRecord, spread_));
}

// Only full seconds count: a recording stopped after 7.9 seconds is stored as 7, and one under a
// second as 0, which a save passes over.
void ReadLayer::recordTimpUpdate(float) {
    ++recordedSeconds_;
    if (recordedSeconds_ >= kLongestSeconds)
        stopRecord();
    else if (recordedSeconds_ == kWarningSeconds)
        Global::showInfo(Text::readingTimeWarning);
}

// Must run while spread_ is still the spread being recorded, since the length is stored under it.
// A second call does nothing.
void ReadLayer::stopRecord() {
    if (!isRecording_) return;
    Log::info("stopRecordVoice");
    isRecording_ = false;
    turntable_->setTurning(false);
    unschedule(&ReadLayer::recordTimpUpdate);
    // Spreads count from 1 and the list from 0, so spread 3 fills entry 2.
    if (spread_ <= std::ssize(durations_)) durations_[spread_ - 1] = recordedSeconds_;
    recordButton_->setSelectedIndex(0);
    Host::get().stopRecordVoice();
}

void ReadLayer::saveStoryCallback() {
    // Stopping first writes the running spread's length into durations_, which the story and the
    // choice of files are both made from.
    if (isRecording_) stopRecord();
    // Any book but a text book goes through the name dialog, and its result is returned to that
    // dialog; a text book is saved at once under its own title.
    if (link_.type != ReadStoryType::Text) return setStoryName();
    const bool isSaved = mode_ == Mode::NewReading ? saveStory(link_.title, Text::defaultBrief.str())
                                                   : saveModifyStory(link_.title, Text::defaultBrief.str());
    if (!isSaved) Global::showInfo(Text::storySaveFailed);
}

void ReadLayer::setStoryName() {
    // The dialog keeps these callbacks, so they hold the reader weakly and do nothing once it is
    // gone; onSave then answers false, as for a failed save.
    const Weak<ReadLayer> self(this);
    const bool isNew = mode_ == Mode::NewReading;
    auto* dialog = StoryNameDialog::create({
        .name = isNew ? std::string() : story_.storyName,
        .brief = isNew ? std::string() : story_.storyBrief,
        .classifyText = getClassifyStr(),
        .onChooseClassify =
            [self] {
                if (self) self->chooseClassifyCallback();
            },
        .onSave =
            [self, isNew](const std::string& name, const std::string& brief) {
                if (!self) return false;
                return isNew ? self->saveStory(name, brief) : self->saveModifyStory(name, brief);
            },
    });
    showLayer(dialog);
}

void ReadLayer::chooseClassifyCallback() {
    const auto onChosen = [self = Weak<ReadLayer>(this)](const auto& tagIds, const auto& tags) {
        if (!self) return;
        // An empty tag list keeps the one already held, while the chosen ids are replaced even by
        // an empty choice. Both are set before the dialog's text is made from them.
        if (!tags.empty()) self->classifyList_ = tags;
        self->chosenTagIds_ = tagIds;
        if (auto* dialog = findLayer<StoryNameDialog>()) dialog->setClassifyText(self->getClassifyStr());
    };
    showLayer(ChooseClassifyLayer::create(chosenTagIds_, onChosen));
}

std::string ReadLayer::getClassifyStr() const {
    return ChooseClassifyLayer::getClassifyStr(chosenTagIds_, classifyList_, StoryNameDialog::kClassifyWidth);
}

// A re-recording starts from a copy of story_, so what is not set here, such as the id and the
// score, stays as it was. The reader itself is left unchanged, so a failed save has nothing to
// undo.
Record::StoryInfo ReadLayer::composeStory(const std::string& name, const std::string& brief) const {
    Record::StoryInfo story = mode_ == Mode::NewReading ? makeNewStory(StoryType::ReadAloud) : story_;
    if (mode_ == Mode::NewReading) story.storyInfo = link_.str();
    const auto* user = UserInfo::getInstance();
    story.name = user->shownName();
    story.storyName = name;
    story.storyBrief = brief;
    story.pageNum = spreadCount_;
    story.durationInfo = getRecordDurationInfo();
    story.updateTime = Global::getCurrentTimeHorizontal();
    story.tagList = chosenTagIds_;
    story.designResolution = Global::getStoryDesignResolution();
    return story;
}

namespace {

// The spreads recorded here for a second or more, whose files the recorder has left.
std::vector<PageRecording> recordingsOf(const std::set<int>& spreads, const std::vector<int>& durations) {
    std::vector<PageRecording> recordings;
    for (const int spread : spreads) {
        // A spread beyond the list has no length: with three entries, spread 4 is skipped before
        // it could be read past the end.
        if (spread > std::ssize(durations) || durations[spread - 1] <= 0) continue;
        const std::string file = workingFile(spread);
        if (!file.empty() && Files::exists(file)) recordings.push_back({spread, file});
    }
    return recordings;
}

}  // namespace

bool ReadLayer::saveStory(const std::string& name, const std::string& brief) {
    const Record::StoryInfo story = composeStory(name, brief);
    if (!saveNewStory(story, recordingsOf(recordedSpreads_, durations_))) return false;
    // Cleared only after a successful save, so a retry after a failure offers the same spreads
    // again, and a later save does not offer those already kept.
    recordedSpreads_.clear();
    showLayer(ResultLayer::create(story));
    return true;
}

bool ReadLayer::saveModifyStory(const std::string& name, const std::string& brief) {
    const Record::StoryInfo story = composeStory(name, brief);
    if (!saveEditedStory(story, recordingsOf(recordedSpreads_, durations_))) return false;
    recordedSpreads_.clear();
    // The reader takes over the edited story only once it is stored.
    story_ = story;
    if (auto* book = findLayer<ReplayLayer>()) {
        book->modifyStory(story);
        removeLayer<PlayStory>();
        // Last, because the reader may be destroyed by it; nothing after this touches a member.
        // Without a ReplayLayer open, the reader stays.
        removeFromParent();
    }
    return true;
}
