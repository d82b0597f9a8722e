#include "screens/startup/NoticeLayer.h"

#include "engine/widgets/ScrollView.h"
#include "host/Host.h"
#include "model/Config.h"
#include "screens/startup/UpgradeLayer.h"
#include "ui/Kit.h"

namespace {

constexpr Rect kTextBox{{45, 135}, {725, 380}};
constexpr TextStyle kTextStyle = TextStyle{46, {104, 191, 227}}.wrap(695).aligned(TextAlign::Left);
constexpr float kButtonY = 80;
constexpr float kButtonOffset = 150;
constexpr float kSeedScale = 0.1f;
constexpr float kGrowSeconds = 0.3f;

constexpr int kUpgradeZOrder = 4;
constexpr int kUpdatePort = 8056;

std::string packageAddress() {
    std::string host = Config::get(Config::Key::UpdateHost);
    if (host.find(':') == std::string::npos) host += fmt::format(":{}", kUpdatePort);
    return fmt::format("http://{}/softfile/Quillmarch.apk", host);
}

void newCallback() {
    const std::string path = Host::get().getApkFilePath();
    if (!path.empty()) runningScene()->addChild(UpgradeLayer::create(packageAddress(), path), kUpgradeZOrder);
}

}  // namespace

NoticeLayer::NoticeLayer(Mode mode, const std::string& text) {
    addShade(this);
    panel_ = add(makeSprite("musicbg.png", kSeedScale), kWinCenter);
    panel_->add(makeSprite("noticeboard.png"), panel_->getCenter());
    panel_->setCascadeOpacityEnabled(true);
    panel_->runAction(Act::scaleTo(kGrowSeconds, 1, Ease::BackOut));
    addText(text);
    addButtons(mode);
    swallowTouches();
}

void NoticeLayer::addText(const std::string& text) {
    auto* label = makeLabel(text, kTextStyle);
    auto* page = Node::create();
    page->setContentSize({kTextBox.size.width, label->getHeight()});
    page->add(label, page->getCenter());
    auto* view = panel_->add(ScrollView::create(kTextBox.size, page), kTextBox.origin);
    view->setDirection(ScrollView::Direction::Vertical);
    view->scrollToTop();
}

void NoticeLayer::addButtons(Mode mode) {
    menu_ = addMenuTo(panel_);
    const float middle = panel_->getCenter().x;
    if (mode == Mode::Notice) {
        addButton(menu_, Text::ok, "surebtn01.png", {middle, kButtonY}, [this] { sureCallback(); });
        return;
    }
    addButton(menu_, Text::updateNow, "surebtn01.png", {middle + kButtonOffset, kButtonY}, newCallback);
    addButton(menu_, Text::quit, "refusebtn01.png", {middle - kButtonOffset, kButtonY},
              [] { Director::getInstance()->end(); });
}

void NoticeLayer::sureCallback() {
    menu_->setEnabled(false);
    panel_->runAction(
        Act::sequence(Act::together(Act::scaleTo(kGrowSeconds, kSeedScale, Ease::BackIn), Act::fadeOut(kGrowSeconds)),
                      Act::call([this] { removeFromParent(); })));
}
