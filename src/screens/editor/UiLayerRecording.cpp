// Recording each page's narration and keeping its length.
#include "engine/nodes/ProgressBar.h"
#include "model/ListFormats.h"
#include "model/Strings.h"
#include "screens/editor/DurationBar.h"
#include "screens/editor/GameLayer.h"
#include "screens/editor/StoryNameDialog.h"
#include "screens/editor/UiLayer.h"
#include "storage/MySqlite.h"
#include "ui/Kit.h"
#include "ui/VoiceTake.h"

namespace {

constexpr int kWarningSeconds = 180;
// The bar's fill is a float, in which a whole second can come out a hair short.
constexpr double kRoundingSeconds = 1e-3;

enum RecordFace { kIdleFace = 0, kRecordingFace = 1 };

void endSpeechTip(GameLayer& canvas) {
    if (!canvas.isShowSpeechTip()) return;
    canvas.endSpeechTip();
    auto* user = UserInfo::getInstance();
    if (user->isHelpOwn(GuideId::SpeechTip)) return;
    user->seenGuides.push_back(GuideId::SpeechTip);
    const auto database = MySqlite::user();
    database->insertHelp(GuideId::SpeechTip);
    database->sendUserInfoToServer();
}

}  // namespace

void UiLayer::initRecordDurationList() {
    const GameLayer* canvas = getGameLayer();
    pageDurations = Global::analyzeRecordDuration(canvas->getOldStoryInfo().durationInfo);
    pageDurations.resize(canvas->getPageNum());
    durationBar->getFill()->setPercentage(getPercentByRecordDuration(1));
}

void UiLayer::recordCallback() {
    endSpeechTip(*getGameLayer());
    recordMode = !isRecording_;
    if (!recordMode) return finishRecording();
    startRecord();
    startRecordProgress();
}

void UiLayer::startRecord() {
    // A button can be pressed while the page still turns, and the end of the turn then asks for a recording too.
    if (isRecording_ || hasLayer<StoryNameDialog>()) return;
    const int page = getGameLayer()->getCurPageId();
    const bool hadTake = recordedPages_.contains(page);
    if (VoiceTake::start(page)) {
        isRecording_ = true;
        recordingPage_ = page;
        recordedPages_.insert(page);
        return;
    }
    // Without a microphone narration switches off, so that the next page does not ask again. The page's earlier take
    // is gone, and the page is silent now.
    recordMode = false;
    recordToggle_->setSelectedIndex(kIdleFace);
    if (!hadTake) return;
    pageDurations[page - 1] = 0;
    durationBar->getFill()->setPercentage(0);
}

void UiLayer::startRecordProgress() {
    ProgressBar* fill = durationBar->getFill();
    if (!isRecording_ || fill->hasActions()) return;
    recordToggle_->setSelectedIndex(kRecordingFace);
    fill->setPercentage(0);

    std::vector<ActionPtr> steps;
    const int calmSeconds = std::max(0, maxRecordDuration_ - kWarningSeconds);
    const float warningPercent = 100.0f * calmSeconds / maxRecordDuration_;
    if (calmSeconds > 0) {
        steps.push_back(Act::progressFromTo(calmSeconds, 0, warningPercent));
        steps.push_back(Act::call([] { Global::showInfo(Text::recordingTimeWarning); }));
    }
    steps.push_back(Act::progressFromTo(maxRecordDuration_ - calmSeconds, warningPercent, 100));
    steps.push_back(Act::call([this] { finishRecording(); }));
    fill->runAction(Act::sequence(std::move(steps)));
}

void UiLayer::finishRecording() {
    if (!isRecording_) return;
    isRecording_ = false;
    ProgressBar* fill = durationBar->getFill();
    fill->stopAllActions();
    // A take that did not reach its file leaves the page silent, and its length must not say otherwise.
    if (!VoiceTake::stop(recordingPage_)) fill->setPercentage(0);
    setRecordDuration();
    recordToggle_->setSelectedIndex(kIdleFace);
}

void UiLayer::stopProgressAndRecord(int, int targetPage) {
    finishRecording();
    durationBar->getFill()->setPercentage(getPercentByRecordDuration(targetPage));
}

// The bar is the recording's clock, so the recorder must not run on while it stands still.
void UiLayer::pause() {
    finishRecording();
    Layer::pause();
}

void UiLayer::setRecordDuration() {
    const double share = durationBar->getFill()->getPercentage() / 100.0;
    pageDurations[recordingPage_ - 1] = static_cast<int>(share * maxRecordDuration_ + kRoundingSeconds);
}

float UiLayer::getPercentByRecordDuration(int page) const {
    return 100.0f * pageDurations[page - 1] / maxRecordDuration_;
}

std::string UiLayer::getRecordDurationInfo() const {
    return Global::vectorToStr(pageDurations, "/");
}
