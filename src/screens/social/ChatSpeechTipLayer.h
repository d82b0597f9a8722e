// The pop-up over a chat while a voice message is recorded: a pulsing microphone, and the buttons that send the message
// or throw it away. Nothing below it takes a touch while it is up.
#pragma once

#include <string_view>

#include "engine/scene/Layer.h"
#include "model/ScreenTag.h"

class ChatLayer;
class Label;
class Menu;
class Sprite;

// It serves the chat that opened it, on whichever screen that chat lies.
class ChatSpeechTipLayer : public Layer {
public:
    static constexpr ScreenTag kTag = ScreenTag::ChatSpeechTip;
    static constexpr ZBand kZOrder = ZBand::Screen;

    static ChatSpeechTipLayer* create(ChatLayer* chat) { return new ChatSpeechTipLayer(chat); }

    void setContent(std::string_view text);
    void setSpeechNodeScale(bool on);
    void setMenuEnable(bool on);
    // The chat that records, or null once it has gone.
    ChatLayer* getChatLayer() const;
    bool isFor(const ChatLayer* chat) const { return chat_.get() == chat; }

private:
    explicit ChatSpeechTipLayer(ChatLayer* chat);

    Weak<ChatLayer> chat_;

    Sprite* speechNode = nullptr;
    Label* contentLabel = nullptr;
    Menu* tipMenu = nullptr;
};
