/*
 * Keeps typed values in one SQLite table, a row each with key, type name and value. A new file is
 * filled as a draft and then renamed into place; an existing one is opened, checked and read
 * whole, and later changes go in as single transactions. SQLite's results pass through check,
 * which throws Damaged for faulty content and a plain runtime_error for the rest, so a caller can
 * choose between setting the file aside and trying again.
 */
#include "engine/services/SaveFile.h"

#include <array>

#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/services/Descriptor.h"

namespace tunorra {
namespace fs = std::filesystem;
namespace {

using Value = KeyValueStore::Value;

// In the order of Value's alternatives.
constexpr std::array<std::string_view, std::variant_size_v<Value>> kTypeNames = {"bool", "int", "double", "text"};
constexpr int kBusyMilliseconds = 1000;

int check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    // Our statements are fixed, so a plain error means that the file lacks the table.
    if (result == SQLITE_ERROR) throw SaveFile::Damaged("it holds no saved values");
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) throw SaveFile::Damaged(sqlite3_errstr(result));
    throw std::runtime_error(sqlite3_errstr(result));
}

void execute(sqlite3* database, const char* sql) { check(sqlite3_exec(database, sql, nullptr, nullptr, nullptr)); }

class Statement {
public:
    // When preparing fails, the destructor does not run, but SQLite has left the handle null, so
    // nothing leaks.
    Statement(sqlite3* database, const char* sql) { check(sqlite3_prepare_v2(database, sql, -1, &handle_, nullptr)); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(handle_); }

    // Whether there is a row to read.
    bool step() { return check(sqlite3_step(handle_)) == SQLITE_ROW; }
    // A statement that has been stepped must be reset before it takes new bindings. The result is
    // ignored because step has already thrown any error.
    void reset() { sqlite3_reset(handle_); }

    void bind(int index, int number) { check(sqlite3_bind_int(handle_, index, number)); }
    void bind(int index, double number) { check(sqlite3_bind_double(handle_, index, number)); }
    // The text must outlive the step.
    void bind(int index, std::string_view text) {
        // The null destructor tells SQLite not to copy the text.
        check(sqlite3_bind_text64(handle_, index, text.data(), text.size(), nullptr, SQLITE_UTF8));
    }

    std::string text(int column) {
        // The text is fetched before its byte count, so that the count is that of the UTF-8 form.
        // Counting, rather than stopping at a zero byte, keeps zeros inside a text.
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(handle_, column));
        return {bytes, bytes + sqlite3_column_bytes(handle_, column)};
    }
    // The stored type name decides, because a bool is bound as an integer and could not be told
    // from an int by its column alone.
    Value value(int column, std::string_view type) {
        if (type == "bool") return sqlite3_column_int(handle_, column) != 0;
        if (type == "int") return sqlite3_column_int(handle_, column);
        if (type == "double") return sqlite3_column_double(handle_, column);
        if (type == "text") return text(column);
        throw SaveFile::Damaged("a value has no known type");
    }

private:
    sqlite3_stmt* handle_ = nullptr;
};

void putAll(sqlite3* database, const KeyValueStore::Values& values) {
    Statement put(database, "INSERT OR REPLACE INTO entries (key, type, value) VALUES (?, ?, ?)");
    for (const auto& [key, value] : values) {
        put.bind(1, key);
        // The variant's index picks the name: a string is alternative 3, hence "text".
        put.bind(2, kTypeNames[value.index()]);
        std::visit([&](const auto& held) { put.bind(3, held); }, value);
        put.step();
        put.reset();
    }
}

// The name that SQLite itself gives to a database's rollback journal.
fs::path journalOf(const fs::path& path) { return path.string() + "-journal"; }

} // namespace

void SaveFile::create(const fs::path& path, const KeyValueStore::Values& values) {
    const fs::path draft = path.string() + ".new";
    // A draft left by an interrupted run already has the table, and CREATE TABLE would fail on it.
    fs::remove(draft);
    {
        SaveFile file(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        // The draft can do without a journal on disk or syncing: if writing it is cut short, the
        // next create discards it.
        execute(file.database_.get(), "PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF;"
                                      "CREATE TABLE entries (key TEXT PRIMARY KEY, type TEXT NOT NULL, value)");
        file.write(values);
    }
    // The journal of an earlier file of this name would be rolled back into the new one.
    fs::remove(journalOf(path));
    // The block above has closed the database by now, so the draft is complete when it takes the
    // final name.
    renameDurably(draft, path);
}

fs::path SaveFile::setAside(const fs::path& path) {
    for (int number = 1;; ++number) {
        fs::path aside = fmt::format("{}.damaged-{}", path.string(), number);
        if (fs::exists(aside)) continue;
        fs::rename(path, aside);
        // A journal left beside the file may be needed to roll it back, and SQLite finds it only
        // under the matching name.
        if (fs::exists(journalOf(path))) fs::rename(journalOf(path), journalOf(aside));
        return aside;
    }
}

SaveFile::SaveFile(const fs::path& path, int openFlags) : database_(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &opened, openFlags, nullptr);
    // SQLite usually hands out a connection even when opening fails, so it is owned before check
    // can throw.
    database_.reset(opened);
    check(result);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
}

SaveFile::SaveFile(const fs::path& path) : SaveFile(path, SQLITE_OPEN_READWRITE) {
    // SQLite quietly opens a write-protected file as read-only, so the permission is tested here
    // and reported as a system error, not as damage.
    if (access(path.c_str(), W_OK) != 0) throw std::system_error(errno, std::generic_category(), path.string());
    // With a rollback journal rather than a write-ahead log, the one file holds everything that was committed.
    execute(database_.get(), "PRAGMA synchronous = EXTRA");
}

KeyValueStore::Values SaveFile::read() {
    // The argument stops the check at the first fault; a sound database answers with the single
    // row "ok".
    Statement verdict(database_.get(), "PRAGMA integrity_check(1)");
    if (!verdict.step() || verdict.text(0) != "ok") throw Damaged("it fails the integrity check");
    // The permissions allow writing, so it is the file's header that forbids it.
    if (sqlite3_db_readonly(database_.get(), "main") != 0) throw Damaged("its header is wrong");
    KeyValueStore::Values values;
    // An empty file passes the checks above, but has no table, so preparing this throws Damaged.
    Statement rows(database_.get(), "SELECT key, type, value FROM entries");
    while (rows.step()) values.emplace(rows.text(0), rows.value(2, rows.text(1)));
    return values;
}

void SaveFile::write(const KeyValueStore::Values& changes) {
    try {
        // Takes the write lock at once, waiting up to kBusyMilliseconds for another connection,
        // rather than at the first insert.
        execute(database_.get(), "BEGIN IMMEDIATE");
        putAll(database_.get(), changes);
        execute(database_.get(), "COMMIT");
    } catch (const std::runtime_error&) {
        // The result is not checked: if BEGIN failed there is nothing to roll back, and the first
        // error is the one to report.
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace tunorra
