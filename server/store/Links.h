// Facts that tie a user or a story to a value, such as "is the friend of".
#pragma once

#include "server/store/Database.h"

namespace Server {

class Links {
public:
    Links(Database& database, std::string name) : database_(database), name_(std::move(name)) {}

    void create();
    void add(std::string_view from, std::string_view to);
    void remove(std::string_view from, std::string_view to);
    bool has(std::string_view from, std::string_view to) const;
    // Oldest first.
    std::vector<std::string> of(std::string_view from) const;

private:
    Database& database_;
    std::string name_;
};

}  // namespace Server
