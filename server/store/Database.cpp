/*
 * Wraps one SQLite connection. Every statement goes through runRows, which logs a failure and
 * notes it in hasFailed_ instead of throwing. transaction() clears that flag first and reads it at
 * the end, so code inside it needn't check each statement.
 */
#include "server/store/Database.h"

#include <sqlite3.h>

#include "engine/base/Log.h"

namespace Server {
namespace {

constexpr int kBusyMilliseconds = 10'000;

sqlite3* open(const std::string& path) {
    sqlite3* connection = nullptr;
    // After a failure the connection still exists, and every statement on it fails.
    if (sqlite3_open(path.c_str(), &connection) != SQLITE_OK) Log::error("server: cannot open {}", path);
    return connection;
}

}  // namespace

Database::Database(const std::string& path) : connection_(open(path), sqlite3_close) {
    sqlite3_busy_timeout(connection_.get(), kBusyMilliseconds);
    // With a write-ahead log, readers and a writer don't block each other.
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = NORMAL");
}

std::vector<std::string> Database::run(const std::string& sql, std::span<const std::string_view> values) {
    std::vector<std::string> firsts;
    for (auto& row : runRows(sql, values)) firsts.push_back(std::move(row.front()));
    return firsts;
}

std::vector<std::vector<std::string>> Database::runRows(const std::string& sql,
                                                        std::span<const std::string_view> values) {
    sqlite3_stmt* prepared = nullptr;
    int result = sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);

    int position = 0;
    for (const auto value : values) {
        if (result != SQLITE_OK) break;
        // Positions count from 1. An empty view may hold a null pointer, which SQLite would bind
        // as NULL instead of an empty text. SQLITE_STATIC makes no copy, so the values must
        // outlive the statement, which ends with this call.
        result = sqlite3_bind_text(prepared, ++position, value.empty() ? "" : value.data(),
                                   static_cast<int>(value.size()), SQLITE_STATIC);
    }

    std::vector<std::vector<std::string>> rows;
    if (result == SQLITE_OK) {
        const int columns = sqlite3_column_count(prepared);
        while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
            auto& row = rows.emplace_back();
            for (int column = 0; column < columns; ++column) {
                // The text is fetched before its length, because the conversion to text can change
                // the number of bytes. NULL becomes an empty string.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, column));
                row.emplace_back(text ? text : "", sqlite3_column_bytes(prepared, column));
                bytesRead_ += row.back().size();
            }
        }
    }
    // A failed prepare or bind skips the loop and also ends here. Rows read before a failure are
    // still returned.
    if (result != SQLITE_DONE) {
        Log::error("server: {}: {}", sql, sqlite3_errmsg(connection_.get()));
        hasFailed_ = true;
    }
    return rows;
}

bool Database::transaction(const std::function<bool()>& work) {
    hasFailed_ = false;
    // Takes the write lock at once, so what `work` reads can't be changed by another process
    // before it writes. Transactions don't nest: a second BEGIN fails.
    run("BEGIN IMMEDIATE");
    if (hasFailed_) return false;
    if (work() && !hasFailed_) run("COMMIT");
    // Still open when `work` declined or a statement failed. SQLite ends some failed transactions
    // itself, and then a ROLLBACK would be an error.
    if (!sqlite3_get_autocommit(connection_.get())) run("ROLLBACK");
    return !hasFailed_;
}

}  // namespace Server
