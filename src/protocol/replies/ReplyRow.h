// One row of the ReplyTable: how the replies with one tag are read, and who hears of them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/net/HttpClient.h"

// What reading a reply came to. With neither a value nor a failure, nobody is told.
template <class Value>
struct Reading {
    std::optional<Value> value;
    bool isFailure = false;

    static Reading failure() { return {std::nullopt, true}; }
};

class ReplyRow {
public:
    ReplyRow(const ReplyRow&) = delete;
    ReplyRow& operator=(const ReplyRow&) = delete;

    std::string_view tag() const { return tag_; }

    // Reads a reply that came with status 200 and passes on the outcome; false when the reply is a failure.
    virtual bool receive(const HttpResponse& response) const = 0;
    void fail() const {
        if (onFailure) onFailure();
    }

    // Hears of a transport failure, and of a reply that the row's reader takes as a failure.
    std::function<void()> onFailure;

protected:
    explicit ReplyRow(std::string_view tag) : tag_(tag) {}
    ~ReplyRow() = default;

private:
    std::string_view tag_;
};

template <class ParsedValue>
class Reply final : public ReplyRow {
public:
    using Value = ParsedValue;
    // `handler` is the name under which a parse error is logged.
    using Reader = Reading<Value> (*)(const HttpResponse& response, std::string_view handler);

    Reply(std::vector<ReplyRow*>& table, std::string_view tag, Reader read, std::string_view handler = {})
        : ReplyRow(tag), read_(read), handler_(handler.empty() ? std::string(tag) + "Callback" : handler) {
        table.push_back(this);
    }

    bool receive(const HttpResponse& response) const override {
        const Reading<Value> reading = read_(response, handler_);
        if (reading.isFailure) {
            fail();
            return false;
        }
        if (reading.value && onReply) onReply(*reading.value);
        return true;
    }

    std::function<void(const Value&)> onReply;

private:
    Reader read_;
    std::string handler_;
};

// The row of a request whose reply says no more than that it was granted.
class Confirmation final : public ReplyRow {
public:
    using Value = std::monostate;
    using Test = bool (*)(std::string_view body);

    Confirmation(std::vector<ReplyRow*>& table, std::string_view tag, Test isGranted)
        : ReplyRow(tag), isGranted_(isGranted) {
        table.push_back(this);
    }

    bool receive(const HttpResponse& response) const override {
        if (!isGranted_(response.body)) {
            fail();
            return false;
        }
        if (onReply) onReply();
        return true;
    }

    std::function<void()> onReply;

private:
    Test isGranted_;
};
