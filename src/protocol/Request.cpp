#include "protocol/Request.h"

#include "model/Config.h"
#include "protocol/NetworkUtil.h"
#include "protocol/replies/Readers.h"
#include "protocol/wire/Constants.h"

namespace {

std::string_view nameOf(Service service) {
    switch (service) {
        case Service::Story: return "StoryService";
        case Service::User: return "UserService";
        case Service::Upload: return "UploadService";
    }
    return {};
}

HttpRequest makeRequest(std::string_view tag, std::string url, std::string body) {
    HttpRequest request;
    request.tag = tag;
    request.url = std::move(url);
    request.body = std::move(body);
    request.onResponse = [](const HttpResponse& response) {
        NetworkUtil::getInstance()->onHttpRequestCompleted(response);
    };
    return request;
}

}  // namespace

std::string Request::address(Service service) {
    std::string base = Config::get(Config::Key::ServerAddress);
    if (base.ends_with('/')) base.pop_back();
    return base.append("/StoryServer/").append(nameOf(service));
}

void Request::post(std::string_view tag, Service service, const Form& form) {
    HttpClient::send(makeRequest(tag, address(service), form.body()));
}

void Request::upload(std::string_view tag, Service service, const MultipartForm& form, const MultipartForm::File& file,
                     decltype(HttpRequest::onSendProgress) onProgress, std::function<void(bool)> onDone) {
    HttpRequest request = makeRequest(tag, address(service), form.bodyWith(file));
    request.headers = {form.header()};
    request.onSendProgress = std::move(onProgress);
    if (onDone) {
        request.onResponse = [dispatch = request.onResponse, onDone = std::move(onDone)](const HttpResponse& response) {
            dispatch(response);
            onDone(response.succeeded && response.status == Wire::kStatusOk && Read::isNoRefusal(response.body));
        };
    }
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
