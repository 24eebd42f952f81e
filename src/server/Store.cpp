/*
 * Keeps JSON rows in one SQLite table with a single row per owner and name. The constructor opens
 * the connection and creates the table if needed, `loadAll` reads the table whole, and `save`
 * writes a batch inside one transaction. `expectResult` turns an unwanted result code into an
 * `Error`, and that exception is what sends `save` to its rollback.
 */
#include "server/Store.h"

#include <sqlite3.h>

#include "engine/base/Log.h"

namespace ms::server {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

void expectResult(int result, int wanted, sqlite3* connection) {
    if (result == wanted) return;
    // A database in memory has no file name, so the pointer may be null or the text empty.
    const char* file = sqlite3_db_filename(connection, "main");
    throw Error("cannot use the store {}: {}", file ? file : "", sqlite3_errmsg(connection));
}

Statement prepare(sqlite3* connection, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    expectResult(sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr), SQLITE_OK, connection);
    return {statement, sqlite3_finalize};
}

std::string textAt(const Statement& statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
    // The columns allow NULL, which arrives as a null pointer, and a `std::string` must not be
    // built from one.
    return text ? text : "";
}

void bindText(const Statement& statement, int position, const std::string& text) {
    // SQLITE_STATIC means that SQLite keeps the pointer without copying, so `text` must stay alive
    // and unchanged until the statement has been stepped.
    sqlite3_bind_text(statement.get(), position, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

}  // namespace

Store::Store(const Path& folder) : connection_(nullptr, sqlite3_close) {
    // A failure to create the folder is not checked here; it shows when the file inside cannot be
    // opened.
    std::error_code reportedByOpen;
    if (!folder.empty()) std::filesystem::create_directories(folder, reportedByOpen);
    const std::string file = folder.empty() ? ":memory:" : (folder / "players.sqlite").string();

    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails, so it is owned before the
    // check and closed if that throws.
    connection_.reset(connection);
    if (result != SQLITE_OK) throw Error("cannot open the store {}: {}", file, sqlite3_errstr(result));

    // The records are cached in memory, so a second server on the same file would overwrite this one's work.
    execute(R"(PRAGMA locking_mode = EXCLUSIVE;
               PRAGMA journal_mode = WAL;
               PRAGMA synchronous = NORMAL;
               CREATE TABLE IF NOT EXISTS records (owner TEXT, name TEXT, json TEXT, PRIMARY KEY (owner, name)))");
}

std::vector<Store::Row> Store::loadAll() const {
    const Statement select = prepare(connection_.get(), "SELECT owner, name, json FROM records");
    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(select.get())) == SQLITE_ROW) {
        rows.push_back({textAt(select, 0), textAt(select, 1), textAt(select, 2)});
    }
    // The loop also ends on an error; only SQLITE_DONE means that the table was read to its end.
    expectResult(result, SQLITE_DONE, connection_.get());
    return rows;
}

void Store::save(const std::vector<Row>& rows) {
    if (rows.empty()) return;
    const Statement replace = prepare(connection_.get(), "REPLACE INTO records VALUES (?, ?, ?)");
    execute("BEGIN");
    try {
        for (const Row& row : rows) {
            // A statement that has been stepped takes new bindings only after a reset.
            sqlite3_reset(replace.get());
            bindText(replace, 1, row.owner);
            bindText(replace, 2, row.name);
            bindText(replace, 3, row.json);
            expectResult(sqlite3_step(replace.get()), SQLITE_DONE, connection_.get());
        }
        execute("COMMIT");
    } catch (const Error&) {
        // Bypasses `execute`, since a failing rollback would otherwise throw and hide the first
        // error.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Store::execute(const char* sql) {
    expectResult(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr), SQLITE_OK, connection_.get());
}

}  // namespace ms::server
