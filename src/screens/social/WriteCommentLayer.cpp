/*
 * Puts a text field and a submit button on one panel and keeps the comment it sends in
 * commentInfo. submitCallback fills that record and sends it, and submitResult passes the same
 * record to the story's detail panel. The word list is loaded in the constructor, before there is
 * a button whose callback needs it.
 */
#include "screens/social/WriteCommentLayer.h"

#include "model/TextLimits.h"
#include "protocol/NetworkUtil.h"
#include "screens/discovery/ShowStoryLayer.h"
#include "screens/social/CommentForms.h"
#include "ui/Kit.h"
#include "ui/MyEditBox.h"
#include "ui/ScreenRegistry.h"

namespace {

// The words are written in a light well on the house panel, with the button beneath them inside the frame.
constexpr Size kPanelSize{860, 640};
constexpr Size kFieldSize{760, 420};
constexpr Vec2 kFieldCenter{430, 365};
constexpr int kMaxLength = TextLimit::kComment;
constexpr Vec2 kSubmitPosition{430, 90};

}  // namespace

REGISTER_SCREEN(WriteCommentLayer,
                {.open = [] { showLayer(WriteCommentLayer::create("moon0000000000000000000000000000", "olive")); }});

WriteCommentLayer::WriteCommentLayer(const std::string& storyId, const std::string& storyUid)
    : PanelLayer(Backdrop::BlurredHubOrShade), storyId(storyId), storyUid(storyUid), wordCheck(new SensitiveWordCheck) {
    skipEntrance();
    wordCheck->LoadWordsFromGBKFile(SensitiveWordCheck::kWordList);

    auto* panel = panel_->add(makeNineSlice("musicbg.png", kPanelSize), kWinCenter);
    editBox = addWordsField(
        panel, kFieldCenter,
        {.frame = kFieldSize, .field = kFieldSize, .maxLength = kMaxLength, .placeholder = Text::commentPlaceholder});

    Menu* menu = addMenuTo(panel);
    addButton(menu, Text::submit, "surebtn01.png", kSubmitPosition, [this] { submitCallback(); });
    addCloseButton(menu, Rect{{}, kPanelSize}, [this] { removeFromParent(); });
}

void WriteCommentLayer::submitCallback() {
    // An empty result means there is nothing to send: the user is told, and commentInfo keeps its
    // former value.
    auto content = preparedWords(editBox->getText(), *wordCheck);
    if (!content) return Global::showInfo(Text::commentMissing);
    commentInfo = ownComment(std::move(*content));
    // The assignment above replaces the whole record, so the story's fields must be set after it
    // or they would be lost.
    commentInfo.receiveStoryId = storyId;
    commentInfo.receiveStoryUid = storyUid;
    commentInfo.type = CommentType::OnStory;
    NetworkUtil::getInstance()->saveComment(commentInfo);
    Global::getWaitTip();
}

void WriteCommentLayer::submitResult(bool ok) {
    answerSent(this, ok, [this] {
        // The detail panel is fetched when the answer comes, and is skipped if it no longer
        // exists.
        if (auto* panel = UserInfo::getInstance()->showStoryLayer.get()) panel->saveCommentSuccess(commentInfo);
    });
}
