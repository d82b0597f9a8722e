// What the person who runs the server does: verdicts, roles, notices and updates.
#pragma once

#include <string>
#include <vector>

namespace Server {

class Store;

struct Outcome {
    bool succeeded = false;
    std::string text;  // What was asked for, or why it failed.
};

// `words` are a command and its arguments. A command that fails changes no record.
Outcome operate(Store& store, const std::vector<std::string>& words);

// A line for each command.
std::string commandHelp();

}  // namespace Server
