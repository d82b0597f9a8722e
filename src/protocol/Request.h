// What all requests to the story server share: the services, the framing and the way back to the dispatcher.
#pragma once

#include <string>
#include <string_view>

#include "engine/net/HttpClient.h"
#include "protocol/Form.h"
#include "protocol/MultipartForm.h"

enum class Service { Story, User, Upload };

namespace Request {

std::string address(Service service);
// Where a picture book's archive can be downloaded.
std::string imageBookAddress(const std::string& fileId);
// Where a player can fetch a narration or a video by itself.
std::string mediaAddress(const std::string& fileName);

// Hears whether a request was granted, once its reply's row has read it. A request with one asker carries the asker
// here, so that the answer reaches that asker and no other screen; a row that names several screens tells them itself.
using OnDone = std::function<void(bool isAccepted)>;

// These wait their turn in the HTTP client's queue, so the server sees them in the order they were made.
void post(std::string_view tag, Service service, const Form& form, OnDone onDone = {});
void upload(std::string_view tag, Service service, const MultipartForm& form, const MultipartForm::File& file,
            decltype(HttpRequest::onSendProgress) onProgress = {}, OnDone onDone = {});
void get(std::string_view tag, const std::string& url);

// For an answer that must not wait behind a long transfer.
void postImmediately(std::string_view tag, Service service, const Form& form);

}  // namespace Request
