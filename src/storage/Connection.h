// One SQLite database, open for as long as any bracket around it is.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
class Row;
struct Statement;

class Connection {
public:
    enum class Access { Read, Write };

    struct Target {
        std::string path;
        Access access = Access::Read;
        std::string key;  // Empty for a plain database.

        bool operator==(const Target&) const = default;
    };

    // SQLite's own words for what went wrong. They never hold a bound value.
    using Failure = std::optional<std::string>;

    // Begins a bracket, also when it returns false. An inner bracket shares the handle of the one around it.
    bool open(Target target);
    void close();
    // False outside of brackets, and from a failure until the next `open`.
    bool isOpen() const { return handle_ != nullptr; }

    // A failure of either closes the database.
    [[nodiscard]] Failure run(const Statement& statement, const std::function<void(const Row&)>& onRow = {});
    [[nodiscard]] Failure runScript(const std::string& script);
    // How many rows the last statement changed.
    int changedRows() const;

    // Transactions may nest.
    bool transact(const std::function<bool()>& work);

private:
    struct Closer {
        void operator()(sqlite3* handle) const;
    };

    void connect();
    Failure step(const Statement& statement, const std::function<void(const Row&)>& onRow);

    std::unique_ptr<sqlite3, Closer> handle_;
    std::vector<Target> brackets_;
    int transactionDepth_ = 0;
};
