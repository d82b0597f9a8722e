// Where the files go that the host has found on the device, or that the user has picked there.
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/input/CustomEvent.h"
#include "host/HostCallbacks.h"
#include "model/UserInfo.h"
#include "screens/publishing/OpenFileDialog.h"
#include "screens/publishing/UploadCollectStoryLayer.h"
#include "screens/publishing/UploadStoryAddLayer.h"
#include "screens/publishing/UploadStoryLayer.h"
#include "ui/Layers.h"

namespace {

// The lists are sorted once the files that the device reports last have come in.
constexpr float kListDelaySeconds = 0.2f;

OpenFileDialog* findChooser() {
    return findLayer<OpenFileDialog>();
}

Record::FileInfo describeFile(const std::string& path, int milliseconds) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path becomes the
    // name. The length is cut to whole seconds: 61900 milliseconds give 61.
    return {path.substr(path.rfind('/') + 1), path, milliseconds / 1000, Files::size(path)};
}

}  // namespace

void HostCallbacks::getChooseFilePath(const std::string& name, const std::string& path) {
    // The form is reached through UserInfo, not by a search of the open layers; with none there
    // the choice is dropped.
    if (auto* form = UserInfo::getInstance()->uploadStoryAddLayer.get())
        form->showChooseFileName(name, path, Files::size(path));
}

void HostCallbacks::getAudioFile(const std::string& path, int milliseconds) {
    // Files are reported one by one, so the chooser is looked up afresh for each; one that arrives
    // after it has closed is dropped before its size is read.
    if (!findChooser() || Files::extension(path) != ".mp3") return;
    Log::info("-----mp3------");
    findChooser()->addAudioFile(describeFile(path, milliseconds));
}

void HostCallbacks::getVideoFile(const std::string& path, int milliseconds) {
    if (!findChooser() || Files::extension(path) != ".mp4") return;
    Log::info("-------mp4--------");
    findChooser()->addVideoFile(describeFile(path, milliseconds));
}

void HostCallbacks::getFileFinish() {
    if (auto* chooser = findChooser()) chooser->scheduleOnce(&OpenFileDialog::getFileFinishUpdate, kListDelaySeconds);
}

void HostCallbacks::onImageSaved(const std::string& path) {
    auto* uploads = findLayer<UploadStoryLayer>();
    // The same callback serves two uses. Without the publishing screen the path goes out as an
    // event; with it the picture becomes the form's cover, shown as cover.png whatever the file is
    // called. If that screen has no form, nothing happens, and no event is sent either.
    if (!uploads) return CustomEvent::dispatch("ImagePickerEvent", path);
    if (auto* form = uploads->getSetForm()) form->showChooseFileName("cover.png", path);
}
