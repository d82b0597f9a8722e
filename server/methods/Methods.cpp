/*
 * Routes a request by its path. A service's path leads to a lookup by name in the topics' tables,
 * and the method found there answers. Any other path gets a deferred reply, with the site's page
 * for a GET of "/" and a published file for the rest, so a POST to "/" is looked up as a file.
 */
#include "server/methods/Methods.h"

#include "server/operator/Updates.h"

namespace Server {
namespace {

constexpr std::pair<std::string_view, Service> kServices[] = {
    {"/StoryServer/StoryService", Service::Story},
    {"/StoryServer/UserService", Service::User},
    {"/StoryServer/UploadService", Service::Upload},
};

// The download dialog and the media players take an address. Everything else needs a POST.
bool answersGet(const Method& method) {
    return method.name == "readStroy" || method.name == "getAudio";
}

const Method* findMethod(Service service, std::string_view name) {
    for (const auto topic : {userMethods, storyMethods, storyListMethods, fileMethods, feedbackMethods, friendMethods,
                             teacherMethods, shopMethods, crowdfundingMethods, activityMethods}) {
        for (const auto& method : topic()) {
            // The pointer is used after the span is gone, so a topic's table must have static
            // lifetime.
            if (method.service == service && method.name == name) return &method;
        }
    }
    return nullptr;
}

Reply answerMethod(Store& store, Service service, const Call& call) {
    const auto* method = findMethod(service, call.method());
    if (!method || (!call.isPost && !answersGet(*method))) return Reply::error(Reply::kBadRequest);

    Reply reply;
    const bool isStored = store.database.transaction([&] {
        reply = method->answer(store, call);
        return !reply.isRefusal();
    });
    return isStored ? reply : Reply::error(Reply::kServerError);
}

}  // namespace

Reply answerCall(Store& store, const Call& call) {
    for (const auto& [path, service] : kServices) {
        if (call.path == path) return answerMethod(store, service, call);
    }
    if (call.path == "/" && !call.isPost) return Reply::later(sitePage);
    // The path is copied for a reply that comes later; the store is held by reference and must
    // outlive it.
    return Reply::later([&store, path = call.path] {
        auto bytes = publishedFile(store, path);
        return bytes ? Reply{std::move(*bytes)} : Reply::error(Reply::kNotFound);
    });
}

bool matchesSearch(std::string_view text, std::string_view wanted) {
    // tolower() is undefined for a negative char, hence the unsigned parameter. An empty `wanted`
    // matches nothing, as the range found is empty.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return !std::ranges::search(text, wanted, {}, lower, lower).empty();
}

}  // namespace Server
