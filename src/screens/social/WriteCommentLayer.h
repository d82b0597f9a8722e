// Writes a comment on the story that the detail panel shows. The text is tidied and its listed words masked before it
// leaves; once the server has it, the panel lists it first.
#pragma once

#include <memory>
#include <string>

#include "model/ScreenTag.h"
#include "model/SensitiveWordCheck.h"
#include "model/UserInfo.h"
#include "ui/PanelLayer.h"

class MyEditBox;

class WriteCommentLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::WriteComment;
    static constexpr ZBand kZOrder = ZBand::Screen;

    static WriteCommentLayer* create(const std::string& storyId, const std::string& storyUid) {
        return new WriteCommentLayer(storyId, storyUid);
    }

    // Whether the server has taken the comment.
    void submitResult(bool ok);

private:
    WriteCommentLayer(const std::string& storyId, const std::string& storyUid);

    void submitCallback();

    std::string storyId;
    std::string storyUid;
    MyEditBox* editBox = nullptr;
    UserInfo::CommentInfo commentInfo;
    std::unique_ptr<SensitiveWordCheck> wordCheck;
};
