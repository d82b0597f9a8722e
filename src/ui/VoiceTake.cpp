/*
 * Has the host record a page and judges the result by its file: start empties the page's path, so
 * what stop finds there is the new take.
 */
#include "ui/VoiceTake.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "host/Host.h"
#include "model/AppConstants.h"
#include "model/LocalFileLayout.h"
#include "model/Text.h"
#include "ui/Toast.h"

std::string VoiceTake::pathOf(int page) {
    return LocalFileLayout::narration(AppConstants::kDefaultRecord, page);
}

bool VoiceTake::start(int page) {
    Log::info("startRecordVoice");
    Files::remove(pathOf(page));
    return Host::get().startRecordVoice(Files::writablePath() + LocalFileLayout::kRecordFolder,
                                        fmt::format("{}_{}", AppConstants::kDefaultRecord, page));
}

bool VoiceTake::stop(int page) {
    Log::info("stopRecordVoice");
    // A host that has told why the take is lost, as on a full disk, is not contradicted.
    const bool isTold = !Host::get().stopRecordVoice();
    // When the host reports failure, the take counts as lost even if a file is there, and no
    // second message follows.
    const bool isWritten = !isTold && Files::exists(pathOf(page));
    if (!isWritten && !isTold) Global::showInfo(Text::recordingFailed);
    return isWritten;
}
