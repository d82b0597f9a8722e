#include "screens/profile/ModifyPasswordLayer.h"

#include "model/AppConstants.h"
#include "model/Strings.h"
#include "model/TextLimits.h"
#include "screens/profile/SignLayer.h"
#include "ui/Kit.h"
#include "ui/MyEditBox.h"
#include "ui/ScreenRegistry.h"

namespace {

constexpr float kPanelScale = 2;
constexpr float kTitleY = 780;
constexpr float kSureY = 200;
constexpr float kOldY = 650;
constexpr float kNewY = 500;
constexpr float kRepeatY = 350;
// Inside the panel, right of the box.
constexpr float kNoteShift = 360;
constexpr Size kFrameSize{650, 130};
constexpr Size kFieldSize{620, 100};
constexpr int kFieldLength = TextLimit::kPassword;
constexpr float kPlaceholderSize = 55;

constexpr Color kValueColor{0, 135, 181};
// The title's orange is too light for the cream, so it stands on the dark name plate, with room for its large letters
// inside the plate's stitches.
constexpr TextStyle kTitleStyle = TextStyle{50, {209, 119, 6}}.fit(600);
constexpr Vec2 kTitleRoom{16, 10};
constexpr TextStyle kNoteStyle = TextStyle{30, {192, 217, 225}}.left().wrap(200);
// The note's pale words stand on a dark board of their own.
constexpr Size kNoteMargin{24, 16};

}  // namespace

REGISTER_SCREEN(ModifyPasswordLayer, {.open = openLayer<ModifyPasswordLayer>});

// It is simply there, and goes at once.
ModifyPasswordLayer::ModifyPasswordLayer() : PanelLayer(Backdrop::BlurredHubOrShade) {
    skipEntrance();
    addBackground();
    addMenu();
    addEditBox();
}

void ModifyPasswordLayer::addBackground() {
    panelSprite = panel_->add(makeSprite("tipbg.png", kPanelScale), kWinCenter);
    const Rect title =
        panel_->add(makeLabel(Text::changePasswordTitle, kTitleStyle), {kWinCenter.x, kTitleY}, 1)->getBoundingBox();
    addNamePlateUnder(panel_, {title.origin - kTitleRoom, title.size + Size{kTitleRoom.x * 2, kTitleRoom.y * 2}}, 0);
}

void ModifyPasswordLayer::addMenu() {
    Menu* menu = addMenuTo(panel_, 1);
    addButton(menu, Text::ok, "surebtn01.png", {kWinCenter.x, kSureY}, [this] { sureCallback(); });
    addCloseButton(menu, panelSprite->getBoundingBox(), [this] { removeFromParent(); });
}

void ModifyPasswordLayer::addEditBox() {
    oldPasswordBox = addSingleEditBox(Text::passwordPlaceholder, {kWinCenter.x, kOldY});
    newPasswordBox = addSingleEditBox(Text::newPasswordPlaceholder, {kWinCenter.x, kNewY});
    repeatPasswordBox = addSingleEditBox(Text::newPasswordAgainPlaceholder, {kWinCenter.x, kRepeatY});
    auto* note = makeLabel(Text::passwordRule, kNoteStyle);
    const Size noteSize = note->getContentSize();
    auto* board = panel_->add(makeNineSlice("readwell.png", noteSize + kNoteMargin * 2),
                              {kWinCenter.x + kNoteShift + noteSize.width / 2, kNewY});
    board->add(note, {kNoteMargin.width, board->getHeight() / 2});
}

MyEditBox* ModifyPasswordLayer::addSingleEditBox(std::string_view placeholder, Vec2 position) {
    auto* frame = panel_->add(makeNineSlice("bluesmallbg.png", kFrameSize), position);
    auto* box = MyEditBox::create({.size = kFieldSize,
                                   .maxLength = kFieldLength,
                                   .placeholder = std::string(placeholder),
                                   .frame = "",
                                   .color = kValueColor,
                                   .isPassword = true});
    box->setPlaceholderFontColor(Palette::kHint);
    box->setPlaceholderFontSize(kPlaceholderSize);
    return frame->add(box, frame->getCenter());
}

// The current password is the stored one, also after an earlier change that has not been sent yet.
void ModifyPasswordLayer::sureCallback() {
    const std::string fresh = newPasswordBox->getText();
    if (oldPasswordBox->getText() != UserInfo::getInstance()->cashPassword)
        return Global::showInfo(Text::oldPasswordWrong);
    if (fresh.empty()) return Global::showInfo(Text::newPasswordMissing);
    if (!Global::regexMatch(fresh, AppConstants::kCashPasswordPattern))
        return Global::showInfo(Text::newPasswordInvalid);
    if (repeatPasswordBox->getText() != fresh) return Global::showInfo(Text::newPasswordsDiffer);
    if (auto* contract = findLayer<SignLayer>()) contract->modifyPassword(fresh);
    removeFromParent();
}
