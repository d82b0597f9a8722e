#include "screens/profile/RealNameRegisterLayer.h"

#include "model/AppConstants.h"
#include "model/Strings.h"
#include "model/TextLimits.h"
#include "protocol/NetworkUtil.h"
#include "storage/AccountEdits.h"
#include "storage/MySqlite.h"
#include "ui/Kit.h"
#include "ui/MyEditBox.h"
#include "ui/ScreenRegistry.h"

namespace {

// The state of the registration, as the user record keeps it.
enum class CheckStatus { None = 0, Waiting = 1, Accepted = 2, Refused = 3 };  // The user record's numbers.

constexpr float kTitleRise = 40;
// Wide enough for the 18 characters of a number.
constexpr Size kFieldSize{480, 60};
constexpr Vec2 kNamePosition{690, 293};
constexpr Vec2 kNumberPosition{690, 216};
constexpr int kNameLength = TextLimit::kRealName;
constexpr int kNumberLength = TextLimit::kIdNumber;
constexpr float kFootY = 80;
constexpr float kNoteShift = 150;
constexpr TextStyle kNoteStyle = TextStyle{46, Palette::kStateWaiting}.fit(560);
constexpr TextStyle kRefusedStyle = TextStyle{46, Palette::kStateWrong}.wrap(300).fit(300, 120);

bool isBlankLed(const std::string& text) {
    return text.empty() || text.front() == ' ';
}

}  // namespace

REGISTER_SCREEN(RealNameRegisterLayer, {.open = [] { showLayer(RealNameRegisterLayer::create()); }});

RealNameRegisterLayer::RealNameRegisterLayer() : PanelLayer(Backdrop::BlurredHub) {
    Global::getWaitTip();
    scheduleOnce(
        "ask for the state", [](float) { NetworkUtil::getInstance()->getFriendInfoById(UserInfo::getInstance()->uid); },
        kFirstRequestSeconds);
    addBackground();
}

void RealNameRegisterLayer::addBackground() {
    realNamePanel = panel_->add(makeSprite("realnamebg.png"), kWinCenter);
    const Vec2 top{realNamePanel->getWidth() / 2, realNamePanel->getHeight() + kTitleRise};
    Node* title = realNamePanel->add(makeSprite("titlebox.png"), top);
    title->add(makeLabel(Text::identityTitle, kCaptionStyle.sized(54).fit(330)), title->getCenter() + Vec2{0, 8});
}

// Only the state comes from the server; the name and number stay as the device has them.
void RealNameRegisterLayer::getCheckSuccess(const UserInfo::UserData& record) {
    UserInfo* user = UserInfo::getInstance();
    if (record.uid != user->uid) return getCheckFail();
    if (record.isCheck != user->isCheck)
        (void)AccountEdits::apply({.isCheck = record.isCheck, .sendsUserRecord = false});
    getCheckFail();
}

void RealNameRegisterLayer::getCheckFail() {
    Global::removeWaitTip();
    if (!realNameBox) addUi();
}

void RealNameRegisterLayer::addUi() {
    const UserInfo* user = UserInfo::getInstance();
    realNameBox =
        MyEditBox::create({.size = kFieldSize, .maxLength = kNameLength, .placeholder = Text::realNamePlaceholder});
    realNamePanel->add(realNameBox, kNamePosition);
    identityBox =
        MyEditBox::create({.size = kFieldSize, .maxLength = kNumberLength, .placeholder = Text::idNumberPlaceholder});
    realNamePanel->add(identityBox, kNumberPosition);
    realNamePanel->add(makeSprite("realnamecard.png"), {270, 255});

    Menu* menu = addMenuTo(realNamePanel);
    const float middle = realNamePanel->getWidth() / 2;
    const auto state = static_cast<CheckStatus>(user->isCheck);
    if (state == CheckStatus::None) {
        addButton(menu, Text::submit, "surebtn01.png", {middle, kFootY}, [this] { sendCallback(); });
    } else if (state == CheckStatus::Waiting || state == CheckStatus::Accepted) {
        const TextId note = state == CheckStatus::Waiting ? Text::identityInReview : Text::identityAccepted;
        const Color color = state == CheckStatus::Waiting ? Palette::kStateWaiting : Palette::kStateDone;
        realNamePanel->add(makeLabel(note, kNoteStyle.colored(color)), {middle, kFootY});
        realNameBox->setText(user->realname);
        identityBox->setText(user->identifyId);
        realNameBox->setEnabled(false);
        identityBox->setEnabled(false);
    } else if (state == CheckStatus::Refused) {
        realNamePanel->add(makeLabel(Text::identityRefused, kRefusedStyle), {middle + kNoteShift, kFootY});
        realNameBox->setText(user->realname);
        identityBox->setText(user->identifyId);
        addButton(menu, Text::resubmit, "surebtn01.png", {middle - kNoteShift, kFootY}, [this] { sendCallback(); });
    }
    addCloseButton(menu, Rect{{}, realNamePanel->getContentSize()}, [this] { close(); });
}

// The registration waits for review once it is stored; a device that can't store it says so, and keeps the dialog.
void RealNameRegisterLayer::sendCallback() {
    const std::string name = realNameBox->getText();
    if (isBlankLed(name)) return Global::showInfo(Text::realNameMissing);
    const std::string number = identityBox->getText();
    if (isBlankLed(number)) return Global::showInfo(Text::idNumberMissing);
    if (!Global::regexMatch(number, AppConstants::kIdentityCardPattern)) return Global::showInfo(Text::idNumberInvalid);

    if (!AccountEdits::apply(
            {.realname = name, .identifyId = number, .isCheck = static_cast<int>(CheckStatus::Waiting)}))
        return Global::showInfo(Text::storySaveFailed);
    close();
    Global::showInfo(Text::identitySent);
}
