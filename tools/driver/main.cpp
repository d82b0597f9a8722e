/*
 * Turns the command line into the options of a run and hands them to runScript, whose result
 * becomes the exit code. Without a script it prints the usage, and a ScriptFailure is printed too;
 * both end in EXIT_FAILURE.
 */
#include <iostream>
#include <span>

#include "driver/Runner.h"
#include "driver/Script.h"
#include "driver/Session.h"

int main(int count, char** words) {
    RunOptions options;
    const std::span arguments(words + 1, count - 1);
    for (auto word = arguments.begin(); word != arguments.end(); ++word) {
        const std::string_view name = *word;
        const bool hasValue = word + 1 != arguments.end();
        // The tests go in order. A variable is split at its first equals sign, so a=b=c sets a to
        // "b=c", and of several plain words the last is the script.
        if (name == "--data" && hasValue)
            options.dataFolder = *++word;
        else if (name == "--shots" && hasValue)
            options.shotFolder = *++word;
        else if (const auto equals = name.find('='); equals != name.npos)
            options.variables.emplace(name.substr(0, equals), name.substr(equals + 1));
        else if (name == "--log")
            Session::echoesLog = true;
        else
            options.script = name;
    }
    try {
        if (!options.script.empty()) return runScript(options);
        std::cerr << "usage: story_drive SCRIPT [--data DIR] [--shots DIR] [--log] [NAME=VALUE ...]\n";
    } catch (const ScriptFailure& failure) {
        std::cerr << failure.what() << '\n';
    }
    return EXIT_FAILURE;
}
