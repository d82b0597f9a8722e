// A request as the server sees it once its body is taken apart, and the reply to it.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/wire/Constants.h"

namespace Server {

struct Upload {
    std::string partName;
    std::string fileName;
    std::string bytes;
};

struct Call {
    std::string path;
    bool isPost = true;
    std::map<std::string, std::string, std::less<>> fields;  // From the query, the form or the text parts.
    std::optional<Upload> upload;

    // Empty when the field is missing.
    const std::string& text(std::string_view name) const;
    std::optional<int> number(std::string_view name) const;
    // The upload of a user record names no method; it counts as "saveUser".
    std::string method() const;
};

struct Reply {
    enum Status {
        kOk = 200,
        kBadRequest = 400,
        kNotFound = 404,
        kRequestTimeout = 408,
        kLengthRequired = 411,
        kTooLarge = 413,
        kHeadTooLarge = 431,
        kServerError = 500,
    };

    std::string body;
    int status = kOk;
    std::string fileName;     // Set for a download.
    std::string filePath;     // A file whose bytes are the body, sent as they are read.
    std::string contentType;  // Empty for bytes.
    bool breaksOff = false;   // The connection ends half way through the body.
    // Makes the reply once the call has let go of the store, for a body that takes long to read or to pack: while
    // it runs, other calls go on. It may read files, but no records.
    std::function<Reply()> finish;

    static Reply done() { return {"1"}; }
    static Reply refusal() { return {std::string(Wire::kRefusal)}; }
    static Reply doneIf(bool succeeded) { return succeeded ? done() : refusal(); }
    static Reply error(Status status) { return {std::string(Wire::kRefusal), status}; }
    static Reply later(std::function<Reply()> finish) { return {.finish = std::move(finish)}; }
    // With its whole body.
    Reply finished() && { return finish ? finish() : std::move(*this); }

    bool isRefusal() const { return body == Wire::kRefusal; }
};

// Stands between a call and the server. `answer` carries the call out; without it nothing is stored. Its reply may
// not be finished yet: that happens after the interceptor returns, unless the interceptor finishes it to see the body.
using Interceptor = std::function<Reply(const Call& call, const std::function<Reply()>& answer)>;

// The whole text as a decimal number.
std::optional<int> parseNumber(std::string_view text);

}  // namespace Server
