// A script of one command per line. The commands are listed in docs/driver.md.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// Ends a run, which then names the line.
struct ScriptFailure : std::runtime_error {
    using runtime_error::runtime_error;
};

struct Word {
    std::string text;
    bool isQuoted = false;
};

struct ScriptLine {
    std::string place;  // "file:line"
    std::string source;
    std::vector<Word> words;
};

// One line of a script; `place` names it in a failure.
std::vector<Word> splitLine(const std::string& line, const std::string& place);
// Without comments and empty lines, and with each `include` replaced by that file's lines.
std::vector<ScriptLine> readScript(const std::string& path);
