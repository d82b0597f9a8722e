/*
 * Turns forms into HTTP requests and hands them to HttpClient. The requests share one response
 * handler, which first lets NetworkUtil dispatch the reply by its tag and then passes the verdict
 * to the caller's onDone, if there is one.
 */
#include "protocol/Request.h"

#include "model/Config.h"
#include "protocol/NetworkUtil.h"

namespace {

std::string_view nameOf(Service service) {
    switch (service) {
        case Service::Story: return "StoryService";
        case Service::User: return "UserService";
        case Service::Upload: return "UploadService";
    }
    return {};
}

HttpRequest makeRequest(std::string_view tag, std::string url, std::string body, Request::OnDone onDone = {}) {
    HttpRequest request;
    request.tag = tag;
    request.url = std::move(url);
    request.body = std::move(body);
    request.onResponse = [onDone = std::move(onDone)](const HttpResponse& response) {
        // The dispatcher is looked up when the reply comes, so one destroyed in the meantime is
        // built anew. The row hears before onDone does.
        const bool isAccepted = NetworkUtil::getInstance()->onHttpRequestCompleted(response);
        if (onDone) onDone(isAccepted);
    };
    return request;
}

}  // namespace

std::string Request::address(Service service) {
    std::string base = Config::get(Config::Key::ServerAddress);
    // With or without one trailing slash in the setting, a single slash ends up before
    // "StoryServer".
    if (base.ends_with('/')) base.pop_back();
    return base.append("/StoryServer/").append(nameOf(service));
}

void Request::post(std::string_view tag, Service service, const Form& form, OnDone onDone) {
    HttpClient::send(makeRequest(tag, address(service), form.body(), std::move(onDone)));
}

void Request::upload(std::string_view tag, Service service, const MultipartForm& form, const MultipartForm::File& file,
                     decltype(HttpRequest::onSendProgress) onProgress, OnDone onDone) {
    // The body holds a copy of the bytes, so the views in `file` need to last only until this call
    // returns.
    HttpRequest request = makeRequest(tag, address(service), form.bodyWith(file), std::move(onDone));
    request.headers = {form.header()};
    request.onSendProgress = std::move(onProgress);
    HttpClient::send(std::move(request));
}

void Request::get(std::string_view tag, const std::string& url) {
    HttpRequest request = makeRequest(tag, url, {});
    request.method = HttpRequest::Method::Get;
    HttpClient::send(std::move(request));
}

void Request::postImmediately(std::string_view tag, Service service, const Form& form) {
    HttpClient::sendImmediate(makeRequest(tag, address(service), form.body()));
}
