// The two ways in: as a visitor, whose account is made on the device, or with WeChat. The first one of a run asks for
// the newest version and the notices before its buttons work.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "model/UserInfo.h"

class Menu;

class LoginScene : public Scene {
public:
    static LoginScene* create() { return new LoginScene; }

    // The eight random digits of a new visitor's name, which follow the name's prefix.
    static std::string createVisitorName();
    // The digit that a random value stands for.
    static char visitorDigit(unsigned drawn);

    void getVersionSuceess(const std::string& version);
    void getVersionFail();
    void getNoticeSuccess(const std::vector<UserInfo::PrizeInfo>& list);
    void getNoticeFail() { enableMenu(); }

    // Once the server has answered that it is there.
    void weixinLogin();
    void userLogin();
    // True for the first result of a WeChat login that has not timed out; any other is to be ignored.
    bool takeWeixinResult();
    void getUserByIdFail();
    // Whatever login was under way is over, and the buttons work again.
    void removeWaiting();
    void enableMenu();

private:
    LoginScene();

    void onEnter() override;
    void onExit() override;

    void addBackGround();
    void addLoginInterface();
    void checkVersionFromServer(float dt);
    void addVisitorInstruction();
    void visitorYesInstructionMoveOut(Node* panel);
    void beginLogin(LoginKind kind);
    void visitorLogin();
    void loginOverTimeUpdate(float dt);

    Menu* menu_ = nullptr;
    Node* visitorShade_ = nullptr;
    bool hasNewerVersion_ = false;
    bool hasRetriedLookup_ = false;
};
