/*
 * Runs one HTTP exchange through libcurl on the calling thread. run() keeps an Exchange on its
 * stack, configure() gives its address to curl's callbacks, and perform() drives the transfer
 * until it ends or a stop is requested. Meanwhile the callbacks feed the sink, the header text and
 * the progress listeners. The string and file variants wrap run() with a sink of their own.
 */
#include "engine/net/Transfer.h"

#include <curl/curl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/files/Files.h"

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr int kPollMilliseconds = 1000;
constexpr std::string_view kLoopbackPrefixes[] = {"http://127.0.0.1:", "http://localhost:"};

// What the callbacks share during one run. It refers to the transfer and the sink without owning
// them, and the two counts are the last ones told to a listener.
struct Exchange {
    const Transfer& transfer;
    const std::function<bool(std::string_view)>& sink;
    Transfer::Result result;
    std::int64_t sent = 0;
    std::int64_t received = 0;
};

// Curl's second argument is always 1, so `count` is the number of bytes. Returning another number
// makes curl end the transfer with a write error, which is how a sink's false takes effect.
std::size_t takeBody(char* bytes, std::size_t, std::size_t count, Exchange* exchange) {
    return exchange->sink({bytes, count}) ? count : 0;
}

std::size_t takeHeader(char* bytes, std::size_t, std::size_t count, Exchange* exchange) {
    // After a redirect only the last reply's header counts.
    if (std::string_view(bytes, count).starts_with("HTTP/")) exchange->result.header.clear();
    exchange->result.header.append(bytes, count);
    return count;
}

int takeProgress(Exchange* exchange, curl_off_t toReceive, curl_off_t received, curl_off_t toSend, curl_off_t sent) {
    const auto tell = [](const Transfer::Progress& listener, std::int64_t& last, curl_off_t done, curl_off_t total) {
        // Curl calls this often, even when nothing has moved. Counts of 0, 500, 500 and 800 reach
        // the listener as 500 and 800.
        if (!listener || done <= last) return;
        last = done;
        listener(done, total);
    };
    tell(exchange->transfer.onSent, exchange->sent, sent, toSend);
    tell(exchange->transfer.onReceived, exchange->received, received, toReceive);
    return 0;
}

// Curl keeps pointers to the exchange and the post body, so both must stay in place until the
// transfer is over.
void configure(CURL* handle, Exchange& exchange) {
    const Transfer& transfer = exchange.transfer;
    curl_easy_setopt(handle, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Timeouts must not rely on signals, since transfers run on several threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // curl_easy_setopt is variadic and reads a long here, so a bool or an int has to be widened
    // first.
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, long{transfer.failOnErrorStatus});
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, long{transfer.connectSeconds});
    // Less than one byte per second for `stallSeconds` counts as a stall.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, long{transfer.stallSeconds});
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, takeBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &exchange);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, takeHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &exchange);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, takeProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &exchange);
    // Without this curl never calls the progress function.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    if (transfer.postBody) {
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, transfer.postBody->data());
        // The explicit size lets the body contain zero bytes, which would otherwise end it early.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.postBody->size()));
    }
    // A proxy from the environment cannot reach a server on this computer.
    for (const auto prefix : kLoopbackPrefixes)
        if (transfer.url.starts_with(prefix)) curl_easy_setopt(handle, CURLOPT_PROXY, "");
}

// The multi interface lets a stop request wake a transfer that is waiting for its peer.
CURLcode perform(CURL* handle, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    // Declared after `multi`, so it is destroyed first. Its destructor waits for a callback that
    // is still running, so the wake-up cannot touch a freed handle.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), handle);
    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0)
        curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    int left = 0;
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &left);
    // There is no message when a stop ended the loop early, and the abort code takes its place. A
    // transfer that finished just before the stop keeps its own result.
    const CURLcode code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), handle);
    return code;
}

}  // namespace

Transfer::Result Transfer::run(const std::stop_token& stop, const std::function<bool(std::string_view)>& sink) const {
    // A local static is initialised once even when several workers arrive together, and the others
    // wait for it.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    Exchange exchange{*this, sink};
    char error[CURL_ERROR_SIZE] = "";
    // Without the empty "Expect", a large body would wait for the server's go-ahead.
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> lines(curl_slist_append(nullptr, "Expect:"),
                                                                            curl_slist_free_all);
    // Appending to a list that is not empty returns the same head, so `lines` still owns the whole
    // list.
    for (const auto& line : headers) curl_slist_append(lines.get(), line.c_str());

    // Created after the header list and the error buffer, so it is cleaned up before the memory it
    // points to goes away.
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    configure(handle.get(), exchange);
    curl_easy_setopt(handle.get(), CURLOPT_HTTPHEADER, lines.get());
    curl_easy_setopt(handle.get(), CURLOPT_ERRORBUFFER, error);
    const CURLcode code = perform(handle.get(), stop);

    long status = 0;
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
    exchange.result.status = static_cast<int>(status);
    exchange.result.code = code;
    // Curl does not fill the buffer for every failure, so the code's general text is the fallback.
    if (code != CURLE_OK) exchange.result.error = *error ? error : curl_easy_strerror(code);
    return exchange.result;
}

Transfer::Result Transfer::runToString(const std::stop_token& stop, std::string& body) const {
    return run(stop, [&](std::string_view bytes) {
        body += bytes;
        return true;
    });
}

Transfer::Result Transfer::runToFile(const std::stop_token& stop, const std::string& path) const {
    const Result unwritable{.code = CURLE_WRITE_ERROR, .error = "cannot write " + path};
    Files::createFolder(std::filesystem::path(path).parent_path());
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) return unwritable;

    Result result = run(stop, [&](std::string_view bytes) {
        return std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    });
    // The order matters: fflush hands the buffered bytes to the system, and only then can fsync
    // put them on the disk. A full disk may show up only here.
    if (result.succeeded() && (std::fflush(file.get()) != 0 || fsync(fileno(file.get())) != 0)) result = unwritable;
    if (!result.succeeded()) Files::remove(path);
    return result;
}
