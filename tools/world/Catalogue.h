// The app's items and backgrounds by their names, so that the world's sources hold no id that could go stale.
#pragma once

#include <map>

#include "assets/FileIo.h"
#include "assets/recipe/Clause.h"

namespace world {

using namespace assets;

class Catalogue {
public:
    explicit Catalogue(const Path& database);

    // An unknown name is a mistake in `user`. Of two items with one name, the first counts.
    int item(const std::string& name, const Clause& user) const { return find(items_, name, user); }
    int background(const std::string& name, const Clause& user) const { return find(backgrounds_, name, user); }

private:
    using Ids = std::map<std::string, int>;

    static int find(const Ids& ids, const std::string& name, const Clause& user);

    Ids items_;
    Ids backgrounds_;
};

}  // namespace world
