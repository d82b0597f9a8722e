// The server's SQLite file. Several processes may have it open, so an operator can work beside a running server.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace Server {

class Database {
public:
    explicit Database(const std::string& path);

    // Runs one statement with `values` in the place of its question marks. Gives the first column of each row.
    std::vector<std::string> run(const std::string& sql, std::initializer_list<std::string_view> values = {}) {
        return run(sql, std::span(values.begin(), values.size()));
    }
    std::vector<std::string> run(const std::string& sql, std::span<const std::string_view> values);
    // The same, with every column of each row.
    std::vector<std::vector<std::string>> runRows(const std::string& sql, std::span<const std::string_view> values);

    // The bytes of every value that a statement has given so far, which shows what a method read.
    std::size_t bytesRead() const { return bytesRead_; }

    // Keeps what `work` wrote only when it returns true. False when a statement failed, and then nothing is kept.
    [[nodiscard]] bool transaction(const std::function<bool()>& work);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    bool hasFailed_ = false;
    std::size_t bytesRead_ = 0;
};

}  // namespace Server
