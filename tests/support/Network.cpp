/*
 * Sets up the client for a test and plays the server's part by calling NetworkUtil's completion
 * handler directly. A body fed this way takes the handler's path without any connection being
 * made.
 */
#include "support/Network.h"

#include "model/Cipher.h"
#include "model/Config.h"

NetworkSession::NetworkSession(const std::string& address) {
    Config::set(Config::Key::ServerAddress, address);
    // Dropped after the address is set, so the next getInstance builds a NetworkUtil under the new
    // configuration.
    NetworkUtil::destroyInstance();
}

NetworkSession::~NetworkSession() {
    HttpClient::shutDown(0);
    NetworkUtil::destroyInstance();
    Config::reset();
}

void feedReply(std::string_view tag, const std::string& body, const std::string& header) {
    NetworkUtil::getInstance()->onHttpRequestCompleted(
        {.tag = std::string(tag), .succeeded = true, .status = 200, .header = header, .body = body});
}

std::string encrypted(std::string_view text) {
    return Global::desEncrypt(text, Config::get(Config::Key::UserRecordKey));
}

void feedBadRepliesToEveryRow() {
    // Well-formed JSON with values of unexpected types, to get past the parser and reach the code
    // that reads the fields. In the last body the explicit length 3 keeps the zero byte, which
    // would otherwise end the string.
    const std::string mistyped = R"({"id":"1","uid":7,"storyId":null,"type":[],"status":"2","tagList":{},"tip":false})";
    const std::string bodies[] = {"",
                                  "-1",
                                  R"([{"uid":"cu)",
                                  "null",
                                  "17",
                                  "[]",
                                  "{}",
                                  "[1,[],null]",
                                  mistyped,
                                  "[" + mistyped + "]",
                                  std::string("\xff\0\xfe", 3)};
    NetworkUtil* network = NetworkUtil::getInstance();
    for (const ReplyRow* row : network->replies().rows()) {
        // Each body goes in plain and encrypted, so a row that decrypts its reply meets the bad
        // content too. With the two failures below, the 11 bodies make 24 replies a row.
        for (const std::string& body : bodies) {
            feedReply(row->tag(), body);
            feedReply(row->tag(), encrypted(body));
        }
        const std::string tag(row->tag());
        network->onHttpRequestCompleted({.tag = tag, .succeeded = true, .status = 500, .body = "[]"});
        network->onHttpRequestCompleted({.tag = tag, .error = "refused"});
    }
}
