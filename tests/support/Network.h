// For tests that talk to a story server through the real client.
#pragma once

#include <string>
#include <vector>

#include "protocol/NetworkUtil.h"
#include "protocol/replies/ReplyTable.h"
#include "support/BackgroundWork.h"

// Points a fresh NetworkUtil at `address`, and leaves no request behind when it goes.
class NetworkSession {
public:
    explicit NetworkSession(const std::string& address);
    ~NetworkSession();
};

// Hands the dispatcher a reply with status 200, as if the server had sent it.
void feedReply(std::string_view tag, const std::string& body, const std::string& header = "");

// A user record, or "-1", as the server sends it.
std::string encrypted(std::string_view text);

// Feeds every row of the table every kind of bad reply. Call it with a screen open to try that screen's receivers.
void feedBadRepliesToEveryRow();

// Takes the place of a row's receivers for as long as it lives.
template <class Row>
class Listener {
public:
    explicit Listener(Row& row) : row_(row), onReply_(row.onReply), onFailure_(row.onFailure) {
        row.onReply = [this](const auto&... value) { heard.emplace_back(value...); };
        row.onFailure = [this] { ++failures; };
    }
    ~Listener() {
        row_.onReply = onReply_;
        row_.onFailure = onFailure_;
    }

    std::vector<typename Row::Value> heard;
    int failures = 0;

private:
    Row& row_;
    decltype(Row::onReply) onReply_;
    decltype(Row::onFailure) onFailure_;
};
