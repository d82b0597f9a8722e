// The rating of a teacher after a talk: one to five stars and a few words, sent as a comment addressed to the teacher.
#pragma once

#include <string>
#include <vector>

#include "model/ScreenTag.h"
#include "model/UserInfo.h"
#include "ui/PanelLayer.h"

class MyButton;
class MyEditBox;

class ExpertCommentLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::ExpertComment;
    static constexpr ZBand kZOrder = ZBand::Screen;

    static ExpertCommentLayer* create(const std::string& expertUid, const std::string& expertName) {
        return new ExpertCommentLayer(expertUid, expertName);
    }

    // The server's answer to the rating.
    void submitResult(bool ok);
    int getChooseStarNum() const;

private:
    ExpertCommentLayer(const std::string& expertUid, const std::string& expertName);

    void addBackground();
    void addMenu();
    void addEditBox();
    void chooseStarCallback(int number);
    void submitCallback();

    std::string expertUid;
    std::string expertName;
    Node* tipSprite = nullptr;
    std::vector<MyButton*> starList;
    MyEditBox* editBox = nullptr;
    UserInfo::CommentInfo commentInfo;
};
