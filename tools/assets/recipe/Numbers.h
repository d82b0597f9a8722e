// The numbers of a clause. Each may be a sum such as "w/2-10" over the box that the clause works in.
#pragma once

#include <cmath>

#include "assets/recipe/Clause.h"

namespace assets {

struct Box {
    double width = 0;
    double height = 0;
};

class Numbers {
public:
    explicit Numbers(const Clause& clause, Box box = {NAN, NAN}) : clause_(clause), box_(box) {}

    double evaluate(std::string_view text) const;
    double option(std::string_view key, double fallback) const;
    std::vector<double> list(std::string_view text) const;  // "1,2,3"
    Box size(std::string_view text) const;                  // "200x80", or "80" for a square

private:
    double sum(std::string_view& rest) const;
    double product(std::string_view& rest) const;
    double factor(std::string_view& rest) const;
    double named(std::string_view& rest) const;

    const Clause& clause_;
    Box box_;
};

}  // namespace assets
