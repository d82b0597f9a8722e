// Reads the sources in assets/texts/. A mistake is thrown as an error that names its file and line.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct TextEntry {
    int number = 0;
    std::string name;
    std::string wording;
};

struct TextTable {
    std::string file;  // Its name in the package.
    std::vector<TextEntry> entries;
};

std::string readFile(const std::filesystem::path& path);
// Every .txt file of `folder`, in the order of their names; the entries in the order of their numbers.
std::vector<TextTable> readTables(const std::filesystem::path& folder);
std::vector<std::string> readWords(const std::filesystem::path& path);
