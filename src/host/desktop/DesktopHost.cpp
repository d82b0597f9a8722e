/*
 * Answers the app's requests to its platform by handing each one to a helper. Logins, payments,
 * sharing and ads open sheets of `SimulatedServices`, recordings go through `recorder_`, and
 * searches through `scan_`. A chosen picture passes through `savePicture` before `HostListener`
 * hears of it, while a chosen sound or video is reported by its own path. Trouble with a picture
 * or a recording is shown to the user in a `Sheet`.
 */
#include "host/desktop/DesktopHost.h"

#include <fmt/format.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/files/Files.h"
#include "host/HostListener.h"
#include "host/desktop/FileSheet.h"
#include "host/desktop/SimulatedServices.h"

namespace {

// The browser's opener runs apart from the app and tells it nothing, so a desktop without one is found beforehand.
bool hasPageOpener() {
#ifdef __linux__
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "";
    while (!folders.empty()) {
        // Without another colon `find` gives its largest value, and `min` turns that into the rest
        // of the text. For "/a:/b" `end` is 2 both times: three characters are removed first, then
        // the last two, and the loop ends.
        const std::size_t end = std::min(folders.find(':'), folders.size());
        const auto opener = std::filesystem::path(folders.substr(0, end)) / "xdg-open";
        // An empty entry would make the path a bare "xdg-open", which is looked up in the current
        // folder, so it is skipped.
        if (end > 0 && ::access(opener.c_str(), X_OK) == 0) return true;
        folders.remove_prefix(std::min(end + 1, folders.size()));
    }
    return false;
#else
    // Other systems are not searched, so there the result of `Host::openWebPage` alone decides.
    return true;
#endif
}

constexpr float kLongestPictureSide = 640;

// Why a file could not be written, when the system has said: a full disk and a folder that may not be written to need
// different help.
std::string reasonOf(Recorder::Result failure) {
    switch (failure) {
        case Recorder::Result::DiskFull: return " Perhaps the disk is full.";
        case Recorder::Result::ReadOnly: return " The app may not write to its folder.";
        default: return "";
    }
}

// Gets the result of every start and stop, so success has to stay silent.
void tell(Recorder::Result result) {
    if (result == Recorder::Result::Done) return;
    if (result == Recorder::Result::NoMicrophone)
        return Sheet::showMessage("No microphone",
                                  "Your voice is not being recorded. Plug in a microphone and record again.");
    Sheet::showMessage("Recording not saved", "The recording could not be saved." + reasonOf(result));
}

// The app gets a small copy, which also leaves behind where and when a photo was taken.
void savePicture(const std::string& path) {
    // Each copy has its own name, because the app keeps pictures by name.
    static int count = 0;
    const std::string copy = fmt::format("{}picture{}.png", hostCacheFolder(), ++count);
    auto picture = Image::decode(Files::read(path));
    if (picture.isEmpty()) return Sheet::showMessage("Not a picture", "This file cannot be opened. Try another one.");

    // The longer side decides: a 4000 x 3000 picture gets the scale 0.16 and becomes 640 x 480.
    const float scale = kLongestPictureSide / std::max(picture.getWidth(), picture.getHeight());
    const Size size = picture.getSize() * scale;
    // Small pictures keep their size. Adding 0.5 rounds to the nearest pixel, and `max` keeps a
    // very narrow picture from losing a side: 8000 x 5 has the scale 0.08, so its height is 0.4,
    // which would round to 0.
    if (scale < 1) picture = picture.resized(std::max(1, int(size.width + 0.5f)), std::max(1, int(size.height + 0.5f)));
    // The copy goes into this folder, so the folder has to be there first. If it cannot be made,
    // the save is not tried.
    if (!Files::createFolder(hostCacheFolder()) || !picture.savePng(copy))
        return Sheet::showMessage("Picture not saved",
                                  "The picture could not be saved." + reasonOf(Recorder::failureOf(errno)));
    HostListener::get().onImageSaved(copy);
}

void choosePicture(const UserFolders& folders) {
    FileSheet::create({"Choose a picture", folders.home, folders.pictures, {".png", ".jpg", ".jpeg"}, savePicture});
}

}  // namespace

