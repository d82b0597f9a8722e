/*
 * Takes a request body apart into the fields and the upload of a call. Both kinds of body are read
 * through views that shrink from the front as takeUntil() consumes them. Text is copied into the
 * fields, while a file stays a view into the body until the whole body has been accepted.
 */
#include "server/http/Forms.h"

#include <charconv>
#include <utility>

namespace Server {
namespace {

constexpr std::string_view kLineBreak = "\r\n";

// Takes the text before the first `mark`, and the mark, off the front of `rest`.
std::optional<std::string_view> takeUntil(std::string_view& rest, std::string_view mark) {
    // Without the mark, `rest` stays as it was, so the caller can still use it.
    const auto position = rest.find(mark);
    if (position == rest.npos) return std::nullopt;
    const auto taken = rest.substr(0, position);
    rest.remove_prefix(position + mark.size());
    return taken;
}

std::optional<std::string> percentDecode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index] != '%') {
            decoded += text[index] == '+' ? ' ' : text[index];
            continue;
        }
        const auto digits = text.substr(index + 1, 2);
        unsigned char byte = 0;
        // Both digits must be there and count: "%41" gives "A", while "%4" at the end and "%4g"
        // fail the whole text.
        if (digits.size() != 2 || std::from_chars(digits.begin(), digits.end(), byte, 16).ptr != digits.end())
            return std::nullopt;
        decoded += static_cast<char>(byte);
        index += digits.size();
    }
    return decoded;
}

bool readForm(std::string_view rest, Call& call) {
    while (!rest.empty()) {
        auto pair = takeUntil(rest, "&");
        // The last pair has no "&" after it. Taking all that is left also empties `rest`, which
        // ends the loop.
        if (!pair) pair = std::exchange(rest, {});
        // Leaves the value in `pair`. Only the first "=" splits, so "a=b=c" gives "a" the value
        // "b=c".
        const auto name = takeUntil(*pair, "=");
        auto value = percentDecode(*pair);
        if (!name || !value) return false;
        // A name that comes again replaces the earlier value.
        call.fields[std::string(*name)] = std::move(*value);
    }
    return true;
}

// Works on its own copy of the view, so one head can be searched again from its start, in any
// order. The space in " name=" keeps the search from matching inside "filename=".
std::optional<std::string_view> quotedAfter(std::string_view head, std::string_view opening) {
    return takeUntil(head, opening) ? takeUntil(head, "\"") : std::nullopt;
}

// The bytes of a file part are left in `file`, for the caller to keep. A text part is counted in `textBytes` before it
// is copied out of the body.
Reply::Status readPart(std::string_view part, Call& call, std::string_view& file, std::size_t& textBytes) {
    const auto head = takeUntil(part, "\r\n\r\n");
    const auto name = head ? quotedAfter(*head, " name=\"") : std::nullopt;
    if (!name) return Reply::kBadRequest;
    if (const auto fileName = quotedAfter(*head, " filename=\"")) {
        // A call has room for one file, so a second is refused.
        if (call.upload) return Reply::kBadRequest;
        call.upload = Upload{std::string(*name), std::string(*fileName), {}};
        file = part;
        return Reply::kOk;
    }
    textBytes += part.size();
    if (textBytes > kMostFormBytes) return Reply::kTooLarge;
    call.fields[std::string(*name)] = part;
    return Reply::kOk;
}

Reply::Status readMultipart(std::string_view boundary, std::string_view rest, Call& call, std::string_view& file) {
    const auto delimiter = "--" + std::string(boundary);
    if (boundary.empty() || !takeUntil(rest, delimiter)) return Reply::kBadRequest;
    std::size_t textBytes = 0;
    while (rest.starts_with(kLineBreak)) {
        // The line break before a delimiter belongs to the delimiter, so the part's bytes end
        // before it. After the delimiter, another line break opens a next part and "--" closes the
        // body.
        const auto part = takeUntil(rest, std::string(kLineBreak) + delimiter);
        const auto status = part ? readPart(*part, call, file, textBytes) : Reply::kBadRequest;
        if (status != Reply::kOk) return status;
    }
    return rest.starts_with("--") ? Reply::kOk : Reply::kBadRequest;
}

}  // namespace

Reply::Status readBody(std::string_view contentType, std::string body, Call& call) {
    if (!contentType.starts_with("multipart/form-data")) return readForm(body, call) ? Reply::kOk : Reply::kBadRequest;
    std::string_view file;
    if (!takeUntil(contentType, "boundary=")) return Reply::kBadRequest;
    if (const auto status = readMultipart(contentType, body, call, file); status != Reply::kOk) return status;
    if (call.upload) {
        // The file is cut out of the body where it lies, rather than copied.
        const auto start = static_cast<std::size_t>(file.data() - body.data());
        // The tail goes first, while `start` still fits. For 50 bytes of file at 100, this cuts
        // from 150 on, and the next line drops the first 100.
        body.erase(start + file.size());
        body.erase(0, start);
        call.upload->bytes = std::move(body);
    }
    return Reply::kOk;
}

}  // namespace Server
