#include "ui/Screenshots.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/graphics/Capture.h"
#include "engine/nodes/Sprite.h"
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

void store(const Image& image, const std::string& path) {
    if (image.isEmpty() || !Files::createFolder(folder()) || !image.savePng(path, Image::Channels::Rgb))
        return Log::error("capture fail: {}", path);
    Log::info("capture success");
}

Sprite* fillWindow(Sprite* picture, Node* parent, int zOrder) {
    setHeadScale(picture, kWinSize);
    return parent->add(picture, parent->convertToNodeSpace(kWinCenter), zOrder);
}

}  // namespace

std::string getFullPath(std::string_view name) {
    return Files::writablePath().append(name);
}

void screenShotAndGaussEffect(std::string_view pictureName, const Node* source) {
    store(Capture::blurredNode(*source, kStoredBlur), blurredFile(pictureName));
}

Sprite* addGaussBg(std::string_view pictureName, Node* parent, int zOrder) {
    const std::string path = blurredFile(pictureName);
    return Files::exists(path) ? fillWindow(Sprite::create(path), parent, zOrder) : nullptr;
}

void screenShot(std::string_view name) {
    if (const std::string path = plainFile(name); !Files::exists(path)) store(Capture::screen(), path);
}

Sprite* gaussEffect(std::string_view name, Node* parent, int zOrder) {
    const std::string path = plainFile(name);
    if (!Files::exists(path)) return nullptr;
    return fillWindow(Sprite::createWithTexture(Texture::create(Capture::blurred(Image::load(path), kLightBlur))),
                      parent, zOrder);
}

}  // namespace Global
