/*
 * Finds a tag's row by walking rows_ in order; the first match wins.
 */
#include "protocol/replies/ReplyTable.h"

#include <algorithm>

ReplyTable::ReplyTable() = default;
ReplyTable::~ReplyTable() = default;

ReplyRow* ReplyTable::find(std::string_view tag) const {
    const auto found = std::ranges::find(rows_, tag, &ReplyRow::tag);
    return found == rows_.end() ? nullptr : *found;
}
