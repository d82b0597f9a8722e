#include "screens/profile/SignLayer.h"

#include <optional>

#include "engine/files/Files.h"
#include "model/AppConstants.h"
#include "model/Dates.h"
#include "model/Strings.h"
#include "model/TextLimits.h"
#include "protocol/NetworkUtil.h"
#include "screens/profile/ModifyPasswordLayer.h"
#include "storage/AccountEdits.h"
#include "storage/MySqlite.h"
#include "storage/Wallet.h"
#include "ui/Kit.h"
#include "ui/ListView.h"
#include "ui/MyEditBox.h"
#include "ui/ReadContentLayer.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScrollHint.h"

namespace {

using Status = SignLayer::SignStatus;
using FieldId = SignLayer::ContractFieldId;
using InputMode = EditBox::InputMode;

constexpr float kPanelDrop = 50;
constexpr float kTitleRise = 40;
constexpr Size kWellSize{1350, 700};
constexpr Vec2 kIrons[] = {{85, 735}, {1310, 735}};
constexpr Vec2 kSurePosition{700, 50};
// At its start the form shows its first four fields whole and ends in the gap above the fifth, whose top would
// otherwise show below them; the arrow says that there is more.
constexpr Size kTableSize{1200, 560};
constexpr Vec2 kTableCorner{100, 155};
constexpr Vec2 kBadgePosition{1250, 200};
constexpr int kBadgeTag = 2;
constexpr int kTickTag = 4;
constexpr int kSignedUploadLimit = 100000;

constexpr float kRowPitch = 140;
constexpr float kFormTop = 1190;
constexpr float kPageTop = 1055;
constexpr float kFormHeight = 1260;
constexpr float kPageHeight = 1120;
constexpr float kFootY = 70;
constexpr float kAgreementX = 600;
constexpr float kAgreeBoxX = 950;
// On the form the link and "I agree" stand on plates of their own between the link's place and the tick box, which is
// 68 wide: narrower than on the pages, so that a gap parts the two plates and the second from the box.
constexpr float kPageLinkWidth = 230;
constexpr float kFormLinkWidth = 190;
constexpr float kAgreeWidth = 130;
constexpr float kAgreeTextRight = kAgreeBoxX - 66;
constexpr float kPageFootY = 75;
constexpr float kCaptionX = 280;
constexpr float kBoxX = 630;
// A field's note takes the rest of the row, right of its box, in two lines at most.
constexpr float kNoteX = 965;
constexpr float kEditedCaptionX = 280;
constexpr float kEditedBoxX = 630;
constexpr float kPenX = 1000;
constexpr Vec2 kHintBesideBadge{-180, 0};

constexpr Size kValueBoxSize{650, 130};
constexpr Size kFieldSize{620, 100};
constexpr float kValueInset = 40;
constexpr int kFieldLength = TextLimit::kContractField;
constexpr float kPlaceholderSize = 55;

constexpr Color kCaptionColor = Palette::kBlue;
constexpr Color kValueColor{0, 135, 181};
constexpr Color kLinkColor{207, 169, 114};
constexpr TextStyle kFieldCaptionStyle = TextStyle{50, kCaptionColor}.right().fit(300);
constexpr TextStyle kValueStyle = TextStyle{46, kValueColor}.left().fit(580);
// At 36 px the caption blue stands at 3:1 on the cream form; smaller, no ground short of black holds it at 4.5:1.
constexpr TextStyle kNoteStyle = TextStyle{36, kCaptionColor}.left().wrap(230);
// The link's tan stands on a name plate, as the light words of the lists do.
constexpr TextStyle kLinkStyle = TextStyle{50, kLinkColor};
constexpr TextStyle kTitleStyle = ::kRibbonStyle.fit(330);

std::string masked(const std::string& text) {
    std::string stars;
    for (std::size_t at = 0; at < text.size(); at += Global::utf8CharacterSize(text[at])) stars += '*';
    return stars;
}

}  // namespace

