// Runs the jobs that make the package: in parallel, and only those whose input has changed.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "assets/FileIo.h"

namespace assets {

struct Job {
    std::string origin;                // named in messages
    std::vector<std::string> outputs;  // relative to the package
    std::string input;                 // everything that the outputs depend on; only its hash is kept
    // Runs on any thread. It gets the outputs' full paths, whose folders exist and which do not.
    std::function<void(const std::vector<Path>& outputs)> make;
};

class Builder {
public:
    // What was made from what is remembered beside the package, in "<package>-stamps".
    explicit Builder(Path package);

    void add(Job job);
    void addFile(const std::string& origin, const std::string& output, std::string content);

    // Also removes what earlier runs made and no job makes now. Returns the number of jobs that ran.
    int run();

private:
    using Stamps = std::map<std::string, size_t>;

    Stamps readStamps() const;
    void writeStamps(const Stamps& stamps) const;
    void make(const Job& job) const;

    Path package_;
    Path stampFile_;
    std::vector<Job> jobs_;
    Stamps wanted_;
};

// Calls work(0) to work(count - 1) on all cores. After the last call, the first failure is thrown.
void inParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace assets
