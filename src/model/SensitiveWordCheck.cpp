/*
 * Keeps a word list in memory, grouped by first character, and looks for its words in a text. Both
 * loaders go through load, which drops the words held before, converts each entry to UTF-8 and
 * files it under its first character. The checks walk a text one character at a time and ask
 * FindSensitiveWord at each place, so only words sharing that character are compared. After a
 * failed load nothing matches.
 */
#include "model/SensitiveWordCheck.h"

#include <iconv.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "model/Strings.h"

namespace {

constexpr std::size_t kListSizeLimit = 128 * 1024;

class Utf8Converter {
public:
    explicit Utf8Converter(const char* encoding) : converter_(iconv_open("utf-8", encoding)) {}
    ~Utf8Converter() {
        if (isOpen()) iconv_close(converter_);
    }
    Utf8Converter(const Utf8Converter&) = delete;
    Utf8Converter& operator=(const Utf8Converter&) = delete;

    bool isOpen() const { return converter_ != reinterpret_cast<iconv_t>(-1); }

    // Empty for a word that is not in the encoding.
    std::string convert(std::string word) {
        // Room for the worst case: a GBK character of two bytes takes at most three in UTF-8, so
        // the output cannot run out.
        std::string result(word.size() * 3, '\0');
        char* in = word.data();
        char* out = result.data();
        std::size_t inLeft = word.size();
        std::size_t outLeft = result.size();
        iconv(converter_, &in, &inLeft, &out, &outLeft);
        // Leftover input means that iconv stopped at bytes it could not convert.
        result.resize(inLeft == 0 ? result.size() - outLeft : 0);
        return result;
    }

private:
    iconv_t converter_;
};

// A stray byte counts as a character, so that it can hide nothing behind it.
std::string_view firstCharacter(std::string_view text) {
    const auto isContinuation = [](char byte) { return (byte & 0xC0) == 0x80; };
    // Starting at 1 keeps callers moving even on a stray byte, whose size is 0. The text must not
    // be empty.
    std::size_t size = 1;
    while (size < std::min(Global::utf8CharacterSize(text.front()), text.size()) && isContinuation(text[size])) ++size;
    return text.substr(0, size);
}

// As many asterisks as the word has bytes in GBK.
std::string maskFor(std::string_view word) {
    std::string mask;
    // Continuation bytes have size 0 and add nothing, so a letter gives one asterisk and a
    // three-byte character two.
    for (const char byte : word) mask.append(std::min<std::size_t>(Global::utf8CharacterSize(byte), 2), '*');
    return mask;
}

}  // namespace

bool SensitiveWordCheck::LoadWordsFromGBKFile(std::string_view fileName) {
    return load(fileName, "gbk");
}

bool SensitiveWordCheck::LoadWordsFromUTF8File(std::string_view fileName) {
    return load(fileName, "utf-8");
}

bool SensitiveWordCheck::load(std::string_view fileName, const char* encoding) {
    firstCharMap.clear();
    auto list = Files::read(fileName);
    if (list.size() >= kListSizeLimit) {
        Log::error("file too large");
        return false;
    }
    Utf8Converter converter(encoding);
    if (!converter.isOpen()) {
        Log::error("cannot convert from {}", encoding);
        return false;
    }

    // Splitting before converting works for GBK too, as neither a comma nor a line feed can be the
    // second byte of one of its characters.
    std::erase(list, '\n');
    auto entries = Global::strSeparateToVector(list, ",");
    // What follows the last comma is no word: "a,b," splits into "a", "b" and an empty piece.
    if (!entries.empty()) entries.pop_back();
    Log::info("words_count={}", entries.size());
    std::size_t indexed = 0;
    for (const auto& entry : entries) {
        const auto word = converter.convert(entry);
        if (word.empty()) continue;
        firstCharMap[std::string(firstCharacter(word))].push_back(word);
        ++indexed;
    }
    // Empty words and those that the list's encoding does not have are left out.
    Log::info("word_cnt = {}", indexed);
    return true;
}

// The result points into the map, so the next load makes it invalid.
const std::string* SensitiveWordCheck::FindSensitiveWord(std::string_view text) const {
    const auto candidates = firstCharMap.find(firstCharacter(text));
    if (candidates == firstCharMap.end()) return nullptr;
    for (const auto& word : candidates->second)
        if (text.starts_with(word)) return &word;
    return nullptr;
}

bool SensitiveWordCheck::isSensitiveWord(std::string_view text) const {
    for (; !text.empty(); text.remove_prefix(firstCharacter(text).size()))
        if (FindSensitiveWord(text)) return true;
    return false;
}

std::string SensitiveWordCheck::getCheckSensitiveWord(std::string_view text) const {
    std::string result;
    while (!text.empty()) {
        const auto* word = FindSensitiveWord(text);
        const auto taken = word ? *word : std::string(firstCharacter(text));
        result += word ? maskFor(taken) : taken;
        // A match is skipped whole, so no word is sought inside it: with "aba" listed, "xabab"
        // becomes "x***b".
        text.remove_prefix(taken.size());
    }
    return result;
}