struct SignLayer::Field {
    std::optional<ContractFieldId> id;  // None for the repeated password, which has no pen.
    TextId caption;
    TextId placeholder;
    InputMode mode;
    bool isMasked;
    std::optional<TextId> note;
    std::string Record::Account::*value;  // Null for the repeated password.
    MyEditBox* SignLayer::*box;
    bool isTrimmed;
    std::optional<TextId> missing;  // Otherwise the caption, and that it is missing.
    const char* pattern;            // Null where any text will do.
    std::optional<TextId> invalid;
};

namespace {
using User = Record::Account;
}  // namespace

// The birthday takes any text, since its points are two.
const SignLayer::Field SignLayer::kFields[] = {
    {FieldId::CardName,
     Text::contractName,
     Text::realNamePlaceholder,
     InputMode::SingleLine,
     false,
     {},
     &User::cardName,
     &SignLayer::cardNameBox,
     true,
     Text::realNameMissing,
     nullptr,
     {}},
    {FieldId::CardId,
     Text::contractIdNumber,
     Text::idNumberPlaceholder,
     InputMode::SingleLine,
     false,
     {},
     &User::cardId,
     &SignLayer::cardIdBox,
     true,
     Text::idNumberMissing,
     AppConstants::kIdentityCardPattern,
     Text::idNumberInvalid},
    {FieldId::CashPassword,
     Text::contractPassword,
     Text::passwordPlaceholder,
     InputMode::SingleLine,
     true,
     Text::passwordRule,
     &User::cashPassword,
     &SignLayer::cashPasswordBox,
     false,
     {},
     AppConstants::kCashPasswordPattern,
     Text::passwordInvalid},
    {{},
     Text::contractPasswordAgain,
     Text::passwordAgainPlaceholder,
     InputMode::SingleLine,
     true,
     Text::passwordAgainRule,
     nullptr,
     &SignLayer::confirmPasswordBox,
     false,
     {},
     nullptr,
     Text::passwordsDiffer},
    {FieldId::Birthday,
     Text::contractBirthday,
     Text::birthdayPlaceholder,
     InputMode::SingleLine,
     false,
     {},
     &User::birthday,
     &SignLayer::birthdayBox,
     true,
     {},
     AppConstants::kDatePattern,
     Text::birthdayInvalid},
    {FieldId::Phone,
     Text::contractPhone,
     Text::phonePlaceholder,
     InputMode::Phone,
     false,
     {},
     &User::phone,
     &SignLayer::phoneBox,
     true,
     {},
     AppConstants::kPhonePattern,
     Text::phoneInvalid},
    {FieldId::Email,
     Text::contractEmail,
     Text::emailPlaceholder,
     InputMode::SingleLine,
     false,
     {},
     &User::email,
     &SignLayer::emailBox,
     true,
     {},
     AppConstants::kEmailPattern,
     Text::emailInvalid},
    {FieldId::Address,
     Text::contractAddress,
     Text::addressPlaceholder,
     InputMode::SingleLine,
     false,
     {},
     &User::address,
     &SignLayer::addressBox,
     true,
     {},
     nullptr,
     {}},
};

namespace {

// The read-only pages show the details in the order of the record.
constexpr FieldId kPageOrder[] = {FieldId::CardName, FieldId::CardId, FieldId::CashPassword, FieldId::Birthday,
                                  FieldId::Phone,    FieldId::Email,  FieldId::Address};

}  // namespace

const SignLayer::Field& SignLayer::fieldOf(ContractFieldId id) {
    return *std::ranges::find(kFields, std::optional(id), &Field::id);
}

REGISTER_SCREEN(SignLayer, {.open = openLayer<SignLayer>});

// The frame comes at once, the rest with the state that the server tells.
SignLayer::SignLayer() : PanelLayer(Backdrop::BlurredHub) {
    Global::getWaitTip();
    scheduleOnce(
        "ask for the state", [](float) { NetworkUtil::getInstance()->getFriendInfoById(UserInfo::getInstance()->uid); },
        kFirstRequestSeconds);
    addBackGround();
}

