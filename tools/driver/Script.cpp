/*
 * Turns a script file into a flat list of commands, each split into words and marked with where it
 * came from. readScript goes through the file line by line with splitLine and calls itself for an
 * include, so an included line carries the place in its own file.
 */
#include "driver/Script.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

std::vector<Word> splitLine(const std::string& line, const std::string& place) {
    std::vector<Word> words;
    // A '#' opens a comment only where a word would start, so a#b stays one word.
    for (auto at = line.find_first_not_of(' '); at != line.npos && line[at] != '#';
         at = line.find_first_not_of(' ', at)) {
        Word& word = words.emplace_back(Word{.isQuoted = line[at] == '"'});
        const char end = word.isQuoted ? line[at++] : ' ';
        for (; at < line.size() && line[at] != end; ++at) {
            const bool isEscaped = line[at] == '\\' && at + 1 < line.size();
            at += isEscaped;
            word.text += isEscaped && line[at] == 'n' ? '\n' : line[at];
        }
        // Steps over the closing quote; an empty pair of quotes still counts as a word.
        if (word.isQuoted && at++ == line.size()) throw ScriptFailure(place + ": a quote is not closed");
    }
    return words;
}

std::vector<ScriptLine> readScript(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw ScriptFailure("cannot read " + path);
    std::vector<ScriptLine> lines;
    std::string source;
    for (int number = 1; std::getline(file, source); ++number) {
        const auto place = fmt::format("{}:{}", path, number);
        auto words = splitLine(source, place);
        if (words.size() == 2 && words[0].text == "include") {
            const auto included = readScript(std::filesystem::path(path).parent_path() / words[1].text);
            lines.insert(lines.end(), included.begin(), included.end());
        } else if (!words.empty()) {
            lines.push_back({place, source, std::move(words)});
        }
    }
    return lines;
}
