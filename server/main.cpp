// The server's own program: serves until it is told to end, or runs one operator's command.
#include <fmt/format.h>

#include <csignal>
#include <cstdio>

#include "server/StoryServer.h"

namespace {

// Used when no --port is given.
constexpr int kDefaultPort = 8080;
constexpr int kLastPort = 65535;
// Where the app looks for its update package, whatever the server's address.
constexpr int kAppPackagePort = 8056;

// The values are the process's exit codes: 0, 1 and 2, so a script can tell a failed command from
// a mistyped one.
enum ExitCode { kSuccess, kFailure, kBadUsage };

// Returns the exit code, so that main can print the help and leave in one statement.
int usage() {
    fmt::print(stderr,
               "usage: story_server --data FOLDER [--port N] [--world FOLDER]   serve; port 0 picks a free one\n"
               "       story_server --data FOLDER COMMAND\n\n{}",
               Server::commandHelp());
    return kBadUsage;
}

int runCommand(StoryServer& server, const std::vector<std::string>& words) {
    // The text goes to stdout on success and to stderr on failure, with a line break added only
    // where it lacks one.
    auto [succeeded, text] = server.operate(words);
    if (!text.empty() && !text.ends_with('\n')) text += '\n';
    fmt::print(succeeded ? stdout : stderr, "{}", text);
    return succeeded ? kSuccess : kFailure;
}

int serve(StoryServer& server) {
    // Blocked before the threads start, so that only this one hears them.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    // SIGHUP is among them, so a closed terminal ends the server the same way as Ctrl+C does.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&endSignals, signal);
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);

    if (!server.start()) {
        fmt::print(stderr, "Cannot start: port {} is taken, or the data cannot be opened.\n", server.port());
        return kFailure;
    }
    // Scripts read the address from the first line.
    fmt::print("{}\n", server.address());
    // Into a pipe or a file, stdout is buffered, and this thread is about to sleep in sigwait:
    // without the flush, a script would wait for the address in vain.
    std::fflush(stdout);
    // A taken package port is only reported: the server goes on with its main port.
    if (server.port() != kAppPackagePort && !server.alsoListenOn(kAppPackagePort))
        fmt::print(stderr, "Port {} is taken, so this server hands out no app package.\n", kAppPackagePort);

    int signal = 0;
    // A signal that came since the mask was set is still pending and ends the wait at once.
    // Returning lets main destroy the server in the usual way.
    sigwait(&endSignals, &signal);
    return kSuccess;
}

}  // namespace

int main(int count, char** values) {
    StoryServer::Options options{.port = kDefaultPort};
    std::vector<std::string> words;
    for (int index = 1; index < count; ++index) {
        const std::string word = values[index];
        if (!word.starts_with("--")) {
            words.push_back(word);
            continue;
        }
        // Each option takes the word after it, whatever that is; an option at the very end has
        // none.
        if (++index == count) return usage();
        if (word == "--data")
            options.dataFolder = values[index];
        else if (word == "--world")
            options.worldFolder = values[index];
        else if (word == "--port")
            options.port = Server::parseNumber(values[index]).value_or(-1);
        else
            return usage();
    }
    // A port that is no number became -1 above and is refused here, while 0 passes and asks for a
    // free port.
    if (options.dataFolder.empty() || options.port < 0 || options.port > kLastPort) return usage();

    StoryServer server(options);
    return words.empty() ? serve(server) : runCommand(server, words);
}