void SignLayer::addBackGround() {
    bgSprite = panel_->add(makeSprite("universalbg.png"), kWinCenter - Vec2{0, kPanelDrop});
    const Vec2 top{bgSprite->getWidth() / 2, bgSprite->getHeight() + kTitleRise};
    Node* title = bgSprite->add(makeSprite("titlebox.png"), top);
    title->add(makeLabel(Text::contractTitle, kTitleStyle), title->getCenter() + Vec2{0, 8});
    bgSprite->add(makeNineSlice("hallsmallbg.png", kWellSize), bgSprite->getCenter());
    for (const Vec2 iron : kIrons) bgSprite->add(makeSprite("iron.png"), iron);
}

// Entering the signed state raises the upload limit, once.
void SignLayer::getSignStatusSuccess(const UserInfo::UserData& record) {
    UserInfo* user = UserInfo::getInstance();
    if (record.uid != user->uid) return getSignStatusFail();
    const int status = record.signStatus;
    if (status != user->signStatus) {
        const auto storeStatus = [status] { return MySqlite::user()->setSignStatus(status); };
        const bool isStored = status == toInt(Status::Signed)
                                  ? Wallet::apply({.maxUploadStoryNum = kSignedUploadLimit, .alsoStore = storeStatus})
                                  : storeStatus();
        if (isStored) user->signStatus = status;
    }
    getSignStatusFail();
}

void SignLayer::getSignStatusFail() {
    Global::removeWaitTip();
    if (!table) initSignStatus();
}

void SignLayer::initSignStatus() {
    addMenu();
    addEdiBoxList();
}

void SignLayer::addMenu() {
    Menu* menu = addMenuTo(bgSprite, 2);
    sureButton =
        addButton(menu, Text::applyForContract, "surebtn01.png", kSurePosition, [this] { sendSignCallback(); });
    sureButton->setDisabledColor(Palette::kGrey);
    addCloseButton(menu, Rect{{}, bgSprite->getContentSize()}, [this] { close(); });
}

// One tall cell, built once for each state shown, so that what is typed stays while the form scrolls.
void SignLayer::addEdiBoxList() {
    table = ListView::create(
        kTableSize, [this](int) { return cellHeight(); }, [] { return 1; },
        [this](Node* cell, int) { addSignNode(cell); });
    bgSprite->add(table, kTableCorner);
    // The state's badge stands at the table's lower right corner, so the arrow goes left of it.
    addScrollHint(table, kHintBesideBadge);
    bgSprite->add(makeSprite("signstatusbg.png"), kBadgePosition)->setTag(kBadgeTag);
    addSignStatus(UserInfo::getInstance()->signStatus);
}

float SignLayer::cellHeight() const {
    switch (static_cast<Status>(UserInfo::getInstance()->signStatus)) {
        case Status::NotSigned: return kFormHeight;
        case Status::Waiting:
        case Status::Signed:
        case Status::Refused: return kPageHeight;
        default: return 0;
    }
}

void SignLayer::addSignStatus(int status) {
    Node* badge = bgSprite->getChildByTag(kBadgeTag);
    badge->removeAllChildren();
    switch (static_cast<Status>(status)) {
        case Status::NotSigned:
            sureButton->setEnabled(false);
            badge->setVisible(false);
            return;
        case Status::Waiting:
        case Status::Signed:
        case Status::Refused:
            sureButton->setVisible(false);
            badge->setVisible(true);
            badge->add(makeSprite(fmt::format("signstatus0{}.png", status)), badge->getCenter());
            return;
        default: return;
    }
}

void SignLayer::addSignNode(Node* cell) {
    clearBoxes();
    switch (static_cast<Status>(UserInfo::getInstance()->signStatus)) {
        case Status::NotSigned: return notSign(cell);
        case Status::Waiting: return waitReviewSign(cell);
        case Status::Signed:
        case Status::Refused: return signSuccess(cell);
        default: return;
    }
}

