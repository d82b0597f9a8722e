#include "ui/Screenshots.h"

#include <future>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/WorkQueue.h"
#include "engine/files/Files.h"
#include "engine/graphics/Capture.h"
#include "engine/graphics/GlContext.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Scene.h"
#include "model/AppConstants.h"
#include "model/LocalFileLayout.h"
#include "model/UserInfo.h"
#include "ui/NodeTools.h"

namespace Global {
namespace {

constexpr Capture::Blur kStoredBlur{13, 5};
constexpr Capture::Blur kLightBlur{8, 7};

std::string folder() {
    return getFullPath(AppConstants::kScreenshotFolder);
}

std::string plainFile(std::string_view name) {
    return Files::isConfined(name) ? folder() + "/" + std::string(name) : "";
}

std::string blurredFile(std::string_view pictureName) {
    return LocalFileLayout::screenshot(pictureName, UserInfo::getInstance()->uid);
}

void store(const Image& image, const std::string& path, Image::Effort effort = Image::Effort::Small) {
    if (image.isEmpty() || !image.savePng(path, Image::Channels::Rgb, effort))
        return Log::error("capture fail: {}", path);
    Log::info("capture success");
}

// A blurred picture is small, and is written while the screen that it was taken of opens.
void storeBlurred(const Image& image, const std::string& path) {
    store(image, path, Image::Effort::Quick);
}

// The blurred picture taken last. Panels show it from memory at once, while it is still being blurred and saved.
struct Latest {
    std::string path;
    Strong<Texture> texture;
};

Latest& latest() {
    static auto* instance = new Latest;
    return *instance;
}

// Blurs and saves the pictures one at a time, in the order they were taken.
WorkQueue& darkroom() {
    static WorkQueue queue{1};
    return queue;
}

Sprite* fillWindow(Sprite* picture, Node* parent, int zOrder) {
    setHeadScale(picture, kWinSize);
    return parent->add(picture, parent->convertToNodeSpace(kWinCenter), zOrder);
}

// `drawn` blurred, which the darkroom blurs and then hands to `then` (with its path, for a stored one).
std::shared_future<Image> blurInDarkroom(Image drawn, Capture::Blur blur, std::string path,
                                         void (*then)(const Image&, const std::string&)) {
    auto blurring = std::make_shared<std::promise<Image>>();
    std::shared_future<Image> blurred = blurring->get_future().share();
    darkroom().add([blurring, drawn = std::move(drawn), blur, path = std::move(path), then](const std::stop_token&) {
        Image image = Capture::blurDrawn(drawn, blur);
        blurring->set_value(image);
        if (then) then(image, path);
    });
    return blurred;
}

}  // namespace

std::string getFullPath(std::string_view name) {
    return Files::writablePath().append(name);
}

void screenShotAndGaussEffect(std::string_view pictureName, const Node* source) {
    std::string path = blurredFile(pictureName);
    Image drawn = Capture::drawForBlur(*source);
    if (drawn.isEmpty() || !Files::createFolder(folder())) return Log::error("capture fail: {}", path);
    // A panel may lie on it at once, in place of a shade: so its first frame waits for the blur.
    const std::shared_future<Image> blurred = blurInDarkroom(std::move(drawn), kStoredBlur, path, storeBlurred);
    const auto picture = [blurred]() -> Image {
        try {
            return blurred.get();
        } catch (const std::future_error&) {
            return {};  // The app ended before the blur.
        }
    };
    latest() = {path, Texture::create(Capture::blurredSize(), picture, path)};
}

Sprite* addBlurredScreenBehind(Node* layer, int zOrder) {
    // Where no frame is drawn, no one sees the screen beneath, and no hidden context is set up for it.
    if (!GlContext::hasContext()) return nullptr;
    Node* parent = layer->getParent();
    const Node* root = parent;
    if (root == nullptr) root = Director::getInstance()->getRunningScene();
    if (root == nullptr) return nullptr;
    while (root->getParent() != nullptr) root = root->getParent();
    // The layer and whatever is drawn after it, the toast among them, are left out of the picture.
    std::vector<Node*> hidden;
    bool isAfter = false;
    for (const auto& child : parent != nullptr ? parent->getChildren() : std::vector<Strong<Node>>{}) {
        isAfter = isAfter || child.get() == layer;
        if (isAfter && child->isVisible()) hidden.push_back(child.get());
    }
    for (Node* node : hidden) node->setVisible(false);
    Image drawn = Capture::drawForBlur(*root);
    for (Node* node : hidden) node->setVisible(true);
    if (drawn.isEmpty()) return nullptr;
    // It lies beneath a shade, which dims the screen on its own in the frames before the blur comes.
    auto* blurred =
        Texture::create(Capture::blurredSize(), blurInDarkroom(std::move(drawn), Capture::kBehindDialog, {}, nullptr));
    return fillWindow(Sprite::createWithTexture(blurred), layer, zOrder);
}

Sprite* addGaussBg(std::string_view pictureName, Node* parent, int zOrder) {
    const std::string path = blurredFile(pictureName);
    if (latest().path == path) return fillWindow(Sprite::createWithTexture(latest().texture), parent, zOrder);
    return Files::exists(path) ? fillWindow(Sprite::create(path), parent, zOrder) : nullptr;
}

void screenShot(std::string_view name) {
    const std::string path = plainFile(name);
    if (Files::exists(path)) return;
    if (!Files::createFolder(folder())) return Log::error("capture fail: {}", path);
    store(Capture::screen(), path);
}

Sprite* gaussEffect(std::string_view name, Node* parent, int zOrder) {
    const std::string path = plainFile(name);
    if (!Files::exists(path)) return nullptr;
    return fillWindow(Sprite::createWithTexture(Texture::create(Capture::blurred(Image::load(path), kLightBlur))),
                      parent, zOrder);
}

}  // namespace Global
