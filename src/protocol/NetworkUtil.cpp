/*
 * Holds the single dispatcher and sorts finished requests: a transport error or a status other
 * than 200 goes to connectFail(), everything else to the row found by the request's tag.
 * getInstance() builds the object on first use and again after destroyInstance().
 */
#include "protocol/NetworkUtil.h"

#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "protocol/replies/ReplyTable.h"
#include "protocol/wire/Constants.h"

namespace {

constexpr int kConnectSeconds = 15;
constexpr int kReadSeconds = 40;

std::unique_ptr<NetworkUtil> instance;

}  // namespace

NetworkUtil* NetworkUtil::getInstance() {
    if (!instance) instance.reset(new NetworkUtil);
    return instance.get();
}

void NetworkUtil::destroyInstance() {
    instance.reset();
}

NetworkUtil::NetworkUtil() : replies_(std::make_unique<ReplyTable>()) {
    HttpClient::setTimeouts(kConnectSeconds, kReadSeconds);
    routeReplies();
}

// ReplyTable is complete here but not in the header, and unique_ptr needs that to delete it.
NetworkUtil::~NetworkUtil() = default;

bool NetworkUtil::onHttpRequestCompleted(const HttpResponse& response) {
    if (!response.succeeded) {
        Log::error("error buffer: {}", response.error);
        Log::error("method:{}", response.tag);
        connectFail(response.tag);
        return false;
    }
    if (response.status != Wire::kStatusOk) {
        Log::error("error method:{}", response.tag);
        connectFail(response.tag);
        return false;
    }
    const ReplyRow* row = replies_->find(response.tag);
    // Without a row there is nothing to read, so status 200 alone counts as granted.
    return !row || row->receive(response);
}

void NetworkUtil::connectFail(std::string_view tag) {
    if (const ReplyRow* row = replies_->find(tag)) row->fail();
}
