#pragma once

#include <string>

// Shows the page in the device's browser. A failure is logged.
void openUrl(const std::string& url);
