#pragma once

#include "base/errors.h"

#include <QString>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// What the program's SQLite files share, the shipped presets (search.db) and
// the seller's own styles (styles.db): how a file is opened and checked, and
// how a statement runs. Errors carry the engine's own text.
namespace SqliteFile {

struct ConnectionCloser {
    void operator()(sqlite3 *db) const;
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;

struct StatementFinalizer {
    void operator()(sqlite3_stmt *statement) const;
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// A file that the engine reads as no database or as a damaged one, or whose
// table is not a plain table: the file itself is at fault, not the moment
// (a lock) or the machine (a full disk, a missing permission).
class DamagedDatabaseError : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

// The message of a statement stopped for running longer than the time limit.
using StoppedMessage = QString (*)();

// Throws the engine's text for the connection's last error: a
// DamagedDatabaseError for "file is not a database" and "database disk image
// is malformed", a DatabaseError otherwise.
[[noreturn]] void fail(sqlite3 *db);

Statement prepare(sqlite3 *db, const char *sql);

// Steps a statement, stopping it once it has run longer than a second. A
// stopped statement raises DatabaseError with the stopped message. Returns
// the engine's result code (SQLITE_ROW, SQLITE_DONE or an error).
int step(sqlite3 *db, sqlite3_stmt *statement, StoppedMessage stopped);

// Opens the file with the engine's open flags and checks it: a locked file
// fails at once instead of waiting, `pragma quick_check` reads every page,
// and `table`, when the file has it, must be a plain table (a view or a
// virtual table could compute without end). A failed check throws
// DamagedDatabaseError: "database disk image is malformed" followed by the
// check's first finding or by "\"<table>\" is not a table".
Connection open(const QString &path, int flags, const char *table, StoppedMessage stopped);

}   // namespace SqliteFile