void SignLayer::clearBoxes() {
    for (const Field& field : kFields) this->*field.box = nullptr;
}

void SignLayer::waitReviewSign(Node* cell) {
    Menu* menu = addMenuTo(cell);
    const UserInfo* user = UserInfo::getInstance();
    float y = kPageTop;
    for (const FieldId id : kPageOrder) {
        const Field& field = fieldOf(id);
        addLabel(cell, field.caption, {kCaptionX, y});
        addUserInfoLabel(cell, user->*field.value, {kBoxX, y}, field.isMasked);
        y -= kRowPitch;
    }
    addAgreementBtn(menu, {kAgreementX, kPageFootY}, kPageLinkWidth);
}

// The signed page and the refused one are the same; only the badge differs.
void SignLayer::signSuccess(Node* cell) {
    Menu* menu = addMenuTo(cell);
    const UserInfo* user = UserInfo::getInstance();
    float y = kPageTop;
    for (const FieldId id : kPageOrder) {
        const Field& field = fieldOf(id);
        addLabel(cell, field.caption, {kEditedCaptionX, y});
        NineSlice* box = addUserInfoLabel(cell, user->*field.value, {kEditedBoxX, y}, field.isMasked);
        addModifyBtn(menu, {kPenX, y}, box, field);
        y -= kRowPitch;
    }
    addAgreementBtn(menu, {kAgreementX, kPageFootY}, kPageLinkWidth);
}

void SignLayer::addLabel(Node* parent, std::string_view text, Vec2 position) {
    parent->add(makeLabel(text, kFieldCaptionStyle), position);
}

// The cash password shows as one star for each of its characters.
NineSlice* SignLayer::addUserInfoLabel(Node* parent, const std::string& text, Vec2 position, bool isMasked) {
    NineSlice* box = parent->add(makeNineSlice("bluesmallbg.png", kValueBoxSize), position);
    box->add(makeLabel(isMasked ? masked(text) : text, kValueStyle), {kValueInset, kValueBoxSize.height / 2});
    return box;
}

NineSlice* SignLayer::addAgreementBtn(Node* menu, Vec2 position, float width) {
    auto* link = MyButton::createWithNode(makeLabel(Text::agreementLink, kLinkStyle.fit(width)));
    addButton(menu, link, position, [] {
        auto* reading = ReadContentLayer::create(ReadContentLayer::ContentType::Text, Files::read("agreement.txt"));
        showLayer(reading);
    });
    Rect words = link->getBoundingBox();
    words.origin = words.origin + menu->getPosition();
    return addNamePlateUnder(menu->getParent(), words);
}

// The form.

void SignLayer::notSign(Node* cell) {
    float y = kFormTop;
    for (const Field& field : kFields) {
        addLabel(cell, field.caption, {kCaptionX, y});
        this->*field.box = addSingleEditBox(cell, field, {kBoxX, y});
        if (field.note) cell->add(makeLabel(*field.note, kNoteStyle), {kNoteX, y});
        y -= kRowPitch;
    }
    Menu* menu = addMenuTo(cell);
    addAgreementBtn(menu, {kAgreementX, kFootY}, kFormLinkWidth);
    addNamePlateUnder(
        cell, cell->add(makeLabel(Text::agree, kLinkStyle.right().fit(kAgreeWidth)), {kAgreeTextRight, kFootY}));
    addAgreeBtn(menu, {kAgreeBoxX, kFootY});
}

MyEditBox* SignLayer::addSingleEditBox(Node* parent, const Field& field, Vec2 position) {
    NineSlice* frame = parent->add(makeNineSlice("bluesmallbg.png", kValueBoxSize), position);
    return frame->add(makeEditBox(field), frame->getCenter());
}

