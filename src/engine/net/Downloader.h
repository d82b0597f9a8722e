// Downloads files in the background. Each task reports its progress and then exactly one of success or error, all on
// the main thread. Destroying the downloader, even inside one of its callbacks, ends its tasks without a further
// report.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class WorkQueue;

struct DownloadTask {
    std::string url;
    std::string path;
    std::string identifier;
};

class Downloader {
public:
    struct Settings {
        int maxTasks = 6;
        int timeoutSeconds = 45;
        // The file gets its own name only when it is complete.
        std::string temporarySuffix = ".tmp";
    };

    explicit Downloader(Settings settings);
    ~Downloader();

    void createDownloadFileTask(std::string url, std::string path, std::string identifier = "");

    // `totalExpected` is 0 while the size is unknown.
    std::function<void(const DownloadTask&, std::int64_t received, std::int64_t totalReceived,
                       std::int64_t totalExpected)>
        onTaskProgress;
    std::function<void(const DownloadTask&)> onFileTaskSuccess;
    // `errorCode` is the HTTP status, or 0 without one; `internalErrorCode` is libcurl's.
    std::function<void(const DownloadTask&, int errorCode, int internalErrorCode, const std::string& error)>
        onTaskError;

private:
    Settings settings_;
    std::unique_ptr<WorkQueue> queue_;
};
