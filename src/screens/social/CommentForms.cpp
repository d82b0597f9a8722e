/*
 * Shared steps of the forms, in the order in which a form needs them: the field is built, its
 * words are prepared, a comment is made of them and the server's answer closes the form. Nothing
 * is kept here between the calls.
 */
#include "screens/social/CommentForms.h"

#include "model/Dates.h"
#include "model/Strings.h"
#include "storage/MySqlite.h"
#include "ui/Kit.h"
#include "ui/MyEditBox.h"

namespace {

constexpr Color kWordsColor{0, 135, 181};
constexpr float kPlaceholderSize = 55;

}  // namespace

// The frame is drawn apart from the field, so that the field can sit inside it with room around the words.
MyEditBox* addWordsField(Node* parent, Vec2 center, const WordsField& words) {
    parent->add(makeNineSlice("bluesmallbg.png", words.frame), center);
    auto* box = parent->add(MyEditBox::create({.size = words.field,
                                               .maxLength = words.maxLength,
                                               .placeholder = words.placeholder,
                                               .frame = "bluesmallbg.png",
                                               .color = kWordsColor,
                                               .mode = EditBox::InputMode::Any}),
                            center);
    // The field's own picture is hidden because the larger nine-slice behind it already draws the
    // well.
    box->setBackgroundSpriteVisible(false);
    box->setPlaceholderFontColor(Palette::kHint);
    box->setPlaceholderFontSize(kPlaceholderSize);
    return box;
}

std::optional<std::string> preparedWords(std::string_view text, const SensitiveWordCheck& words) {
    const std::string tidy = Global::tidied(text);
    // Tested after tidying, so that words which tidy away to nothing are caught as well.
    if (tidy.empty()) return std::nullopt;
    return words.getCheckSensitiveWord(tidy);
}

// The type and the addressee keep their defaults, so the form must fill them in before sending.
UserInfo::CommentInfo ownComment(std::string content) {
    const UserInfo* user = UserInfo::getInstance();
    return {.commentId = MySqlite::createRecordId(),
            .content = std::move(content),
            .createTime = Global::getCompleteCurrentTime(),
            .sendUid = user->uid,
            .sendName = user->shownName()};
}

void answerSent(Node* form, bool ok, const std::function<void()>& taken) {
    Global::removeWaitTip();
    // On failure the form stays open with its words, and the user can send them again.
    if (!ok) return Global::showInfo(Text::submitFailed);
    Global::showInfo(Text::submitted);
    // Called while the form still exists, since it may use the form. It must hold a function:
    // calling an empty one throws.
    taken();
    form->removeFromParent();
}
