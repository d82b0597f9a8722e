/*
 * Shows two columns, sounds and videos, filled by a scan that the host starts when the dialog
 * opens. Files gather in each column's found list while the scan runs, and getFileFinishUpdate
 * copies them to shown, which is what the rows read. A tapped row passes its file to the upload
 * form.
 */
#include "screens/publishing/OpenFileDialog.h"

#include <algorithm>

#include "host/Host.h"
#include "model/UserInfo.h"
#include "screens/publishing/PublishingParts.h"
#include "screens/publishing/UploadStoryAddLayer.h"
#include "ui/Kit.h"
#include "ui/ListView.h"
#include "ui/ScreenRegistry.h"

namespace {

constexpr Rect kFrame{{210, 50}, {1500, 940}};
constexpr Size kColumnSize{680, 590};
constexpr float kColumnBottom = 235;
constexpr float kHeadingY = 868;

}  // namespace

REGISTER_SCREEN(OpenFileDialog, {.open = openLayer<OpenFileDialog>});

OpenFileDialog::OpenFileDialog() : PanelLayer(Backdrop::Shade) {
    coverScreensBelow();
    addTitledFrame(panel_, kFrame, Text::chooseFileTitle, [this] { close(); });
    addColumn(sounds_, Text::soundFiles, 265);
    addColumn(videos_, Text::videoFiles, 975);
    addSymbolButton(panel_, Text::browseFiles, "surebtn01.png", "publishfile.png", {kWinCenter.x, 152},
                    [] { Host::get().chooseFile(); });
    // Started once both columns are built, because getFileFinishUpdate uses their list and note.
    Host::get().scanMediaFiles();
}

// The column must be sounds_ or videos_ itself: its address tells the kind, and the list's
// callbacks keep a reference to it.
void OpenFileDialog::addColumn(Column& column, TextId heading, float left) {
    const bool isVideo = &column == &videos_;
    panel_->add(makeSprite(isVideo ? "publishvideo.png" : "publishsound.png"), {left + 60, kHeadingY});
    panel_->add(makeLabel(heading, kBodyStyle.left()), {left + 115, kHeadingY});

    const Rect inside = addListWell(panel_, {{left, kColumnBottom}, kColumnSize});
    const auto buildRow = [&column, isVideo](Node* row, int index) { buildFileRow(row, column.shown[index], isVideo); };
    const auto rowHeight = [&column, width = inside.size.width](int index) {
        return fileRowHeight(column.shown[index], width);
    };
    // Counts shown rather than found, so that files arriving during the scan don't change the rows
    // before the list is reloaded.
    const auto countRows = [&column] { return static_cast<int>(column.shown.size()); };
    column.list = panel_->add(ListView::create(inside.size, rowHeight, countRows, buildRow), inside.origin);
    column.list->setShowsWholeRowsAtRest(true);
    column.list->onRowTapped = [&column](int index) {
        Global::playButtonEffect();
        const Record::FileInfo& file = column.shown[index];
        // Without a form to receive the file, a tap only makes its sound.
        if (auto* form = UserInfo::getInstance()->uploadStoryAddLayer.get())
            form->showChooseFileName(file.name, file.path, file.size);
    };
    column.note = panel_->add(makeLabel(Text::scanningFiles, TextStyle{42, Palette::kSoftBrown}),
                              inside.origin + column.list->getCenter());
}

void OpenFileDialog::getFileFinishUpdate(float) {
    for (Column* column : {&sounds_, &videos_}) {
        // found is kept, so another call rebuilds the rows from everything gathered so far,
        // without doubling them.
        column->shown = column->found;
        std::ranges::stable_sort(column->shown, {}, &Record::FileInfo::name);
        column->list->reloadData();
        // The note said that the scan was running. From now on it appears only over an empty
        // column.
        column->note->setString(Text::nothingFound.str());
        column->note->setVisible(column->shown.empty());
    }
}
