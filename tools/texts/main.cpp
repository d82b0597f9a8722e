// Turns assets/texts/ into the package's text files and the header that names every text.
#include <fmt/format.h>
#include <iconv.h>

#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "Sources.h"

namespace fs = std::filesystem;

namespace {

// An unchanged file keeps its time, so that rewording a text recompiles nothing.
void writeIfChanged(const fs::path& path, const std::string& bytes) {
    // Compares whole contents, so a file that is missing or differs in a single byte is written
    // again.
    if (fs::exists(path) && readFile(path) == bytes) return;
    fs::create_directories(path.parent_path());
    // The flush brings a failed write to light while the stream's state can still be tested; the
    // destructor would swallow it.
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + path.string());
}

// In a property list a key belongs to the element right after it, so the order in which the
// children are appended matters.
std::string toPropertyList(const TextTable& table) {
    pugi::xml_document document;
    auto root = document.append_child("plist");
    root.append_attribute("version") = "1.0";
    auto array = root.append_child("array");
    for (const auto& entry : table.entries) {
        auto dictionary = array.append_child("dict");
        dictionary.append_child("key").text() = "id";
        dictionary.append_child("integer").text() = entry.number;
        dictionary.append_child("key").text() = "content";
        dictionary.append_child("string").text() = entry.wording.c_str();
    }
    std::ostringstream xml;
    document.save(xml, "  ");
    return xml.str();
}

// Entry 7, greeting, of common.txt becomes the constant greeting{"common.xml", 7}. Names must be
// unique over all tables, which readTables checks, or the header would define one twice.
std::string toHeader(const std::vector<TextTable>& tables) {
    std::string header = "// Generated from assets/texts/. Include \"model/Text.h\" instead.\n#pragma once\n\n";
    header += "#include \"model/TextId.h\"\n\nnamespace Text {\n";
    for (const auto& table : tables) {
        for (const auto& entry : table.entries)
            header += fmt::format("inline constexpr TextId {}{{\"{}\", {}}};\n", entry.name, table.file, entry.number);
    }
    return header + "}  // namespace Text\n";
}

// The output buffer can be as long as the input, since GBK takes one byte for ASCII and two for
// characters that need two or three in UTF-8.
std::string toGbk(std::string utf8) {
    const auto converter = iconv_open("gbk", "utf-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv does not know GBK");
    std::string gbk(utf8.size(), '\0');
    char* in = utf8.data();
    char* out = gbk.data();
    std::size_t inLeft = utf8.size(), outLeft = gbk.size();
    iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    // iconv stops at the first character it cannot convert, so input left over means failure. The
    // converter is closed before this check so that the throw does not leak it.
    if (inLeft > 0) throw std::runtime_error("GBK cannot hold the word " + utf8);
    // outLeft counts the unused bytes at the end of the buffer.
    gbk.resize(gbk.size() - outLeft);
    return gbk;
}

// The filter tells capitals from small letters, so each word is listed in its usual spellings.
std::string toWordList(const std::vector<std::string>& words) {
    std::string list;
    for (auto word : words) {
        std::string previous;
        // Capitalises the first 0, then 1, then all bytes of the same string: "word", "Word",
        // "WORD". A spelling equal to the one before is left out, so "a" gives two lines and a
        // word without Latin letters gives one.
        for (const auto capitals : {std::size_t{0}, std::size_t{1}, word.size()}) {
            for (std::size_t at = 0; at < capitals; ++at)
                word[at] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[at])));
            if (word != previous) list += toGbk(word) + ",\n";
            previous = word;
        }
    }
    return list;
}

}  // namespace

int main(int count, char** arguments) try {
    if (count != 4) throw std::runtime_error("usage: build_texts SOURCE_FOLDER PACKAGE_FOLDER HEADER");
    const fs::path sources = arguments[1], package = arguments[2], header = arguments[3];
    // All tables are read before the first write, so a mistake in any of them leaves the package
    // and the header as they were.
    const auto tables = readTables(sources);
    for (const auto& table : tables) writeIfChanged(package / table.file, toPropertyList(table));
    writeIfChanged(package / "agreement.txt", readFile(sources / "documents/agreement.txt"));
    writeIfChanged(package / "sensitiveWords_gbk.txt", toWordList(readWords(sources / "documents/sensitiveWords.txt")));
    // Written last, so the header changes only once the package's files are in place.
    writeIfChanged(header, toHeader(tables));
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
