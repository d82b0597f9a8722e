/*
 * Keeps one SQLite handle under a stack of brackets: open pushes a target, close pops it, and
 * connect swaps the handle when the target on top changes. Statements pass through run and step,
 * scripts through runScript. Either drops the handle on failure, so later calls get kClosed until
 * an open connects again. transact builds on this, since losing the handle also ends its
 * transaction.
 */
#include "storage/Connection.h"

#define SQLITE_HAS_CODEC 1  // Declares sqlite3_key.
#include <sqlcipher/sqlite3.h>

#include "engine/base/Log.h"
#include "storage/Statement.h"

namespace {

constexpr char kClosed[] = "the database is not open";

int bindValue(sqlite3_stmt* statement, int position, const SqlValue& value) {
    if (const auto* integer = std::get_if<int>(&value.content)) return sqlite3_bind_int(statement, position, *integer);
    if (const auto* real = std::get_if<double>(&value.content)) return sqlite3_bind_double(statement, position, *real);
    const auto& text = std::get<std::string>(value.content);
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must outlive the
    // stepping. It does, because the Statement belongs to the caller of run.
    return sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

void Connection::Closer::operator()(sqlite3* handle) const {
    sqlite3_close(handle);
}

bool Connection::open(Target target) {
    // After a failure the handle is gone, so even an equal target connects anew.
    const bool isShared = isOpen() && brackets_.back() == target;
    brackets_.push_back(std::move(target));
    // A transaction that has lost its handle must not go on outside of it on a new one.
    if (!isShared && transactionDepth_ == 0) connect();
    return isOpen();
}

void Connection::close() {
    if (brackets_.empty()) return;
    const auto closed = std::move(brackets_.back());
    brackets_.pop_back();
    // If a bracket on A holds one on B, closing B reconnects to A. If both are on A, the handle
    // stays as it is.
    if (brackets_.empty())
        handle_.reset();
    else if (brackets_.back() != closed && transactionDepth_ == 0)
        connect();
}

void Connection::connect() {
    handle_.reset();
    const auto& target = brackets_.back();
    // SQLite would take an empty path for a temporary database.
    if (target.path.empty()) return;

    const int flags = target.access == Access::Read ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(target.path.c_str(), &handle, flags, nullptr);
    // sqlite3_open_v2 can hand out a handle even when it fails, and that one must be closed too,
    // so it is owned before the result is checked.
    handle_.reset(handle);
    if (result != SQLITE_OK) return handle_.reset();
    if (target.key.empty()) return;

    Log::info("sqlite open success");
    // The key must be set before the first statement. This call does not test it: a wrong key
    // shows only when the database is read.
    if (sqlite3_key(handle, target.key.data(), static_cast<int>(target.key.size())) == SQLITE_OK)
        Log::info("key success");
    else
        Log::error("key fail");
}

Connection::Failure Connection::run(const Statement& statement, const std::function<void(const Row&)>& onRow) {
    if (!isOpen()) return kClosed;
    auto failure = step(statement, onRow);
    // step has finalized its statement by now; sqlite3_close would refuse a handle with a live
    // one.
    if (failure) handle_.reset();
    return failure;
}

Connection::Failure Connection::step(const Statement& statement, const std::function<void(const Row&)>& onRow) {
    sqlite3_stmt* prepared = nullptr;
    int result = sqlite3_prepare_v2(handle_.get(), statement.text.c_str(), -1, &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(prepared, sqlite3_finalize);

    int position = 0;
    // Positions count from 1. After a failed bind the rest are skipped and the statement is not
    // run.
    for (const auto& value : statement.values)
        if (result == SQLITE_OK) result = bindValue(prepared, ++position, value);
    if (result == SQLITE_OK) {
        while ((result = sqlite3_step(prepared)) == SQLITE_ROW)
            if (onRow) onRow(Row(prepared));
    }
    // The message is copied into the result before the statement is finalized and the handle
    // closed, as SQLite owns the original.
    return result == SQLITE_DONE ? Failure() : sqlite3_errmsg(handle_.get());
}

Connection::Failure Connection::runScript(const std::string& script) {
    if (!isOpen()) return kClosed;
    if (sqlite3_exec(handle_.get(), script.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return {};
    Failure failure = sqlite3_errmsg(handle_.get());
    handle_.reset();
    return failure;
}

int Connection::changedRows() const {
    return isOpen() ? sqlite3_changes(handle_.get()) : 0;
}

bool Connection::transact(const std::function<bool()>& work) {
    const auto control = [this](const std::string& script) {
        const auto failure = runScript(script);
        if (failure) Log::error("--transact--{} error:{}", script, *failure);
        return !failure;
    };
    // A savepoint begins a transaction when none is open and nests when one is. The shared name is
    // no problem, as SQLite takes the innermost match.
    if (!control("SAVEPOINT work")) return false;
    ++transactionDepth_;
    const bool worked = work();
    --transactionDepth_;
    // A failed statement has closed the database, and that has rolled everything back.
    if (!isOpen()) return false;
    // ROLLBACK TO undoes the changes but leaves the savepoint in place, so it still needs its
    // RELEASE.
    return control(worked ? "RELEASE work" : "ROLLBACK TO work; RELEASE work") && worked;
}
