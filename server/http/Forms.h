// The two kinds of request body. The HTTP library's own readers won't do: it stops a form at 8 KiB, and it wants a
// line break after the closing delimiter of a multipart body, which the app doesn't send.
#pragma once

#include <string_view>

#include "server/http/Call.h"

namespace Server {

// A form carries records, and the largest, a story with its layout, has a few hundred KB. Reading and storing one takes
// many times its size, so the text of a request gets less than a multipart upload's file.
inline constexpr std::size_t kMostFormBytes = 8 << 20;

// Adds the body's fields and its file to `call`. kBadRequest when the body is broken, kTooLarge when its text parts
// together hold more than a form may. The file keeps the body's memory, so that an upload takes little more than its
// size.
[[nodiscard]] Reply::Status readBody(std::string_view contentType, std::string body, Call& call);

}  // namespace Server
