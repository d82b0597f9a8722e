// The two kinds of request body. The HTTP library's own readers won't do: it stops a form at 8 KiB, and it wants a
// line break after the closing delimiter of a multipart body, which the app doesn't send.
#pragma once

#include <string_view>

#include "server/http/Call.h"

namespace Server {

// Adds the body's fields and its file to `call`. False when the body is broken. The file keeps the body's memory, so
// that an upload takes little more than its size.
[[nodiscard]] bool readBody(std::string_view contentType, std::string body, Call& call);

}  // namespace Server
