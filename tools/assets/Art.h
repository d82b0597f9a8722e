// Everything that the recipe files below assets/art/ and assets/catalogue/ describe.
#pragma once

#include <set>

#include "assets/Skeleton.h"

namespace assets {

class Art {
public:
    struct Placed {
        std::string sheet;  // empty for a loose file, whose name is its path in the package
        Picture picture;
    };

    Art(const Path& folder, const Path& iconFile);
    // With other recipe files than those below `folder`, and other words for `entries`.
    Art(const Path& folder, const Path& iconFile, const std::vector<Path>& recipes,
        std::set<std::string_view> stepWords);
    Art(const Art&) = delete;

    const std::set<std::string>& sheets() const { return sheets_; }
    const std::vector<Placed>& pictures() const { return pictures_; }
    const std::vector<Skeleton>& skeletons() const { return skeletons_; }
    const Icons& icons() const { return stock_.icons; }

    // The entries that start with one of the words which builder steps read for themselves.
    std::vector<Entry> entries(std::string_view word) const;

private:
    void collect(const std::vector<Entry>& file);
    void addDrawing(const std::string& name, const std::string& sheet, const Entry& entry);
    Picture draw(const std::string& name, const Clause& user);

    struct Drawing {
        std::string sheet;
        Entry entry;
        std::optional<Picture> picture;
        bool isStarted = false;
    };

    Stock stock_;
    std::set<std::string_view> stepWords_;
    std::set<std::string> sheets_;
    std::map<std::string, Drawing> drawings_;
    std::vector<std::string> order_;
    std::vector<Entry> others_;
    std::vector<Placed> pictures_;
    std::vector<Skeleton> skeletons_;
};

}  // namespace assets
