/*
 * Asks for a whole number of yuan and gives it to the caller's callback. confirm refuses anything
 * below 1 and leaves the dialog open for another try, while cancelling closes it without calling
 * back.
 */
#include "screens/publishing/PriceDialog.h"

#include "model/Strings.h"
#include "screens/publishing/UploadStoryLayer.h"
#include "ui/Kit.h"
#include "ui/MyEditBox.h"
#include "ui/ScreenRegistry.h"

namespace {

// Also the upper limit of the price: three digits reach 999 at most, so confirm only has to check
// the lower end.
constexpr int kMaxDigits = 3;

}  // namespace

// Over the uploads, as a paid file's form asks.
REGISTER_SCREEN(PriceDialog, {.open = [] {
                    // The uploads must be open first, because the dialog is added to that layer.
                    openUploads();
                    if (auto* uploads = findLayer<UploadStoryLayer>())
                        uploads->add(PriceDialog::create("", [](int) {}));
                }});

PriceDialog::PriceDialog(std::string_view hint, OnPrice onPrice)
    : PanelLayer(Backdrop::Shade), onPrice_(std::move(onPrice)) {
    panel_->add(makeSprite("tipbg.png", 1.35f), kWinCenter);
    panel_->add(makeLabel(Text::askPrice, kHeadingStyle.fit(660)), kWinCenter + Vec2{0, 165});
    panel_->add(makeSprite("rmb.png", 1.3f), kWinCenter + Vec2{-150, 50});
    priceBox_ = panel_->add(
        MyEditBox::create({.size = {260, 90}, .maxLength = kMaxDigits, .placeholder = "1 - 999", .fontSize = 54}),
        kWinCenter + Vec2{50, 50});
    // What the chosen stories cost one by one helps to choose the price, so it reads as the words above it.
    panel_->add(makeLabel(hint, kBodyStyle.sized(38).fit(760)), kWinCenter + Vec2{0, -45});

    Menu* menu = addMenuTo(panel_);
    addButton(menu, Text::cancelForm, "refusebtn01.png", kWinCenter + Vec2{-160, -155}, [this] { close(); });
    addButton(menu, Text::ok, "surebtn01.png", kWinCenter + Vec2{160, -155}, [this] { confirm(); });
}

void PriceDialog::confirm() {
    const std::string digits = Global::simplified(priceBox_->getText());
    // Empty text and anything but digits count as 0, so they get the same message as a typed 0.
    const int price = Global::regexMatch(digits, "[0-9]+") ? Global::parseInt(digits) : 0;
    if (price < 1) return Global::showInfo(Text::priceOutOfRange);
    // The dialog goes first, so that it no longer covers what the callback shows. onPrice_ is a
    // member, so the object must outlive close().
    close();
    onPrice_(price);
}
