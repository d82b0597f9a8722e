#include "screens/profile/ImagePicker.h"

#include <memory>

#include "engine/nodes/ClippingNode.h"
#include "host/Host.h"
#include "storage/MySqlite.h"
#include "ui/Kit.h"

namespace {

constexpr int kZOrder = 11;
constexpr float kShowDelay = 0.1f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kSmallScale = 0.1f;
constexpr Size kHeadSize{315, 315};
constexpr float kHeadThreshold = 0.1f;

std::unique_ptr<ImagePicker>& instance() {
    static std::unique_ptr<ImagePicker> picker;
    return picker;
}

}  // namespace

ImagePicker* ImagePicker::getInstance() {
    if (!instance()) instance().reset(new ImagePicker);
    return instance().get();
}

void ImagePicker::destoryInstance() {
    instance().reset();
}

ImagePicker::ImagePicker() : pictureSaved_("ImagePickerEvent", [this](const std::string& path) { receive(path); }) {}

void ImagePicker::receive(const std::string& path) {
    if (pickerListener && !path.empty()) pickerListener(path);
}

void ImagePicker::callImagePickerWithPhotoAndCamera(const Listener& listener) {
    init();
    setListener(listener);
}

// The chooser stands on the running scene at once, but shows itself a moment later, growing.
void ImagePicker::init() {
    Scene* scene = runningScene();
    if (!scene || pickerRoot) return;
    Node* root = scene->add(Node::create(), {}, kZOrder);
    pickerRoot = root;
    root->setVisible(false);
    addShade(root);
    blurBehindShade(root);
    root->swallowTouches();
    Node* panel = root->add(makeSprite("musicbg.png"), kWinCenter);
    pickerPanel = panel;
    addHeadBox();
    Menu* menu = addMenuTo(panel);
    addButton(menu, Text::photoAlbum, "surebtn01.png", {240, 110}, [] { Host::get().openPhoto(); });
    addButton(menu, Text::camera, "surebtn01.png", {600, 110}, [] { Host::get().openCamera(); });
    addCloseButton(menu, Rect{{}, panel->getContentSize()}, [] { getInstance()->moveOut(); });
    root->runAction(Act::sequence(Act::delay(kShowDelay), Act::call([] { getInstance()->imagePickerUpdate(); })));
}

void ImagePicker::addHeadBox() {
    auto* stencil = makeSprite("headbox.png");
    Global::setHeadScale(stencil, kHeadSize);
    Node* panel = pickerPanel;
    auto* clip =
        panel->add(ClippingNode::create(stencil, kHeadThreshold), {panel->getWidth() / 2, panel->getHeight() / 2 + 50});
    Sprite* head = clip->add(MySqlite::getMySelfHead());
    Global::setHeadScale(head, kHeadSize);
    pickerHead = head;
}

void ImagePicker::imagePickerUpdate() {
    if (!pickerRoot || !pickerPanel) return;
    pickerRoot->setVisible(true);
    pickerPanel->setScale(kSmallScale);
    pickerPanel->runAction(Act::scaleTo(kGrowSeconds, 1, Ease::BackOut));
}

// The listener stays, for a picture that the device saves after the chooser has gone.
void ImagePicker::moveOut() {
    if (!pickerPanel || Global::isMovingOut(pickerRoot)) return;
    Node* root = pickerRoot;
    Global::moveOut(pickerPanel, root, MoveType::Grow);
    pickerRoot = nullptr;
    pickerPanel = nullptr;
    pickerHead = nullptr;
}
