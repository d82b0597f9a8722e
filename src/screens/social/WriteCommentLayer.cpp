#include "screens/social/WriteCommentLayer.h"

#include "model/AppConstants.h"
#include "model/Dates.h"
#include "model/Strings.h"
#include "protocol/NetworkUtil.h"
#include "screens/discovery/ShowStoryLayer.h"
#include "storage/MySqlite.h"
#include "ui/Kit.h"
#include "ui/MyEditBox.h"
#include "ui/ScreenRegistry.h"

namespace {

// The words are written in a light well on the house panel, with the button beneath them inside the frame.
constexpr Size kPanelSize{860, 640};
constexpr Size kFieldSize{760, 420};
constexpr Vec2 kFieldCenter{430, 365};
constexpr int kMaxLength = 100;
constexpr Color kFieldColor{0, 135, 181};
constexpr float kPlaceholderSize = 55;
constexpr Vec2 kSubmitPosition{430, 90};
constexpr float kCloseInset = 20;

}  // namespace

REGISTER_SCREEN(WriteCommentLayer, {.open = [] {
                    showLayer(WriteCommentLayer::create("moon0000000000000000000000000000", "olive"),
                              LayerTag::WriteComment);
                }});

WriteCommentLayer::WriteCommentLayer(const std::string& storyId, const std::string& storyUid)
    : PanelLayer(Backdrop::Shade), storyId(storyId), storyUid(storyUid), wordCheck(new SensitiveWordCheck) {
    skipEntrance();
    wordCheck->LoadWordsFromGBKFile(SensitiveWordCheck::kWordList);

    auto* panel = panel_->add(makeNineSlice("musicbg.png", kPanelSize), kWinCenter);
    editBox = panel->add(MyEditBox::create({.size = kFieldSize,
                                            .maxLength = kMaxLength,
                                            .placeholder = Text::commentPlaceholder,
                                            .frame = "bluesmallbg.png",
                                            .color = kFieldColor,
                                            .mode = EditBox::InputMode::Any}),
                         kFieldCenter);
    editBox->setPlaceholderFontColor(Palette::kGrey);
    editBox->setPlaceholderFontSize(kPlaceholderSize);

    Menu* menu = addMenuTo(panel);
    addButton(menu, Text::submit, "surebtn01.png", kSubmitPosition, [this] { submitCallback(); });
    addButton(menu, "close01.png", Vec2{kPanelSize.width, kPanelSize.height} - Vec2{kCloseInset, kCloseInset},
              [this] { removeFromParent(); });
}

std::optional<std::string> WriteCommentLayer::prepared(std::string text, const SensitiveWordCheck& words) {
    Global::simpleStr(text);
    if (text.empty()) return std::nullopt;
    Global::regexReplace(text, AppConstants::kWhitespacePattern, " ");
    return words.getCheckSensitiveWord(text);
}

void WriteCommentLayer::submitCallback() {
    const auto content = prepared(editBox->getText(), *wordCheck);
    if (!content) return Global::showInfo(Text::commentMissing);
    const UserInfo* user = UserInfo::getInstance();
    commentInfo = {
        .commentId = MySqlite::createCrowdfundingId(),
        .content = *content,
        .createTime = Global::getCompleteCurrentTime(),
        .sendUid = user->uid,
        .sendName = user->shownName(),
        .receiveStoryId = storyId,
        .receiveStoryUid = storyUid,
        .type = CommentType::OnStory,
    };
    NetworkUtil::getInstance()->saveComment(commentInfo);
    Global::getWaitTip();
}

void WriteCommentLayer::submitResult(bool ok) {
    Global::removeWaitTip();
    if (!ok) return Global::showInfo(Text::submitFailed);
    Global::showInfo(Text::submitted);
    if (auto* panel = UserInfo::getInstance()->showStoryLayer.get()) panel->saveCommentSuccess(commentInfo);
    removeFromParent();
}
