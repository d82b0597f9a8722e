// One chat message as a speech bubble: a text, an emoticon, or a voice message with its length, which plays when it is
// tapped and is fetched first when it is not on the device. The partner's bubbles point left, the user's own right.
#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "model/Enums.h"

class Sprite;

class DialogLabel : public Node {
public:
    enum class DIR { Left, Right };

    // Anchored at its lower left corner; its size is the bubble's with the tail.
    static DialogLabel* create(const std::string& content, DIR dir, ChatKind kind, int seconds,
                               const std::string& chatId) {
        return new DialogLabel(content, dir, kind, seconds, chatId);
    }
    ~DialogLabel() override;

    // A text wraps at this width, which leaves the widest bubble of either side within the chat's rows.
    static constexpr float kTextWidth = 480;
    // The height of a message's bubble, as it is drawn.
    static float heightOf(const std::string& content, ChatKind kind);

    // The emoticons that the panel offers, "look01" to "look14".
    static constexpr int kEmoticonCount = 14;
    static std::string emoticonName(int number);
    static bool isEmoticon(const std::string& name);

private:
    DialogLabel(const std::string& content, DIR dir, ChatKind kind, int seconds, const std::string& chatId);

    Node* makeVoice(const std::string& chatId);
    void playSpeechCallback(const std::string& chatId);
    void setSpeechNodeScale(bool on);
    void speechTimeUpdate(float dt);
    void stopPlaying();

    DIR dir;
    Sprite* speechNode = nullptr;
    bool isPlaying = false;
    int seconds = 0;
    int playTime = 0;
};