DesktopHost::DesktopHost(const Options& options)
    : folders_(options.userFolder.empty() ? UserFolders::ofThisUser() : UserFolders::allIn(options.userFolder)),
      isWifi_(options.isWifi),
      recorder_(options.microphoneFile) {}

void DesktopHost::wxLogin() {
    SimulatedServices::showLogin();
}

void DesktopHost::wxPayFun(int payKind, int fen, const std::string&) {
    SimulatedServices::showPayment("WeChat Pay", payKind, fen);
}

void DesktopHost::aliPayFun(int payKind, int fen, const std::string&) {
    SimulatedServices::showPayment("Alipay", payKind, fen);
}

void DesktopHost::wxPayFun() {
    SimulatedServices::showSmallestDiamondOffer("WeChat Pay");
}

// The name and the kind of the media are ignored; the sheet gets just the scene and the texts.
void DesktopHost::shareMedia(const std::string&, SharedMedia, int scene, const std::string& title,
                             const std::string& text) {
    SimulatedServices::showShare(scene, title, text);
}

void DesktopHost::loadInteractionAd() {
    SimulatedServices::showAd();
}

std::string DesktopHost::getApkFilePath() {
    return hostCacheFolder() + "update.apk";
}

void DesktopHost::installPackage(const std::string&) {
    Sheet::showMessage("Update downloaded", "The update is made for phones, so this computer does not install it.");
}

// Without an opener the base class is not even asked, and the caller learns from `false` that no
// page will show.
bool DesktopHost::openWebPage(const std::string& url) {
    return hasPageOpener() && Host::openWebPage(url);
}

void DesktopHost::messageBox(const std::string& text, const std::string& title) {
    Sheet::showMessage(title, text);
}

bool DesktopHost::startRecordVoice(const std::string& folder, const std::string& name) {
    // `Recorder::start` may be called only while nothing is being recorded. A recording that still
    // runs is therefore finished and saved here, and if that fails, the user is told before the
    // new one starts.
    stopRecordVoice();
    const auto result = recorder_.start(folder + name + ".mp3");
    tell(result);
    return result == Recorder::Result::Done;
}

// Also gives true when nothing was being recorded, because `Recorder::stop` then answers `Done`.
bool DesktopHost::stopRecordVoice() {
    const auto result = recorder_.stop();
    tell(result);
    return result == Recorder::Result::Done;
}

void DesktopHost::openPhoto() {
    choosePicture(folders_);
}

void DesktopHost::openCamera() {
    auto* sheet = Sheet::create("Camera", {1100, 500});
    sheet->markAsSimulated("The app uses no camera on this computer.");
    sheet->addText("You can choose a picture instead.", -5);
    // The button holds its own copy of the folders, so it does not reach back into this host when
    // it is pressed.
    sheet->addFootChoices({{"Cancel", Sheet::kCancel},
                           {"Choose one", Sheet::kConfirm, [folders = folders_] { choosePicture(folders); }}});
}

void DesktopHost::scanMediaFiles() {
    // The assignment destroys the previous scan, which ends it. The new one is constructed before
    // that, so both can exist for a moment.
    scan_ = std::make_unique<MediaScan>(folders_.media);
}

void DesktopHost::chooseFile() {
    // The app gets the file's name and full path, and the file stays where it is. No copy is made,
    // unlike for pictures.
    const auto report = [](const std::string& path) {
        HostListener::get().getChooseFilePath(std::filesystem::path(path).filename(), path);
    };
    FileSheet::create({"Choose a sound or a video", folders_.home, folders_.home, {".mp3", ".mp4"}, report});
}
