// Chooses the tune that plays softly while a story is made, told or read.
#pragma once

#include "ui/PanelLayer.h"

class ListView;

class ChooseMusicLayer : public PanelLayer {
public:
    static ChooseMusicLayer* create(int currentMusicId) { return new ChooseMusicLayer(currentMusicId); }
    // Shows the chooser on the running scene, at the stored tune.
    static void open();

    // For a recorder's onEnter: plays the stored tune softly, or silences the music when none is chosen.
    static void playChosenTune();
    // For its onExit: the usual volume and, on the hub, the hub's tune.
    static void restoreMusic();

private:
    explicit ChooseMusicLayer(int currentMusicId);

    void buildRow(Node* row, int index) const;
    void confirm();

    int chosenMusicId;
    ListView* list_ = nullptr;
};
