// Reads the numbered texts of the XML tables. Code that knows which text it wants names it through "model/Text.h".
// A text that is missing is logged and reads as empty. What is returned stays valid for the rest of the run.
#pragma once

#include <string>
#include <string_view>

namespace Global {

const std::string& readXml(int id, std::string_view file = "desc.xml");
const std::string& readHelpXml(int id);

}  // namespace Global
