// Reports a comment written to the user: a reason out of three on a first page, the user's own words on a second, and
// the report goes to the server as the comment's report state. The comments screen hears when it has arrived.
#pragma once

#include <string>
#include <vector>

#include "model/ScreenTag.h"
#include "model/UserInfo.h"
#include "ui/PanelLayer.h"

class ListView;
class MyEditBox;

class TipoffLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::Tipoff;
    static constexpr ZBand kZOrder = ZBand::Screen;

    using CommentInfo = UserInfo::CommentInfo;

    static TipoffLayer* create(const CommentInfo& comment) { return new TipoffLayer(comment); }

    // Whether the server has taken the report.
    void tipoffResult(bool ok);

    // What the report says: the reason, ":", and the user's words with their blanks tidied, or a stock text for none.
    static std::string describe(const std::string& reason, const std::string& words);

private:
    explicit TipoffLayer(const CommentInfo& comment);

    void initTipoffList();
    void addBackGround();
    void addMenu();
    void addTipoffList();
    void addTipoffReason();
    void buildRow(Node* row, int index);
    void rowTapped(int index);
    void sureCallback();
    void tipofflistMoveLeft();
    void tipoffReasonMoveRight();

    CommentInfo reportedComment;
    Node* bgSprite = nullptr;
    int reportPage = 0;
    int chosenReason = 1;
    std::vector<std::string> reasonList;
    Node* reasonNode = nullptr;
    Node* ownTextNode = nullptr;
    ListView* reasonTable = nullptr;
    MyEditBox* reportEditBox = nullptr;
};
