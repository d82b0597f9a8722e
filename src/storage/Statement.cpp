/*
 * Turns record fields into values to bind and columns back into fields. Lists have no column type
 * of their own, so they are stored as joined text and parsed again on reading.
 */
#include "storage/Statement.h"

#include <sqlcipher/sqlite3.h>

#include "model/ListFormats.h"
#include "model/Strings.h"

SqlValue::SqlValue(const std::vector<int>& ids) : content(Global::vectorToStr(ids, ",")) {}

SqlValue::SqlValue(const std::vector<Record::CrowdfundingItemInfo>& items)
    : content(Global::getCrowdfundingItemInfoString(items)) {}

void Row::read(int column, int& number) const {
    number = sqlite3_column_int(statement_, column);
}

void Row::read(int column, double& number) const {
    number = sqlite3_column_double(statement_, column);
}

void Row::read(int column, std::string& text) const {
    // The text must be fetched before its length, since fetching may convert the column and change
    // the byte count. NULL gives a null pointer.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    text = bytes ? std::string(bytes, sqlite3_column_bytes(statement_, column)) : "";
}

// The user database joins ids with "," and the catalogue with "/".
void Row::read(int column, std::vector<int>& ids) const {
    // Both separators become "/" first, so "3,7" and "3/7" reach the parser alike.
    ids = Global::analyzeStoryBgInfo(Global::replaceAll(get<std::string>(column), ",", "/"));
}

void Row::read(int column, std::vector<Record::CrowdfundingItemInfo>& items) const {
    items = Global::analyzeCrowdfundingItemInfo(get<std::string>(column));
}
