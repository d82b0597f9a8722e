// Head pictures, narrations, covers, videos and books, up and down.
#include "protocol/NetworkUtil.h"
#include "protocol/Request.h"

namespace {

constexpr std::string_view kBookFileMethod = "readStroy";  // The server's spelling.
constexpr std::size_t kExtensionLength = 3;

// Both uploads name the same method; the server tells them apart by the name of the file's part.
MultipartForm uploadForm() {
    return MultipartForm().add("method", "uploadHead");
}

std::string extensionOf(const std::string& fileName) {
    return fileName.substr(fileName.size() - std::min(fileName.size(), kExtensionLength));
}

}  // namespace

void NetworkUtil::uploadHead(const std::string& fileName, std::string_view bytes, SendProgress onProgress) {
    Request::upload(__func__, Service::Upload, uploadForm(),
                    {"headData", fileName, "image/" + extensionOf(fileName), bytes}, std::move(onProgress));
}

// The server expects "audio/" whatever the file holds: a cover goes as audio/png.
void NetworkUtil::uploadRecord(const std::string& fileName, std::string_view bytes, SendProgress onProgress,
                               std::function<void(bool)> onDone) {
    Request::upload(__func__, Service::Upload, uploadForm(),
                    {"audioData", fileName, "audio/" + extensionOf(fileName), bytes}, std::move(onProgress),
                    std::move(onDone));
}

void NetworkUtil::uploadChatVoice(const std::string& fileName, std::string_view bytes) {
    Request::upload(__func__, Service::Upload, uploadForm(),
                    {"audioData", fileName, "audio/" + extensionOf(fileName), bytes});
}

void NetworkUtil::getHead(const std::string& fileName) {
    Request::post(__func__, Service::User, Form("getHead").add("uid", fileName));
}

void NetworkUtil::getHeadZip() {
    Request::post(__func__, Service::User, Form("getHeadZip"));
}

void NetworkUtil::getRecord(const std::string& fileName) {
    Request::post(__func__, Service::Story, Form("getAudio").add("fileName", fileName));
}

void NetworkUtil::getPicture(const std::string& fileName) {
    Request::post(__func__, Service::Story, Form("getAudio").add("fileName", fileName));
}

void NetworkUtil::getReadFile(const std::string& fileId, std::function<void(bool)> onDone) {
    Request::post(__func__, Service::Story, Form(kBookFileMethod).add("fileId", fileId), std::move(onDone));
}

void NetworkUtil::getReadZip(const std::string& fileId) {
    Request::post(__func__, Service::Story, Form(kBookFileMethod).add("fileId", fileId));
}

void NetworkUtil::getImageBookCover(const std::string& fileId) {
    Request::post(__func__, Service::Story, Form(kBookFileMethod).add("fileId", fileId));
}

std::string Request::mediaAddress(const std::string& fileName) {
    return address(Service::Story) + "?" + Form("getAudio").add("fileName", fileName).body();
}

std::string Request::imageBookAddress(const std::string& fileId) {
    return address(Service::Story) + "?" + Form(kBookFileMethod).add("fileId", fileId + ".txt").body();
}
