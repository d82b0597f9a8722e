// The invitation of a paid teacher to talk about one of the user's published stories. Two side tabs list the
// psychology teachers and the story-review teachers, each row with the teacher's price and queue; the pay button leads
// through a confirm dialog to a payment in money, after which the user waits in that teacher's queue.
#pragma once

#include <string>
#include <vector>

#include "model/ScreenTag.h"
#include "model/UserInfo.h"
#include "ui/HeadPicture.h"
#include "ui/PanelLayer.h"
#include "ui/PlayerHold.h"

class ListView;
class SideTabs;

class InviteTeacherLayer : public PanelLayer, public PlayerHolder {
public:
    static constexpr ScreenTag kTag = ScreenTag::InviteTeacher;
    static constexpr ZBand kZOrder = ZBand::Screen;

    using UserData = UserInfo::UserData;
    using WaitPeopleInfo = UserInfo::WaitPeopleInfo;

    enum Mode { Psychology = 20, Review = 21 };

    static InviteTeacherLayer* create(const std::string& storyId, const std::string& storyName) {
        return new InviteTeacherLayer(storyId, storyName);
    }

    // The server's answers.
    void getPsychologyTeacherSuccess(const std::vector<UserData>& teachers);
    void getCommentTeacherSuccess(const std::vector<UserData>& teachers);
    void getTeacherFail() {}
    void getWaitListSuccess(const std::vector<WaitPeopleInfo>& queues);
    void getWaitListFail();

    // A row's pay button, the confirm dialog's answer, and the payment's.
    void payCallback(const UserData& teacher);
    void agreePayInvite(int price);
    void payInviteSuccess(PayType payType);

    int getWaitNum(const std::string& uid) const;
    int getMode() const;

private:
    InviteTeacherLayer(const std::string& storyId, const std::string& storyName);

    void onEnter() override;
    void onExit() override;

    void getDataFromServer(float dt);
    void addBackGround();
    void addMenu();
    void addTeacherList();
    void switchTab(int mode);
    void addTeachers(std::vector<UserData>& list, ListView* table, const std::vector<UserData>& teachers);

    void buildRow(Node* row, const UserData& teacher);
    void readBriefCallback(const std::string& brief);
    void showTipUpdate(float dt);
    int getWaitListIndex(const std::string& uid) const;

    std::string storyId;
    std::string storyName;
    Node* bgSprite = nullptr;
    std::vector<UserData> psychologyTeacherList;
    std::vector<UserData> commentTeacherList;
    std::vector<WaitPeopleInfo> waitPeopleList;
    ListView* psychologyTeacherTable = nullptr;
    ListView* commentTeacherTable = nullptr;
    SideTabs* tabs_ = nullptr;
    HeadCache headList;
    UserData teacherData;
    bool isPaid_ = false;
};
