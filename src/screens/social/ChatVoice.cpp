// Recording a voice message of up to a minute, and sending it once the file is complete.
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "host/Host.h"
#include "model/LocalFileLayout.h"
#include "protocol/NetworkUtil.h"
#include "screens/social/ChatLayer.h"
#include "screens/social/ChatSpeechTipLayer.h"
#include "storage/MySqlite.h"
#include "ui/Kit.h"

namespace {

constexpr int kMaxSpeechSeconds = 60;
// The pause between stopping the recorder and using or deleting its file, which may still be being
// written.
constexpr float kStopSeconds = 1;

ChatSpeechTipLayer* findTip() {
    return findLayer<ChatSpeechTipLayer>();
}

}  // namespace

// The pop-up on screen may belong to another chat, and that one must not be changed or removed
// from here.
ChatSpeechTipLayer* ChatLayer::ownTip() const {
    auto* tip = findTip();
    return tip && tip->isFor(this) ? tip : nullptr;
}

void ChatLayer::removeTip() {
    if (auto* tip = ownTip()) tip->removeFromParent();
}

void ChatLayer::speechCallback() {
    startSpeech();
    if (!findTip()) showLayer(ChatSpeechTipLayer::create(this));
}

void ChatLayer::startSpeech() {
    if (isRecording) return;
    Log::info("startRecordVoice");
    isRecording = true;
    speechTime = 0;
    // One tick a second, so speechTime counts whole seconds and becomes the length given in the
    // message.
    schedule(&ChatLayer::speechUpdate, 1);
    // The id names the file and later becomes the message's chatId, so it has to outlast the
    // recording itself.
    speechId = MySqlite::createVisitorUid();
    // Should the recorder fail, no older file may pass for this message.
    Files::remove(LocalFileLayout::chatVoice(speechId));
    Host::get().startRecordVoice(Files::writablePath() + LocalFileLayout::kRecordFolder, "chat_" + speechId);
}

void ChatLayer::stopSpeech() {
    if (!isRecording) return;
    isRecording = false;
    Host::get().stopRecordVoice();
}

// The tick that brings speechTime to 60 ends the recording. The pop-up stays with its buttons
// enabled, as the user has yet to choose between sending and cancelling.
void ChatLayer::speechUpdate(float) {
    if (++speechTime < kMaxSpeechSeconds) return;
    stopSpeech();
    unschedule(&ChatLayer::speechUpdate);
    if (auto* tip = ownTip()) {
        tip->setSpeechNodeScale(false);
        tip->setContent(Text::voiceLimitReached);
    }
}

void ChatLayer::stopSpeechAndSend() {
    // Not recording here means that the minute ran out earlier and the recorder has already been
    // stopped, so there is nothing to wait for.
    if (!isRecording) return sendSpeech(0);
    Log::info("stopRecordVoice: speechTime:{}", speechTime);
    unschedule(&ChatLayer::speechUpdate);
    stopSpeech();
    // isRecording is already false, so a second press during the pause would take the direct way
    // above and read the file too early.
    if (auto* tip = ownTip()) tip->setMenuEnable(false);
    scheduleOnce(&ChatLayer::sendSpeech, kStopSeconds);
}

void ChatLayer::stopSpeechAndCancelSend() {
    if (!isRecording) return cancelSendSpeech(0);
    unschedule(&ChatLayer::speechUpdate);
    stopSpeech();
    if (auto* tip = ownTip()) tip->setMenuEnable(false);
    scheduleOnce(&ChatLayer::cancelSendSpeech, kStopSeconds);
}

// Without its file a message would reach the partner as a voice that can never play.
void ChatLayer::sendSpeech(float) {
    removeTip();
    const std::string path = LocalFileLayout::chatVoice(speechId);
    const std::string bytes = Files::exists(path) ? Files::read(path) : std::string();
    // A missing file and an empty one are treated alike: nothing is stored or sent.
    if (bytes.empty()) {
        Files::remove(path);
        speechTime = 0;
        return Global::showInfo(Text::submitFailed);
    }
    Log::info("chat speech exist");
    const ChatInfo message = [&] {
        ChatInfo voice = newMessage("", ChatKind::Voice, speechTime);
        voice.chatId = speechId;
        return voice;
    }();
    // Stored first: if that fails, neither the upload nor the event goes out, and the recording is
    // deleted.
    if (!store(message)) {
        Files::remove(path);
        speechTime = 0;
        return;
    }
    NetworkUtil::getInstance()->uploadChatVoice("chat_" + speechId + ".mp3", bytes);
    sendEvent(message);
    speechTime = 0;
}

void ChatLayer::cancelSendSpeech(float) {
    const std::string path = LocalFileLayout::chatVoice(speechId);
    if (Files::exists(path)) {
        Log::info("chat speech exist");
        Files::remove(path);
    }
    speechTime = 0;
    removeTip();
}

// A chat that goes while it records leaves neither the recorder running nor the pop-up up.
void ChatLayer::abandonRecording() {
    unschedule(&ChatLayer::speechUpdate);
    unschedule(&ChatLayer::sendSpeech);
    unschedule(&ChatLayer::cancelSendSpeech);
    // Read before stopSpeech clears the flag. The pop-up counts as well, because after the time
    // limit or during the pause isRecording is false while a file is still waiting to be sent or
    // deleted.
    const bool wasRecording = isRecording || ownTip();
    stopSpeech();
    speechTime = 0;
    // Once a message has been sent its pop-up is gone, and the file belongs to a stored message.
    // Going on would delete that voice.
    if (!wasRecording) return;
    if (!speechId.empty()) Files::remove(LocalFileLayout::chatVoice(speechId));
    speechId.clear();
    removeTip();
}

void ChatLayer::onExit() {
    abandonRecording();
    Layer::onExit();
}
