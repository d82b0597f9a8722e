#include "screens/social/ChatSpeechTipLayer.h"

#include "screens/social/ChatLayer.h"
#include "screens/social/FriendLayer.h"
#include "ui/Kit.h"

namespace {

constexpr TextStyle kContentStyle = TextStyle{60, {99, 43, 23}}.wrap(700);
constexpr float kPulseSeconds = 0.5f;
constexpr float kPulseScale = 1.3f;
constexpr float kButtonGap = 95;

}  // namespace

ChatSpeechTipLayer::ChatSpeechTipLayer() {
    add(makeNineSlice("s0004.png", kWinSize), kWinCenter);
    Node* tipNode = add(Node::create(), {});
    tipNode->add(makeSprite("tipbg.png", 1.5f), kWinCenter);
    contentLabel = tipNode->add(makeLabel(Text::voiceRecording, kContentStyle), {kWinCenter.x, 650});
    speechNode = tipNode->add(makeSprite("speechchatbtn.png"), {kWinCenter.x, 520});
    setSpeechNodeScale(true);

    tipMenu = addMenuTo(tipNode);
    auto* cancel = addButton(tipMenu, Text::cancelVoice, "refusebtn01.png", {}, [] {
        if (ChatLayer* chat = getChatLayer()) chat->stopSpeechAndCancelSend();
    });
    auto* finish = addButton(tipMenu, Text::sendVoice, "surebtn01.png", {}, [] {
        if (ChatLayer* chat = getChatLayer()) chat->stopSpeechAndSend();
    });
    const float half = (cancel->getWidth() + kButtonGap) / 2;
    cancel->setPosition({kWinCenter.x - half, 360});
    finish->setPosition({kWinCenter.x + half, 360});
    swallowTouches();
}

void ChatSpeechTipLayer::setContent(std::string_view text) {
    contentLabel->setString(std::string(text));
}

void ChatSpeechTipLayer::setSpeechNodeScale(bool on) {
    speechNode->stopAllActions();
    speechNode->setScale(1);
    if (on)
        speechNode->runAction(
            Act::forever(Act::sequence(Act::scaleTo(kPulseSeconds, kPulseScale), Act::scaleTo(kPulseSeconds, 1))));
}

void ChatSpeechTipLayer::setMenuEnable(bool on) {
    tipMenu->setEnabled(on);
}

ChatLayer* ChatSpeechTipLayer::getChatLayer() {
    auto* friends = findLayer<FriendLayer>(LayerTag::Friend);
    return friends ? friends->getChatLayer() : nullptr;
}
