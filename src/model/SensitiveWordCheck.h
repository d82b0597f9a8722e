// Finds and masks forbidden words in what a user has written, before it leaves the device.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

class SensitiveWordCheck {
public:
    static constexpr char kWordList[] = "sensitiveWords_gbk.txt";

    // In a list, every word ends with "," and line feeds do not count. False for one that is too large.
    bool LoadWordsFromGBKFile(std::string_view fileName = kWordList);
    bool LoadWordsFromUTF8File(std::string_view fileName);

    bool isSensitiveWord(std::string_view text) const;
    // `text` with an asterisk for each ASCII character of a listed word, and two for any other. Of the words that begin
    // at one place, the first in the list wins.
    std::string getCheckSensitiveWord(std::string_view text) const;

private:
    bool load(std::string_view fileName, const char* encoding);
    // Null when no word begins `text`.
    const std::string* FindSensitiveWord(std::string_view text) const;

    // By their first character. They are kept in UTF-8, so a text needs no conversion that could fail.
    std::map<std::string, std::vector<std::string>, std::less<>> firstCharMap;
};
