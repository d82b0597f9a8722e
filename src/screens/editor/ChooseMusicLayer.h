// Chooses the tune that plays softly while a story is made, told or read.
#pragma once

#include "model/ScreenTag.h"
#include "ui/PanelLayer.h"

class ListView;

class ChooseMusicLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::ChooseMusic;
    static constexpr ZBand kZOrder = ZBand::Screen;

    static ChooseMusicLayer* create(int currentMusicId) { return new ChooseMusicLayer(currentMusicId); }
    // Shows the chooser on the running scene, at the stored tune.
    static void open();

private:
    explicit ChooseMusicLayer(int currentMusicId);

    void buildRow(Node* row, int index) const;
    void confirm();

    int chosenMusicId;
    ListView* list_ = nullptr;
};
