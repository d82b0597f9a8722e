// The pop-up over a chat while a voice message is recorded: a pulsing microphone, and the buttons that send the message
// or throw it away. Nothing below it takes a touch while it is up.
#pragma once

#include <string_view>

#include "engine/scene/Layer.h"

class ChatLayer;
class Label;
class Menu;
class Sprite;

class ChatSpeechTipLayer : public Layer {
public:
    static ChatSpeechTipLayer* create() { return new ChatSpeechTipLayer; }

    void setContent(std::string_view text);
    void setSpeechNodeScale(bool on);
    void setMenuEnable(bool on);
    // The chat that records, or null.
    static ChatLayer* getChatLayer();

private:
    ChatSpeechTipLayer();

    Sprite* speechNode = nullptr;
    Label* contentLabel = nullptr;
    Menu* tipMenu = nullptr;
};
