// Shows how a story is made, before each new one, until the user asks to see it no more.
#pragma once

#include "model/ScreenTag.h"
#include "screens/editor/choosers/ChooseBgLayer.h"

class Menu;

class CreativeTipLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::CreativeTip;
    static constexpr ZBand kZOrder = ZBand::Screen;

    static CreativeTipLayer* create(ChooseBgLayer::Mode mode) { return new CreativeTipLayer(mode); }

private:
    explicit CreativeTipLayer(ChooseBgLayer::Mode mode);

    void addSelectBox();
    void sureCallback();

    ChooseBgLayer::Mode mode_;
    Menu* menu_;
    bool isTicked_ = false;
};

// What the hub's creation buttons do: opens the tip while it is due, and otherwise the chooser.
void beginNewStory(ChooseBgLayer::Mode mode);
