/*
 * Makes the package's files from a list of jobs and remembers, in a stamp file, the input hash
 * that each output was made from. Calls to add come first and fill wanted_ with all that should
 * exist. Then run compares this with the stamps, removes outputs that no job names and makes those
 * again whose hash or file does not fit. The work is shared out by inParallel, and each finished
 * job appends its own stamps.
 */
#include "assets/Builder.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <thread>

#include <unistd.h>

#include "assets/Mistake.h"

namespace assets {

namespace fs = std::filesystem;

Builder::Builder(Path package) : package_(std::move(package)), stampFile_(package_.string() + "-stamps") {}

void Builder::add(Job job) {
    const size_t hash = std::hash<std::string>{}(job.input);
    for (const std::string& output : job.outputs) {
        const Path normal = Path(output).lexically_normal();
        // Checked after normalising: "a/../../b" becomes "../b" and is refused, while "a/../b"
        // stays inside and passes.
        if (normal.empty() || normal.is_absolute() || *normal.begin() == "..")
            throw Mistake(job.origin, output + " lies outside the package");
        if (!wanted_.emplace(output, hash).second) throw Mistake(job.origin, output + " is made twice");
    }
    job.input = {};
    jobs_.push_back(std::move(job));
}

void Builder::addFile(const std::string& origin, const std::string& output, std::string content) {
    Job job{origin, {output}, content};
    job.make = [content = std::move(content)](const auto& outputs) { writeFile(outputs[0], content); };
    add(std::move(job));
}

int Builder::run() {
    fs::create_directories(package_);
    Stamps stamps = readStamps();
    for (const auto& [output, hash] : stamps)
        if (!wanted_.contains(output)) fs::remove(package_ / output);
    std::erase_if(stamps, [&](const auto& stamp) {
        const auto wanted = wanted_.find(stamp.first);
        return wanted == wanted_.end() || wanted->second != stamp.second || !fs::exists(package_ / stamp.first);
    });

    std::vector<const Job*> due;
    for (const Job& job : jobs_) {
        // One output without a stamp is enough to run the whole job, and its other outputs lose
        // their stamps too, since make removes them all.
        if (std::ranges::all_of(job.outputs, [&](const auto& output) { return stamps.contains(output); })) continue;
        due.push_back(&job);
        for (const std::string& output : job.outputs) stamps.erase(output);
    }
    // A stamp goes before its file is touched and comes back after, so an interrupted run leaves nothing stale.
    writeStamps(stamps);

    std::mutex mutex;
    // Opened only after writeStamps, which replaces the file by renaming; a stream opened earlier
    // would append to the replaced one.
    std::ofstream log(stampFile_, std::ios::app);
    inParallel(due.size(), [&](size_t index) {
        make(*due[index]);
        const std::lock_guard lock(mutex);
        // std::endl flushes each line, so jobs that finished before a failure need not run again.
        // The lock keeps lines of different threads apart.
        for (const std::string& output : due[index]->outputs) log << wanted_.at(output) << ' ' << output << std::endl;
    });
    return static_cast<int>(due.size());
}

void Builder::make(const Job& job) const {
    try {
        std::vector<Path> outputs;
        for (const std::string& output : job.outputs) {
            outputs.push_back(package_ / output);
            fs::create_directories(outputs.back().parent_path());
            fs::remove(outputs.back());
        }
        job.make(outputs);
    } catch (const Mistake&) {
        // Already says where to look; other exceptions get the job's origin.
        throw;
    } catch (const std::exception& error) {
        throw Mistake(job.origin, error.what());
    }
}

Builder::Stamps Builder::readStamps() const {
    Stamps stamps;
    std::ifstream stream(stampFile_);
    size_t hash = 0;
    // The name is the rest of the line, so it may contain spaces.
    for (std::string output; stream >> hash >> std::ws && std::getline(stream, output);) stamps[output] = hash;
    return stamps;
}

// Whole or not at all: a build that runs at the same time, as two commands of ./dev do, would read a half-written list
// as files to make again, and remove them from under the apps that run on the package.
void Builder::writeStamps(const Stamps& stamps) const {
    std::string text;
    for (const auto& [output, hash] : stamps) text += fmt::format("{} {}\n", hash, output);
    // The process number keeps two builds from writing the same draft, which lies beside the stamp
    // file so that the rename stays on one file system.
    const Path draft = fmt::format("{}.{}", stampFile_.string(), getpid());
    writeFile(draft, text);
    fs::rename(draft, stampFile_);
}

void inParallel(size_t count, const std::function<void(size_t)>& work) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<size_t> next = 0;
    const auto drain = [&] {
        for (size_t index; (index = next++) < count;) {
            try {
                work(index);
            } catch (...) {
                // Each index has its own place, so no lock is needed, and the remaining work goes
                // on.
                failures[index] = std::current_exception();
            }
        }
    };
    std::vector<std::jthread> threads;
    // The calling thread works too, hence the + 1: three items on eight cores start two threads.
    // If the number of cores is unknown, it is 0 and the caller does everything.
    while (threads.size() + 1 < std::min<size_t>(count, std::thread::hardware_concurrency()))
        threads.emplace_back(drain);
    drain();
    // Destroying a jthread joins it, so the failures are complete before they are read. The one
    // thrown has the lowest index, not the earliest time.
    threads.clear();
    for (const auto& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

}  // namespace assets
