// A fresh device: a temporary writable folder with the keyed user database and a catalogue, both real and empty, and
// nobody signed in. MySqlite::copyData("res.sqlite") brings in the package's catalogue instead.
#pragma once

#include <string>

#include "support/TempFolder.h"

class TestDatabases {
public:
    TestDatabases();
    ~TestDatabases();

    // The writable folder. It ends with "/".
    const std::string& folder() const { return folder_.path(); }

    // Creates the visitor and loads it into UserInfo, without a word to the server. Returns its uid.
    static std::string signInVisitor(const std::string& name = "Mia");

    // For setting a scene that MySqlite cannot. A script that fails, fails the test.
    void runOnUserDatabase(const std::string& script) const;
    void runOnCatalogue(const std::string& script) const;
    // The first column of a query's last row, read through a connection of its own.
    std::string askUserDatabase(const std::string& query) const;

private:
    TempFolder folder_;
    std::string previousFolder_;
};
