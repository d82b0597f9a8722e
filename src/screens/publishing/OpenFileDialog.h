// Lists the sounds and videos that the host finds on the device, and hands the one that is tapped to the form.
#pragma once

#include <vector>

#include "model/ScreenTag.h"
#include "model/Text.h"
#include "model/records/Device.h"
#include "ui/PanelLayer.h"

class Label;
class ListView;

class OpenFileDialog : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::OpenFileDialog;
    static constexpr ZBand kZOrder = ZBand::Screen;

    static OpenFileDialog* create() { return new OpenFileDialog; }

    // What the scan finds is shown once it has ended.
    void addAudioFile(Record::FileInfo file) { sounds_.found.push_back(std::move(file)); }
    void addVideoFile(Record::FileInfo file) { videos_.found.push_back(std::move(file)); }
    void getFileFinishUpdate(float dt);

private:
    struct Column {
        std::vector<Record::FileInfo> found;
        std::vector<Record::FileInfo> shown;
        ListView* list = nullptr;
        Label* note = nullptr;
    };

    OpenFileDialog();

    void addColumn(Column& column, TextId heading, float left);

    Column sounds_;
    Column videos_;
};
