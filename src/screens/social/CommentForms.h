// What the forms that send a user's words share: the comment on a story, the rating of a teacher and the report of a
// comment. Each types into the same field, tidies its words alike and hears the server's answer alike.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "model/SensitiveWordCheck.h"
#include "model/UserInfo.h"

class MyEditBox;

// The light well that the words are written in, and the field inside it.
struct WordsField {
    Size frame;
    Size field;
    int maxLength = 0;
    std::string placeholder;
};
MyEditBox* addWordsField(Node* parent, Vec2 center, const WordsField& words);

// What is sent of typed words: tidied, with the listed words masked. Nothing for words of blanks only.
std::optional<std::string> preparedWords(std::string_view text, const SensitiveWordCheck& words);

// A comment of the user's, new, with its id and time; the form says what it is addressed to.
UserInfo::CommentInfo ownComment(std::string content);

// The server's answer to what `form` sent: the wait ends and a toast tells how it went. Once the server has it,
// `taken` hears of it and the form goes.
void answerSent(Node* form, bool ok, const std::function<void()>& taken);