MyEditBox* SignLayer::makeEditBox(const Field& field) {
    MyEditBox* box = MyEditBox::create({.size = kFieldSize,
                                        .maxLength = kFieldLength,
                                        .placeholder = field.placeholder,
                                        .frame = "",
                                        .color = kValueColor,
                                        .mode = field.mode,
                                        .isPassword = field.isMasked});
    box->setPlaceholderFontSize(kPlaceholderSize);
    return box;
}

void SignLayer::addAgreeBtn(Node* menu, Vec2 position) {
    auto* tick = MyButton::create("selectbox.png");
    addButton(menu, tick, position, [this, tick] {
        if (Node* mark = tick->getChildByTag(kTickTag)) {
            mark->removeFromParent();
            sureButton->setEnabled(false);
        } else {
            tick->add(makeSprite("select.png"), {tick->getWidth() / 2 - 3, tick->getHeight() / 2})->setTag(kTickTag);
            sureButton->setEnabled(true);
        }
    });
}

// A pen turns its detail into a box; the cash password's box takes no typing, and changes only through its dialog.
void SignLayer::addModifyBtn(Node* menu, Vec2 position, NineSlice* valueBox, const Field& field) {
    auto* pen = MyButton::create("penbtn.png");
    pen->setDisabledColor(Palette::kGrey);
    addButton(menu, pen, position, [this, pen, valueBox, &field] {
        sureButton->setVisible(true);
        const std::string& stored = UserInfo::getInstance()->*field.value;
        if (field.id == FieldId::CashPassword) {
            if (!cashPasswordBox) {
                valueBox->removeAllChildren();
                cashPasswordBox = valueBox->add(makeEditBox(field), valueBox->getCenter());
                cashPasswordBox->setText(stored);
                cashPasswordBox->setEnabled(false);
            }
            showLayer(ModifyPasswordLayer::create());
            return;
        }
        pen->setEnabled(false);
        valueBox->removeAllChildren();
        MyEditBox* box = valueBox->add(makeEditBox(field), valueBox->getCenter());
        box->setText(stored);
        this->*field.box = box;
    });
}

void SignLayer::modifyPassword(const std::string& password) {
    if (cashPasswordBox) cashPasswordBox->setText(password);
}

// Only the details with a box are checked; the others are sent as stored.
void SignLayer::sendSignCallback() {
    UserInfo* user = UserInfo::getInstance();
    if (user->isVisitor()) return Global::showInfo(Text::visitorCannotApply);
    if (user->isBlackUser == 1) return Global::showInfo(Text::blockedFromContract);

    Record::Account details = *user;
    std::string password = user->cashPassword;
    for (const Field& field : kFields) {
        MyEditBox* box = this->*field.box;
        if (!box) continue;
        std::string text = box->getText();
        if (field.isTrimmed) Global::simpleStr(text);
        if (!field.value) {
            if (text != password) return Global::showInfo(*field.invalid);
            continue;
        }
        if (text.empty())
            return Global::showInfo(field.missing ? std::string(*field.missing)
                                                  : field.caption + Text::fieldMissingTail);
        if (field.pattern && !Global::regexMatch(text, field.pattern)) return Global::showInfo(*field.invalid);
        details.*field.value = text;
        if (field.id == FieldId::CashPassword) password = text;
    }

    // The record goes out waiting for review, with the time of sending, so that the server sees it as an application.
    sendSignResult(AccountEdits::apply({.contract = AccountEdits::Contract{
                                            .cardId = details.cardId,
                                            .cardName = details.cardName,
                                            .birthday = details.birthday,
                                            .phone = details.phone,
                                            .email = details.email,
                                            .address = details.address,
                                            .cashPassword = details.cashPassword,
                                            .signStatus = toInt(Status::Waiting),
                                            .signTime = Global::getCompleteCurrentTime(),
                                        }}));
}

void SignLayer::sendSignResult(bool ok) {
    if (!ok) return Global::showInfo(Text::contractFailed);
    table->reloadData();
    addSignStatus(toInt(Status::Waiting));
    Global::showInfo(Text::contractSent);
}
