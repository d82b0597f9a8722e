// Which of the registered screens (ui/ScreenRegistry.h) a run has shown, for the tour's check and the monkey's report.
#pragma once

#include <set>
#include <string>
#include <vector>

class ScreenWatch {
public:
    // Notes the registered screens shown now.
    void look();
    const std::set<std::string>& seen() const { return seen_; }
    // The screens that a child can reach and that have not been seen, by name.
    std::vector<std::string> unseen() const;

private:
    std::set<std::string> seen_;
};
