// Templates ("define" to "end"), loops and conditions: what turns short recipes into plain ones.
#pragma once

#include <map>

#include "assets/recipe/Clause.h"

namespace assets {

using Variables = std::map<std::string, std::string, std::less<>>;

// Fills in $name, ${name}, ${name:DIGITS} and $(sum). Names that it does not know stay as they are.
std::string substitute(std::string_view text, const Variables& variables, const Clause& place);

class Templates {
public:
    // Learns the definitions among the entries and returns the others.
    std::vector<Entry> takeDefinitions(const std::vector<Entry>& entries);

    std::vector<Entry> expand(const Entry& entry, int depth = 0) const;

private:
    struct Template {
        Clause head;
        std::vector<Entry> body;
    };

    // The body with the call's values filled in. Options that are no parameters go to `others`.
    static std::vector<Entry> instantiate(const Template& called, const Clause& call, std::vector<Token>& others);
    void expandClause(const Clause& clause, Entry& result, int depth) const;

    std::map<std::string, Template> templates_;
};

}  // namespace assets
