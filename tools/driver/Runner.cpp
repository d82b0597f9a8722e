/*
 * Plays a script by forking one child process for each stretch of lines up to a `restart` or
 * `kill`. The child runs its lines in a Session, then writes the next line, the clock and the
 * variables to a progress file. The parent waits, reads that file back and forks again from there,
 * until the lines run out or a child fails.
 */
#include "driver/Runner.h"

#include <fmt/ranges.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>

#include "driver/Command.h"
#include "driver/Finder.h"
#include "engine/files/Files.h"
#include "engine/graphics/GlContext.h"
#include "model/Clock.h"
#include "model/Random.h"

namespace {

// Every script starts on the same Wednesday noon, because the app draws its random numbers from the clock.
constexpr std::chrono::milliseconds kStartTime =
    std::chrono::sys_days(std::chrono::year(2027) / 3 / 3).time_since_epoch() + std::chrono::hours(12);

// What one run of the app hands to the next.
struct Progress {
    // Index of the next line to play. It moves on before the line runs, so the next child starts
    // after the `restart` that ended this one.
    std::size_t line = 0;
    std::int64_t clock = kStartTime.count();
    Variables variables{{"device", "device"}};

    void save(const std::string& path) const {
        std::ofstream file(path);
        file << line << ' ' << clock;
        // Values are quoted because they may hold spaces; names are written bare, so they must
        // hold none.
        for (const auto& [name, value] : variables) file << '\n' << name << ' ' << std::quoted(value);
    }

    void load(const std::string& path) {
        std::ifstream file(path);
        file >> line >> clock;
        for (std::string name, value; file >> name >> std::quoted(value);) variables[name] = value;
    }
};

void reportFailure(const ScriptLine& line, const ScriptFailure& failure) {
    std::vector<std::string> shown;
    for (const Node* node : Finder::find("*")) shown.push_back(node->describe());
    // Drops only neighbouring repeats and keeps the order found, so a description can still show
    // twice with others between.
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    std::cerr << fmt::format("{}: {}\n  {}\nOn screen: {}\n", line.place, line.source, failure.what(), shown);
}

// Up to the next `restart` or `kill`, or to the end.
int runApp(const std::vector<ScriptLine>& lines, const std::string& dataFolder, Progress progress,
           const std::string& progressFile) {
    Clock::freezeAt(std::chrono::milliseconds(progress.clock));
    // The seed is the index the run starts at: 0 at first, and 5 after a `restart` at index 4.
    // Each run so repeats its own numbers.
    Global::seedRandom(progress.line);
    Session session(dataFolder, progress.variables["device"]);
    // Where pictures are taken the app draws from its start, as in its window, so that what it draws for itself from
    // what is on show, such as the blurred screen beneath a dialog, is in them.
    if (!progress.variables["shots"].empty()) GlContext::ensure();
    progress.variables["home"] = session.homeFolder();
    const std::string package = Files::packageFolder();
    progress.variables["package"] = package;
    // Swaps the last character for the suffix, so the folder must end in a slash: "/a/app/" gives
    // "/a/app-samples/".
    progress.variables["samples"] = package.substr(0, package.size() - 1) + "-samples/";
    bool isKilled = false;
    while (progress.line < lines.size()) {
        const auto& line = lines[progress.line++];
        const auto& name = line.words[0].text;
        Call call(session, progress.variables, line.words);
        isKilled = name == "kill";
        if (isKilled || name == "restart") {
            if (call.hasMore()) progress.variables["device"] = call.text();
            break;
        }
        try {
            runLine(session, progress.variables, line);
        } catch (const ScriptFailure& failure) {
            reportFailure(line, failure);
            // Leaves without saving progress; the parent stops on this status and doesn't load the
            // file.
            return EXIT_FAILURE;
        }
    }
    progress.clock = Clock::now().count();
    progress.save(progressFile);
    std::cout.flush();
    // Ends at once, so the Session's destructor doesn't run, as it does on a `restart`. Output is
    // flushed above because _exit would drop it.
    if (isKilled) _exit(EXIT_SUCCESS);
    return EXIT_SUCCESS;
}

bool runInChildren(const std::vector<ScriptLine>& lines, const std::string& dataFolder, Progress progress) {
    const auto progressFile = dataFolder + "progress";
    while (progress.line < lines.size()) {
        if (fork() == 0) std::exit(runApp(lines, dataFolder, progress, progressFile));
        int status = 0;
        if (wait(&status) < 0) return false;
        if (WIFSIGNALED(status)) std::cerr << fmt::format("The app was ended by signal {}.\n", WTERMSIG(status));
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
        progress.load(progressFile);
    }
    return true;
}

}  // namespace

void runLine(Session& session, Variables& variables, const ScriptLine& line) {
    Call call(session, variables, line.words);
    const auto command = Commands::all().find(line.words[0].text);
    if (command == Commands::all().end()) fail("there is no such command");
    command->second(call);
    // Known only once the command has taken its arguments, so its effects have already happened by
    // then.
    if (call.hasMore()) fail("\"{}\" is one argument too many", call.text());
    if (const auto missing = session.takeMissingAssets(); !missing.empty()) fail("{}", fmt::join(missing, "\n  "));
}

int runScript(const RunOptions& options) {
    namespace fs = std::filesystem;
    const auto lines = readScript(options.script);
    std::string folder = options.dataFolder;
    // mkdtemp writes the real name over the X's in place, so `folder` then holds it.
    if (folder.empty() && !mkdtemp((folder = fs::temp_directory_path() / "story-drive-XXXXXX").data()))
        fail("cannot make {}", folder);
    Files::createFolder(folder);

    Progress start;
    start.variables.insert(options.variables.begin(), options.variables.end());
    // Joining with "" adds the closing slash. An empty value stays empty, which runApp tests for.
    start.variables["shots"] = options.shotFolder.empty() ? "" : (fs::absolute(options.shotFolder) / "").string();
    start.variables["here"] = (fs::absolute(options.script).parent_path() / "").string();
    const bool passed = runInChildren(lines, fs::absolute(folder) / "", start);
    if (options.dataFolder.empty()) Files::remove(folder);
    std::cout << options.script << (passed ? " passed\n" : " FAILED\n");
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
