// Heads, narrations, covers, videos and books.
#include "server/methods/Methods.h"

namespace Server {
namespace {

// The files are read once the store is let go, since a shelf is written whole.
Reply download(const Shelf& shelf, const std::string& name) {
    if (!Shelf::isPlainName(name)) return Reply::refusal();
    return Reply::later([shelf, name] {
        auto bytes = shelf.read(name);
        return bytes ? Reply{.body = std::move(*bytes), .fileName = name} : Reply::refusal();
    });
}

// Every upload names the same method. The name of its file part tells them apart.
Reply upload(Store& store, const Call& call) {
    if (!call.upload || !Shelf::isPlainName(call.upload->fileName)) return Reply::refusal();
    const auto& [partName, fileName, bytes] = *call.upload;
    if (partName == "headData")
        return Reply::doneIf(bytes.size() <= kMostHeadBytes && store.heads.write(fileName, bytes));
    if (partName == "audioData") return Reply::doneIf(store.media.write(fileName, bytes));
    return Reply::refusal();
}

Reply getHead(Store& store, const Call& call) {
    return download(store.heads, call.text("uid"));
}

// Packed, when the heads have changed, once the store is let go, and streamed from its file.
Reply getAllHeads(Store& store, const Call&) {
    return Reply::later([archive = &store.headArchive] {
        const auto path = archive->current();
        return path ? Reply{.fileName = "allhead.zip", .filePath = *path} : Reply::refusal();
    });
}

Reply getMedia(Store& store, const Call& call) {
    return download(store.media, call.text("fileName"));
}

Reply getBookFile(Store& store, const Call& call) {
    return download(store.bookFiles, call.text("fileId"));
}

Reply getBook(Store& store, const Call& call) {
    return json(store.books.find(call.text("readId")));
}

constexpr Method kMethods[] = {
    {Service::Upload, "uploadHead", upload},       {Service::User, "getHead", getHead},
    {Service::User, "getHeadZip", getAllHeads},    {Service::Story, "getAudio", getMedia},
    {Service::Story, "readStroy", getBookFile},    {Service::Story, "getXtgList", listAll<&Store::books>},
    {Service::Story, "getReadStoryById", getBook},
};

}  // namespace

std::span<const Method> fileMethods() {
    return kMethods;
}

}  // namespace Server
