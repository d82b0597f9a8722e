// The profile's nickname, the choice of the name shown, and a new head picture from the album or the camera.
#include "engine/files/Files.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/TextureCache.h"
#include "engine/nodes/Sprite.h"
#include "model/LocalFileLayout.h"
#include "model/SensitiveWordCheck.h"
#include "model/Strings.h"
#include "protocol/NetworkUtil.h"
#include "screens/profile/ImagePicker.h"
#include "screens/profile/NicknameDialog.h"
#include "screens/profile/PersonalInfoLayer.h"
#include "storage/AccountEdits.h"
#include "storage/MySqlite.h"
#include "ui/Kit.h"

namespace {

// The busy overlay is drawn before the name is asked about, and a new head waits until the picker has slid away.
constexpr float kAskDelay = 0.2f;
constexpr float kMarkDrop = 3;
constexpr Size kProfileHeadSize{135, 135};
constexpr Size kPickerHeadSize{315, 315};

}  // namespace

void PersonalInfoLayer::setSecondNameCallback() {
    showLayer(NicknameDialog::create([this](const std::string& typed) { sendSecondNameCallback(typed); }));
}

// The checks on the device come first; the server is asked only about a name that passes them.
void PersonalInfoLayer::sendSecondNameCallback(const std::string& typed) {
    const std::string name = Global::simplified(typed);
    if (name.empty()) return Global::showInfo(Text::nicknameMissing);
    if (name == UserInfo::getInstance()->secondName) {
        if (auto* dialog = NicknameDialog::findOpen()) dialog->close();
        return;
    }
    SensitiveWordCheck words;
    if (words.LoadWordsFromGBKFile() && words.isSensitiveWord(name)) return Global::showInfo(Text::nicknameNotAllowed);
    Global::getWaitTip();
    scheduleOnce(
        "ask about nickname",
        [](float) {
            if (auto* dialog = NicknameDialog::findOpen()) {
                NetworkUtil::getInstance()->getIsSecondNameOnly(dialog->getName());
            } else {
                Global::removeWaitTip();
            }
        },
        kAskDelay);
}

// An answer that finds the dialog gone, or going, does nothing more.
void PersonalInfoLayer::getIsSecondNameOnlySuccess(int taken) {
    Global::removeWaitTip();
    auto* dialog = NicknameDialog::findOpen();
    if (!dialog) return;
    if (taken != 0) return Global::showInfo(Text::nicknameTaken);
    const bool isFirst = UserInfo::getInstance()->secondName.empty();
    if (!AccountEdits::apply({.secondName = dialog->getName(), .showName = 1}))
        return Global::showInfo(Text::storySaveFailed);
    dialog->close();
    Global::showInfo(isFirst ? Text::nicknameSaved : Text::nicknameChanged);
    infoPage->removeAllChildren();
    addPersonalInfoOther();
}

void PersonalInfoLayer::getIsSecondNameOnlyFail() {
    Global::removeWaitTip();
    Global::showInfo(Text::networkError);
}

// Kept in UserInfo, and stored when the screen goes.
void PersonalInfoLayer::setShowNameCallback(int showName) {
    UserInfo* user = UserInfo::getInstance();
    if (user->showName == showName || showNameBoxes.size() != 2) return;
    user->showName = showName;
    showNameMark->setPosition(showNameBoxes[showName]->getPosition() - Vec2{0, kMarkDrop});
}

void PersonalInfoLayer::changeHeadCallback() {
    ImagePicker::getInstance()->callImagePickerWithPhotoAndCamera(
        [this](const std::string& path) { receivePicture(path); });
}

// The picture becomes the user's head on the device at once, and goes to the server; the heads on screen follow.
void PersonalInfoLayer::receivePicture(const std::string& path) {
    const std::string bytes = Files::read(path);
    if (Image::decode(bytes).isEmpty()) return Global::showInfo(Text::notAPicture);
    UserInfo::getInstance()->isHeadChanged = true;
    MySqlite::sendHeadDataToServer(UserInfo::getInstance()->uid, bytes);
    if (ImagePicker::getInstance()->getRoot()) scheduleOnce(&PersonalInfoLayer::changeHeadTexture, kAskDelay);
}

void PersonalInfoLayer::changeHeadTexture(float) {
    UserInfo* user = UserInfo::getInstance();
    if (!std::exchange(user->isHeadChanged, false)) return;
    const std::string path = LocalFileLayout::head(user->uid);
    TextureCache::remove(path);
    Texture* picture = TextureCache::load(path);
    if (!picture) return;
    if (Sprite* head = ImagePicker::getInstance()->getHead()) {
        head->setTexture(picture);
        Global::setHeadScale(head, kPickerHeadSize);
    }
    if (Hub* hub = findHub()) hub->setHeadPicture(picture);
    headSprite->setTexture(picture);
    Global::setHeadScale(headSprite, kProfileHeadSize);
}
