/*
 * Opens sheets for login, payment, sharing and advertising, and reports the user's choice through
 * HostListener. Each show function creates a sheet that puts itself into the overlay, marks it as
 * simulated and returns at once; the outcome arrives later, from a button or the back key. Login
 * has a class of its own because it holds the scene and reads a typed name, while the others fill
 * a plain Sheet. The payment functions share the price table, with amounts passed in fen.
 */
#include "host/desktop/SimulatedServices.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Menu.h"
#include "host/HostListener.h"
#include "host/desktop/Sheet.h"

namespace SimulatedServices {
namespace {

constexpr const char* kTestAccounts[] = {"Mia", "Leo", "Nora"};
constexpr int kLongestName = 10;
constexpr Size kNameBox{640, 92};

// What a real payment service knows of the shop. The kinds are the values of `PayKind`.
constexpr int kDiamondsKind = 3;
constexpr int kWheatKind = 9;
constexpr int kFenPerYuan = 100;
// Pairs of diamonds and their price in yuan. The smallest offer is taken from the first entry, so
// the cheapest must stay in front.
constexpr std::pair<int, int> kDiamondsForYuan[] = {{6, 6}, {20, 18}, {40, 30}, {100, 68}, {200, 98}};
constexpr const char* kGoods[] = {
    "A reward for the author", "Support for a project",  "The weekly gift pack", "Diamonds", "A story",
    "A talk with a teacher",   "An extra from the shop", "A story set",          "A book",   "Wheat",
    "A picture book",
};

// In the order of `WxShareScene`.
constexpr const char* kShareTitles[] = {"Share with a friend", "Share to Moments", "Add to Favourites"};

template <std::size_t kCount>
const char* entryOf(const char* const (&table)[kCount], int index) {
    // An index outside the table gives an empty text instead of a read past its end.
    return index >= 0 && index < int{kCount} ? table[index] : "";
}

// A listed price gives its bundle: 1800 fen are 18 yuan and buy 20 diamonds. Other diamond
// amounts, and wheat, count one for each whole yuan, so 950 fen of wheat give 9. Any other kind is
// a single item.
int countBought(int payKind, int fen) {
    if (payKind == kDiamondsKind)
        for (const auto& [diamonds, yuan] : kDiamondsForYuan)
            if (yuan * kFenPerYuan == fen) return diamonds;
    return payKind == kDiamondsKind || payKind == kWheatKind ? fen / kFenPerYuan : 1;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    // For "  Mia " the first letter is at 2 and the last at 4, so 4 + 1 - 2 = 3 characters are
    // kept. Spaces within the name stay, and a text of spaces alone becomes empty.
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

// On a phone the app waits in the background during a login, and its time-out with it.
class LoginSheet : public Sheet {
public:
    LoginSheet() : Sheet("Sign in with WeChat", {1100, 740}) {
        // Pairs with onExit, which lets the scene go on whichever way the sheet was closed.
        Director::getInstance()->setSceneHeld(true);
        onCancel = [] { HostListener::get().wxFailBack(); };
        markAsSimulated("These are test accounts. Nothing is sent to WeChat.");
        addText("Who is playing?", 130);
        std::vector<Choice> accounts;
        for (const char* name : kTestAccounts) accounts.push_back({name, kOther, [name] { signIn(name); }});
        addChoices(accounts, 25);
        addNameBox();

        auto* menu = addMenu(getPanel());
        // These two are added directly, because addChoices would close the sheet on every press,
        // and "Sign in" must leave it open while the name is empty. The places and widths equal
        // those of a row of two wide buttons.
        addButton(menu, {"Cancel", kCancel, [this] { answer(onCancel); }}, {-205, getFootY()}, 380);
        addButton(menu, {"Sign in", kConfirm, [this] { takeTypedName(); }}, {205, getFootY()}, 380);
    }

private:
    static void signIn(const std::string& name) { HostListener::get().wxCallBack(accountIdOf(name), name, ""); }

    void onExit() override { Director::getInstance()->setSceneHeld(false); }

    void addNameBox() {
        auto* field = DrawNode::create();
        field->drawRoundedRect({{}, kNameBox}, 24, kWhite);
        field->drawRoundedBorder({{}, kNameBox}, 24, 4, kHoney);
        name_ = getPanel()->add(EditBox::create(kNameBox, field, kFont), {0, -115});
        name_->setFontColor(kBrown);
        name_->setPlaceHolder("Or type a name");
        name_->setMaxLength(kLongestName);
        name_->onReturn = [this] { takeTypedName(); };
    }

    void takeTypedName() {
        const auto name = trimmed(name_->getText());
        // An empty name puts the focus back into the box and keeps the sheet open. Otherwise the
        // name is a local copy, so it outlives the removal of the edit box while answer() runs the
        // callback.
        name.empty() ? name_->focus() : answer([&] { signIn(name); });
    }

    EditBox* name_ = nullptr;
};

}  // namespace

// An id becomes a part of file names and requests, so it holds only letters, digits and "_".
std::string accountIdOf(const std::string& name) {
    std::string id = "test_";
    for (const unsigned char letter : name)
        id += std::isalnum(letter) ? std::string(1, char(std::tolower(letter))) : fmt::format("{:02X}", letter);
    return id;
}

void showLogin() {
    // The pointer need not be kept, since the constructor has already added the sheet to the
    // overlay.
    new LoginSheet;
}

void showPayment(const std::string& channel, int payKind, int fen) {
    const int count = countBought(payKind, fen);
    const bool isCounted = payKind == kDiamondsKind || payKind == kWheatKind;
    auto* sheet = Sheet::create(channel, {1100, 640});
    sheet->markAsSimulated("This is only a test. No real money is spent.");
    sheet->addText(isCounted ? fmt::format("{} x {}", entryOf(kGoods, payKind), count) : entryOf(kGoods, payKind), 60);
    sheet->addText(fmt::format("{:.2f} yuan", double(fen) / kFenPerYuan), -50, 96);
    // Must be set before the row below is built, because the "Let it fail" button takes a copy of
    // it. Button and back key thus report the same failure.
    sheet->onCancel = [] { HostListener::get().payFailCallBack(); };
    sheet->addFootChoices({{"Let it fail", Sheet::kCancel, sheet->onCancel},
                           {"Let it succeed", Sheet::kConfirm, [=] { HostListener::get().modDiamod(count, fen); }}});
}

void showSmallestDiamondOffer(const std::string& channel) {
    showPayment(channel, kDiamondsKind, kDiamondsForYuan[0].second * kFenPerYuan);
}

void showShare(int scene, const std::string& title, const std::string& text) {
    auto* sheet = Sheet::create(entryOf(kShareTitles, scene), {1100, 680});
    sheet->markAsSimulated("This is only a test. Nothing is sent to WeChat.");
    const auto addBlock = [&](const std::string& words, float y, float fontSize, float height) {
        auto* label = sheet->addText(words, y, fontSize);
        // A fixed box of 900 by `height` keeps each text in its own part of the panel: the title
        // spans y from 40 to 120, the text from -145 to 25.
        label->setDimensions({900, height});
        label->setAlignment(TextAlign::Center, VerticalAlign::Center);
    };
    addBlock(title, 80, 56, 80);
    addBlock(text, -60, 38, 170);
    sheet->addFootChoices(
        {{"Cancel", Sheet::kCancel}, {"Share", Sheet::kConfirm, [] { HostListener::get().shareReward(); }}});
}

void showAd() {
    auto* sheet = Sheet::create("Advertisement", {1100, 500});
    sheet->markAsSimulated("This computer shows no real ads.");
    sheet->addText("On a phone, an ad would appear here.", -5);
    sheet->addFootChoices({{"Close", Sheet::kConfirm}});
}

}  // namespace SimulatedServices
