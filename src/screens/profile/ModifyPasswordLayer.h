// Changes the cash password of the author contract: the current one, and the new one twice. The new one goes to the
// contract screen, which sends it with the contract.
#pragma once

#include "model/ScreenTag.h"
#include "ui/PanelLayer.h"

class MyEditBox;
class Sprite;

class ModifyPasswordLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::ModifyPassword;
    static constexpr ZBand kZOrder = ZBand::Screen;

    static ModifyPasswordLayer* create() { return new ModifyPasswordLayer; }

private:
    ModifyPasswordLayer();

    void addBackground();
    void addMenu();
    void addEditBox();
    MyEditBox* addSingleEditBox(std::string_view placeholder, Vec2 position);
    void sureCallback();

    Sprite* panelSprite = nullptr;
    MyEditBox* oldPasswordBox = nullptr;
    MyEditBox* newPasswordBox = nullptr;
    MyEditBox* repeatPasswordBox = nullptr;
};
