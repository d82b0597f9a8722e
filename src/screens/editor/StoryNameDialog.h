// Asks for a story's title, summary and tags before it is saved.
#pragma once

#include <functional>
#include <string>

#include "model/ScreenTag.h"
#include "ui/PanelLayer.h"

class MyButton;
class MyEditBox;

class StoryNameDialog : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::StoryName;
    static constexpr ZBand kZOrder = ZBand::Screen;

    // What the tag button's text must fit into.
    static constexpr float kClassifyWidth = 510;

    struct Setup {
        std::string name;
        std::string brief;
        std::string classifyText;
        // Without it the dialog has no row for tags.
        std::function<void()> onChooseClassify;
        // The title is not blank, and an empty summary has become the default one. After true the dialog is gone; after
        // false it says that saving failed and stays as it is, for another try.
        std::function<bool(const std::string& name, const std::string& brief)> onSave;
    };

    // showLayer(StoryNameDialog::create({...}))
    static StoryNameDialog* create(Setup setup) { return new StoryNameDialog(std::move(setup)); }

    void setClassifyText(const std::string& text);

private:
    explicit StoryNameDialog(Setup setup);

    void confirm();
    void save();

    Setup setup_;
    MyEditBox* nameBox = nullptr;
    MyEditBox* briefBox = nullptr;
    MyButton* classifyButton = nullptr;
};
