/*
 * Builds a form with a title, a summary and, if the caller gave a tag callback, a row for tags.
 * Submit runs `confirm()`, which turns away a blank title and shrinks the panel; when the
 * shrinking ends, `save()` hands the texts to the caller's `onSave`. True removes the dialog,
 * while false brings the same panel back with its fields still filled.
 */
#include "screens/editor/StoryNameDialog.h"

#include "model/Strings.h"
#include "model/TextLimits.h"
#include "storage/MySqlite.h"
#include "ui/Kit.h"
#include "ui/MyEditBox.h"
#include "ui/ScreenRegistry.h"

namespace {

constexpr Size kFieldSize{550, 70};
constexpr int kMaxNameLength = 8;
constexpr int kMaxBriefLength = TextLimit::kBrief;
constexpr float kShrunkScale = 0.02f;

// Adds a row's symbol and caption, and tells where its field goes.
Vec2 addRow(Node* panel, std::string_view symbol, TextId caption, float y) {
    panel->add(makeSprite(symbol), kWinCenter + Vec2{-385, y});
    panel->add(makeLabel(caption, kBodyStyle.fit(150)), kWinCenter + Vec2{-270, y});
    return kWinCenter + Vec2{120, y};
}

}  // namespace

// This opener passes an `onSave` that accepts everything, so Submit with a title just ends the
// dialog. Without a tag callback there are two rows.
REGISTER_SCREEN(StoryNameDialog, {.open = [] {
                    showLayer(StoryNameDialog::create({.onSave = [](const auto&, const auto&) { return true; }}));
                }});

StoryNameDialog::StoryNameDialog(Setup setup) : PanelLayer(Backdrop::Shade), setup_(std::move(setup)) {
    panel_->add(makeSprite("setnamebg.png", 1.2f), kWinCenter);
    // The choice also sets the spacing: three rows at 150, 60 and -30 from the middle, or two at
    // 125 and 15.
    const bool hasTags = setup_.onChooseClassify != nullptr;

    nameBox =
        MyEditBox::create({.size = kFieldSize, .maxLength = kMaxNameLength, .placeholder = Text::titlePlaceholder});
    nameBox->setText(setup_.name);
    panel_->add(nameBox, addRow(panel_, "storytitlesign.png", Text::titleCaption, hasTags ? 150 : 125));
    briefBox =
        MyEditBox::create({.size = kFieldSize, .maxLength = kMaxBriefLength, .placeholder = Text::briefPlaceholder});
    briefBox->setText(setup_.brief);
    panel_->add(briefBox, addRow(panel_, "storybriefsign.png", Text::briefCaption, hasTags ? 60 : 15));

    Menu* menu = addMenuTo(panel_);
    if (hasTags) {
        classifyButton =
            MyButton::createField("realnamebox.png", setup_.classifyText, kFieldSize, 46, Palette::kDisabled);
        addButton(menu, classifyButton, addRow(panel_, "storytagsign.png", Text::tagsCaption, -30),
                  setup_.onChooseClassify);
    }
    addButton(menu, Text::submit, "surebtn01.png", kWinCenter + Vec2{140, -140}, [this] { confirm(); });
    addButton(menu, Text::cancelForm, "refusebtn01.png", kWinCenter + Vec2{-140, -140}, [this] { close(); });
}

void StoryNameDialog::setClassifyText(const std::string& text) {
    // Without the tag row there is no button, and the text is dropped.
    if (classifyButton) classifyButton->setContent(text);
}

void StoryNameDialog::confirm() {
    // The simplified title serves only this test; `save()` passes on the title as typed, but the
    // summary simplified.
    if (Global::simplified(nameBox->getText()).empty()) return Global::showInfo(Text::titleMissing);
    // The complaint about an earlier try would outlast this one.
    Global::hideInfo();
    // Unlike closing, this can be undone: the dialog comes back when saving fails.
    Node* shield = add(Node::create());
    // It lies over the buttons while the panel shrinks, so a second tap on Submit cannot start
    // another save.
    shield->swallowTouches();
    panel_->stopAllActions();
    panel_->runAction(
        Act::sequence(Act::scaleTo(Global::kSlideSeconds, kShrunkScale, Ease::BackIn), Act::call([this, shield] {
                          // Has to go before `save()`: after a failure the dialog stays, and its
                          // buttons must take touches again.
                          shield->removeFromParent();
                          save();
                      })));
}

void StoryNameDialog::save() {
    const auto brief = Global::simplified(briefBox->getText());
    if (setup_.onSave(nameBox->getText(), brief.empty() ? Text::defaultBrief.str() : brief)) return removeFromParent();
    Global::moveIn(panel_, MoveType::Grow);
    // An unreadable user database gets its own message, because another try would not help there
    // as it might after an ordinary failure.
    Global::showInfo(MySqlite::getInstance()->isUserDatabaseReadable() ? Text::storySaveFailed
                                                                       : Text::storiesUnreadableShort);
}
