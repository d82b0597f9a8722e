// The chat with one partner: the conversation as bubbles, and below it a field for text, the emoticons and the voice
// button. It has no screen of its own; the friends screen embeds it, feeds it the partner's messages and tells it when
// a voice message has arrived. ChatLayer.cpp holds the conversation, ChatVoice.cpp the recording of voice messages.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "model/UserInfo.h"
#include "protocol/wire/FriendEvent.h"
#include "ui/Click.h"
#include "ui/HeadPicture.h"

class ChatSpeechTipLayer;
class ListView;
class MyEditBox;

class ChatLayer : public Layer {
public:
    using ChatInfo = UserInfo::ChatInfo;

    static ChatLayer* create(const std::string& uid, const std::string& name, HeadCache heads) {
        return new ChatLayer(uid, name, std::move(heads));
    }

    // A partner's chat event as a message to the user. Numbers that are none are 0, and a kind that is none is a text;
    // an id that could not name a file gives nothing.
    static std::optional<ChatInfo> fromEvent(const FriendEvent& event);
    static bool isPlainId(std::string_view id);
    // Stores the new messages of partners' chat events in one go, each once and with its voice asked for, and
    // acknowledges every event that needs no storing or has been stored; when they cannot all be stored, none is, and
    // they come again. `open` shows those from that chat's partner, read. The messages that were stored, in order.
    static std::vector<ChatInfo> receiveEvents(const std::vector<FriendEvent>& events, ChatLayer* open);

    const std::string& getChatUid() const { return chatUid; }
    // Another partner, whose conversation is read from the database.
    void changeChatInfo(const std::string& uid, const std::string& name);
    // Messages of the partner's that have been stored.
    void receiveMessages(const std::vector<ChatInfo>& messages);
    // A voice message has come, or failed to.
    void reloadTable();

    // The recording pop-up's buttons.
    void stopSpeechAndSend();
    void stopSpeechAndCancelSend();

private:
    ChatLayer(const std::string& uid, const std::string& name, HeadCache heads);
    void onExit() override;

    void addBackGround();
    void addTableView();
    float rowHeight(int index) const;
    void buildRow(Node* row, int index);
    void showNewest();

    void sendCharacter();
    void addLook();
    void closeLook(Node* panel);
    void chooseLookCallback(const std::string& name);
    bool store(ChatInfo message);
    void sendEvent(const ChatInfo& message);
    ChatInfo newMessage(std::string content, ChatKind kind, int seconds) const;

    void speechCallback();
    void startSpeech();
    void stopSpeech();
    void speechUpdate(float dt);
    void sendSpeech(float dt);
    void cancelSendSpeech(float dt);
    void abandonRecording();
    ChatSpeechTipLayer* ownTip() const;
    void removeTip();

    std::string chatUid;
    std::string chatName;
    ListView* chatTable = nullptr;
    MyEditBox* chatEditBox = nullptr;
    std::vector<ChatInfo> chatInfoList;
    HeadCache headList;
    RecordingFlag isRecording;
    int speechTime = 0;
    std::string speechId;
    Weak<Node> lookPanel_;
};
