#pragma once

#include <string>

// Shows the page in the device's browser. A failure is logged, and answers false.
bool openUrl(const std::string& url);
