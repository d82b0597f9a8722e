// Recording each page's narration and keeping its length.
#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/nodes/ProgressBar.h"
#include "host/Host.h"
#include "model/AppConstants.h"
#include "model/ListFormats.h"
#include "model/LocalFileLayout.h"
#include "model/Strings.h"
#include "screens/editor/DurationBar.h"
#include "screens/editor/GameLayer.h"
#include "screens/editor/UiLayer.h"
#include "storage/MySqlite.h"
#include "ui/Kit.h"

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
    if (isRecording_ || findLayer(LayerTag::StoryName)) return;
    Log::info("startRecordVoice");
    isRecording_ = true;
    recordingPage_ = getGameLayer()->getCurPageId();
    recordedPages_.insert(recordingPage_);
    // Should the recorder fail, what an abandoned story left under this name must not pass for this page's sound.
    Files::remove(LocalFileLayout::narration(AppConstants::kDefaultRecord, recordingPage_));
    Host::get().startRecordVoice(Files::writablePath() + LocalFileLayout::kRecordFolder,
                                 fmt::format("{}_{}", AppConstants::kDefaultRecord, recordingPage_));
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

void UiLayer::stopRecord() {
    Log::info("stopRecordVoice");
    isRecording_ = false;
    Host::get().stopRecordVoice();
}

void UiLayer::finishRecording() {
    if (!isRecording_) return;
    stopRecord();
    durationBar->getFill()->stopAllActions();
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
