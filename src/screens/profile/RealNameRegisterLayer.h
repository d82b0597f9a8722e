// The user's legal name and identity-card number, as registered for review, and the state of that review.
#pragma once

#include "model/ScreenTag.h"
#include "model/UserInfo.h"
#include "ui/PanelLayer.h"

class MyEditBox;
class Sprite;

class RealNameRegisterLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::RealNameRegister;
    static constexpr ZBand kZOrder = ZBand::Panel;

    static RealNameRegisterLayer* create() { return new RealNameRegisterLayer; }

    // The user's own record on the server tells the state; any other record is no answer.
    void getCheckSuccess(const UserInfo::UserData& record);
    void getCheckFail();

private:
    RealNameRegisterLayer();

    void addBackground();
    void addUi();
    void sendCallback();

    Sprite* realNamePanel = nullptr;
    MyEditBox* realNameBox = nullptr;
    MyEditBox* identityBox = nullptr;
};
