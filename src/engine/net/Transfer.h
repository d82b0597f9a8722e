// One blocking HTTP exchange. The client, the downloader and the asset manager run these on their workers.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

struct Transfer {
    // `total` is 0 while it is unknown.
    using Progress = std::function<void(std::int64_t done, std::int64_t total)>;

    struct Result {
        int code = 0;  // libcurl's; 0 when the transfer went through.
        int status = 0;
        std::string error;
        std::string header;

        bool succeeded() const { return code == 0; }
    };

    std::string url;
    std::vector<std::string> headers;
    std::optional<std::string> postBody;
    int connectSeconds = 30;
    int stallSeconds = 60;  // Only silence ends a transfer, so a large file may take as long as it needs.
    bool failOnErrorStatus = false;
    Progress onSent;
    Progress onReceived;

    // `sink` gets the body piece by piece, and ends the transfer by answering false.
    Result run(const std::stop_token& stop, const std::function<bool(std::string_view)>& sink) const;
    Result runToString(const std::stop_token& stop, std::string& body) const;
    // After a success the whole body is on the disk; after a failure there is no file.
    Result runToFile(const std::stop_token& stop, const std::string& path) const;
};
