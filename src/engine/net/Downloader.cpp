/*
 * Turns each download into a job on a work queue. The job writes to a temporary name, renames the
 * file when it is complete, and sends its reports through the queue to the callbacks.
 */
#include "engine/net/Downloader.h"

#include <utility>

#include "engine/base/WorkQueue.h"
#include "engine/files/Files.h"
#include "engine/net/Transfer.h"

namespace {

// Calls a copy, because the callback may destroy the downloader that holds it.
template <class Callback, class... Arguments>
void report(const WorkQueue& queue, const Callback& callback, Arguments... arguments) {
    // The callback is held by reference and read only when the report runs, so one that was set or
    // replaced in the meantime is the one called.
    queue.report([&callback, arguments...] {
        if (const auto copy = callback) copy(arguments...);
    });
}

}  // namespace

Downloader::Downloader(Settings settings)
    : settings_(std::move(settings)), queue_(std::make_unique<WorkQueue>(settings_.maxTasks)) {}

// Defined here because WorkQueue is incomplete in the header. queue_ is the last member, so it
// goes before the callbacks and settings that its jobs refer to.
Downloader::~Downloader() = default;

void Downloader::createDownloadFileTask(std::string url, std::string path, std::string identifier) {
    const DownloadTask task{std::move(url), std::move(path), std::move(identifier)};
    queue_->add([this, &queue = *queue_, task](const std::stop_token& stop) {
        std::int64_t reported = 0;
        const Transfer transfer{
            .url = task.url,
            .connectSeconds = settings_.timeoutSeconds,
            .stallSeconds = settings_.timeoutSeconds,
            .failOnErrorStatus = true,
            .onReceived =
                [&](std::int64_t done, std::int64_t total) {
                    // reported remembers the previous total, so totals of 100 and then 250 are
                    // passed on as steps of 100 and 150.
                    report(queue, onTaskProgress, task, done - std::exchange(reported, done), done, total);
                },
        };
        const std::string temporary = task.path + settings_.temporarySuffix;
        auto result = transfer.runToFile(stop, temporary);
        if (result.succeeded()) {
            // A transfer that worked still ends as an error when the file cannot take its final
            // name. The status and code are then those of the finished transfer.
            if (Files::rename(temporary, task.path)) return report(queue, onFileTaskSuccess, task);
            Files::remove(temporary);
            result.error = "cannot write " + task.path;
        }
        report(queue, onTaskError, task, result.status, result.code, result.error);
    });
}
