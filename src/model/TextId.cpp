/*
 * Asks readXml for the wording on each call, keeping no copy.
 */
#include "model/TextId.h"

#include "model/TextTables.h"

const std::string& TextId::str() const {
    return Global::readXml(number_, table_);
}
