// A text from the server over the login scene: a notice to close, or the news of an update, which leaves only the
// choice between installing it and quitting.
#pragma once

#include <string>

#include "engine/scene/Layer.h"

class Menu;

class NoticeLayer : public Layer {
public:
    enum class Mode { Notice, Update };

    // It grows into view once it is on the scene.
    static NoticeLayer* create(Mode mode, const std::string& text) { return new NoticeLayer(mode, text); }

private:
    NoticeLayer(Mode mode, const std::string& text);

    void onEnter() override;

    void addText(const std::string& text);
    void addButtons(Mode mode);
    void sureCallback();

    Node* panel_;
    Menu* menu_;
    bool hasEntered_ = false;
};
