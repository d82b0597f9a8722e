/*
 * Builds a bubble once, in the constructor, from a body, a stretched box and a tail, and measures
 * it beforehand for the chat's rows with the same body and margin. For a voice message it also
 * runs the playback: a tap starts or stops it, and a one-second tick counts it to its end. The
 * flag for playing, the pulse of the icon and the scheduled tick change together. The sound goes
 * through the shared background music, so the bubble has to stop it itself.
 */
#include "screens/social/DialogLabel.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "model/LocalFileLayout.h"
#include "protocol/NetworkUtil.h"
#include "screens/social/SocialParts.h"
#include "ui/Kit.h"

namespace {

constexpr TextStyle kTextStyle = TextStyle{45, Palette::kBrown}.wrap(DialogLabel::kTextWidth).lineHeight(65);
constexpr TextStyle kSecondsStyle{40, Palette::kBrown};
constexpr Size kMargin{60, 40};
constexpr float kVoiceGap = 90;
constexpr float kIconShift = 40;

// What a text or an emoticon shows in its bubble.
Node* makeBody(const std::string& content, ChatKind kind) {
    // An emoticon whose name is not in the list is drawn as plain text, so no picture is looked up
    // for it.
    if (kind == ChatKind::Emoticon && DialogLabel::isEmoticon(content)) return makeSprite(content + ".png");
    return makeLabel(content, kTextStyle);
}

}  // namespace

// Must measure as the constructor does, or rows and bubbles differ: a body 130 high gives 170.
float DialogLabel::heightOf(const std::string& content, ChatKind kind) {
    const Node* body = kind == ChatKind::Voice ? makeSprite("speechchatbtn.png") : makeBody(content, kind);
    return body->getHeight() + kMargin.height;
}

std::string DialogLabel::emoticonName(int number) {
    // Two digits with a leading zero: 3 gives "look03", and "look3" is not an emoticon.
    return fmt::format("look{:02}", number);
}

bool DialogLabel::isEmoticon(const std::string& name) {
    for (int number = 1; number <= kEmoticonCount; ++number)
        if (name == emoticonName(number)) return true;
    return false;
}

DialogLabel::DialogLabel(const std::string& content, DIR dir, ChatKind kind, int seconds, const std::string& chatId)
    : dir(dir), seconds(seconds) {
    Node* body = nullptr;
    Size box;
    if (kind == ChatKind::Voice) {
        // makeVoice() also sets speechNode, which the next line measures, so it has to come first.
        body = makeVoice(chatId);
        box = {speechNode->getWidth() + body->getWidth() + kVoiceGap, speechNode->getHeight() + kMargin.height};
    } else {
        body = makeBody(content, kind);
        box = {body->getWidth() + kMargin.width, body->getHeight() + kMargin.height};
    }

    auto* tail = makeSprite("dialogbox02.png");
    const Size tailSize = tail->getContentSize();
    const bool isLeft = dir == DIR::Left;
    // Box and tail overlap by 10 on either side, which hides the seam; the content width below is
    // shorter by the same 10.
    const Vec2 center =
        isLeft ? Vec2{tailSize.width + box.width / 2 - 10, box.height / 2} : Vec2{box.width / 2 + 10, box.height / 2};
    add(makeNineSlice("dialogbox01.png", box), center, -1);
    add(tail, {isLeft ? tailSize.width / 2 : box.width + tailSize.width / 2, tailSize.height / 2 + 10});
    if (isLeft) tail->setScaleX(-1);
    setContentSize({box.width + tailSize.width - 10, box.height});

    if (kind != ChatKind::Voice) {
        add(body, center);
        return;
    }
    const float iconX = isLeft ? center.x - kIconShift : center.x + kIconShift;
    add(speechNode, {iconX, center.y});
    if (!isLeft) speechNode->setScaleX(-1);
    add(body, {isLeft ? center.x + kIconShift : center.x - kIconShift, center.y});
    // The icon's invisible twin is the only part that takes a tap.
    auto* button =
        addButton(this, "speechchatbtn.png", {iconX, center.y}, [this, chatId] { playSpeechCallback(chatId); });
    button->setOpacity(0);
}

DialogLabel::~DialogLabel() {
    // The music outlives the node. Only a bubble that is playing stops it, so that removing
    // another one leaves the sound alone.
    if (isPlaying) Audio::stopBackgroundMusic();
}

Node* DialogLabel::makeVoice(const std::string&) {
    speechNode = makeSprite("speechchatbtn.png");
    return makeLabel(fmt::format("{}s", seconds), kSecondsStyle);
}

void DialogLabel::playSpeechCallback(const std::string& chatId) {
    if (isPlaying) {
        Log::info("stop");
        stopPlaying();
        Audio::stopBackgroundMusic();
        return;
    }
    const std::string path = LocalFileLayout::chatVoice(chatId);
    Log::info("play path:{}", path);
    if (!Files::exists(path)) {
        Log::info("play record not ok");
        // This tap only asks for the recording and leaves isPlaying false; a later tap plays it
        // once the file is there.
        NetworkUtil::getInstance()->getRecord(fmt::format("chat_{}.mp3", chatId));
        return;
    }
    Log::info("play record ok");
    isPlaying = true;
    playTime = 0;
    setSpeechNodeScale(true);
    schedule(&DialogLabel::speechTimeUpdate, 1);
    Audio::playBackgroundMusic(path);
}

void DialogLabel::speechTimeUpdate(float) {
    // With a length of 3, the third tick ends it; a length of 0 ends at the first tick.
    if (++playTime >= seconds) stopPlaying();
}

void DialogLabel::stopPlaying() {
    isPlaying = false;
    playTime = 0;
    setSpeechNodeScale(false);
    unschedule(&DialogLabel::speechTimeUpdate);
}

void DialogLabel::setSpeechNodeScale(bool on) {
    pulse(speechNode, on);
}
