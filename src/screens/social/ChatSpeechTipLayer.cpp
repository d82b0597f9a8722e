/*
 * Builds the recording dialog over a chat and hands its two buttons on to that chat. It records,
 * sends and deletes nothing itself. While it is up the chat drives it from outside, changing its
 * words, stopping the pulse or disabling the buttons, and in the end removes it.
 */
#include "screens/social/ChatSpeechTipLayer.h"

#include "screens/social/ChatLayer.h"
#include "screens/social/SocialParts.h"
#include "ui/Kit.h"

namespace {

constexpr TextStyle kContentStyle = TextStyle{60, {99, 43, 23}}.wrap(700);
constexpr float kButtonGap = 95;

}  // namespace

ChatSpeechTipLayer::ChatSpeechTipLayer(ChatLayer* chat) : chat_(chat) {
    // Over the chat, whose words would read around the dialog through a shade alone.
    addShade(this);
    blurBehindShade(this);
    Node* tipNode = add(Node::create(), {});
    tipNode->add(makeSprite("tipbg.png", 1.5f), kWinCenter);
    contentLabel = tipNode->add(makeLabel(Text::voiceRecording, kContentStyle), {kWinCenter.x, 650});
    speechNode = tipNode->add(makeSprite("speechchatbtn.png"), {kWinCenter.x, 520});
    setSpeechNodeScale(true);

    tipMenu = addMenuTo(tipNode);
    auto* cancel = addButton(tipMenu, Text::cancelVoice, "refusebtn01.png", {}, [this] {
        if (ChatLayer* chat = getChatLayer()) chat->stopSpeechAndCancelSend();
    });
    auto* finish = addButton(tipMenu, Text::sendVoice, "surebtn01.png", {}, [this] {
        if (ChatLayer* chat = getChatLayer()) chat->stopSpeechAndSend();
    });
    // Half the distance between the two centres: with buttons 305 wide it is (305 + 95) / 2 = 200
    // to each side, which leaves the gap of 95 between them.
    const float half = (cancel->getWidth() + kButtonGap) / 2;
    cancel->setPosition({kWinCenter.x - half, 360});
    finish->setPosition({kWinCenter.x + half, 360});
    swallowTouches();
}

void ChatSpeechTipLayer::setContent(std::string_view text) {
    contentLabel->setString(std::string(text));
}

void ChatSpeechTipLayer::setSpeechNodeScale(bool on) {
    pulse(speechNode, on);
}

void ChatSpeechTipLayer::setMenuEnable(bool on) {
    tipMenu->setEnabled(on);
}

// A chat that still exists but is no longer running counts as gone, so a button pressed then does
// nothing.
ChatLayer* ChatSpeechTipLayer::getChatLayer() const {
    ChatLayer* chat = chat_;
    return chat && chat->isRunning() ? chat : nullptr;
}
