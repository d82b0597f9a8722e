// Plays a script. Each run of the app is a process of its own, so that a restart keeps nothing but files.
#pragma once

#include <map>
#include <string>

struct RunOptions {
    std::string script;
    std::string dataFolder;  // Empty: a temporary one.
    std::string shotFolder;  // Where `shot` writes. Empty: it draws the screen and saves nothing.
    std::map<std::string, std::string> variables;
};

class Session;
struct ScriptLine;

// Runs one line other than `restart` and `kill`. Throws a ScriptFailure.
void runLine(Session& session, std::map<std::string, std::string>& variables, const ScriptLine& line);

// Gives the exit status.
int runScript(const RunOptions& options);
