#include "presets/sqlitefile.h"

#include <sqlite3.h>

#include <chrono>
#include <cstring>

namespace SqliteFile {

namespace {

// How long one statement may run. The program's files are tiny and answer
// at once; a crafted one (a view over an endless recursive query, say) would
// hold the window at full load forever.
constexpr std::chrono::seconds StatementTimeLimit {1};

[[noreturn]] void damaged(const QString &finding)
{
    throw DamagedDatabaseError(QString::fromUtf8(sqlite3_errstr(SQLITE_CORRUPT)) + u'\n' + finding);
}

}   // namespace

void ConnectionCloser::operator()(sqlite3 *db) const
{
    sqlite3_close(db);
}

void StatementFinalizer::operator()(sqlite3_stmt *statement) const
{
    sqlite3_finalize(statement);
}

void fail(sqlite3 *db)
{
    const QString text = QString::fromUtf8(sqlite3_errmsg(db));
    const int code = sqlite3_errcode(db);
    if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT)
        throw DamagedDatabaseError(text);
    throw DatabaseError(text);
}

Statement prepare(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK)
        fail(db);
    return Statement(raw);
}

int step(sqlite3 *db, sqlite3_stmt *statement, StoppedMessage stopped)
{
    // SQLite asks the progress handler every thousand instructions.
    using Clock = std::chrono::steady_clock;
    Clock::time_point deadline = Clock::now() + StatementTimeLimit;
    sqlite3_progress_handler(
        db, 1000, [](void *d) { return Clock::now() > *static_cast<Clock::time_point *>(d) ? 1 : 0; }, &deadline);
    const int rc = sqlite3_step(statement);
    sqlite3_progress_handler(db, 0, nullptr, nullptr);
    if (rc == SQLITE_INTERRUPT)
        throw DatabaseError(stopped());
    return rc;
}

Connection open(const QString &path, int flags, const char *table, StoppedMessage stopped)
{
    sqlite3 *raw = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &raw, flags, nullptr);
    Connection db(raw);
    if (rc != SQLITE_OK)
        fail(db.get());
    sqlite3_busy_timeout(db.get(), 0);   // a locked file fails at once instead of waiting

    // The check reads the schema and every page's structure, so a file that
    // is no database, or a damaged one, fails here, at open, and not later as
    // a style read from garbage. The files are small; the check is quick.
    Statement check = prepare(db.get(), "pragma quick_check");
    if (step(db.get(), check.get(), stopped) != SQLITE_ROW)
        fail(db.get());
    const auto *verdict = reinterpret_cast<const char *>(sqlite3_column_text(check.get(), 0));
    if (!verdict || std::strcmp(verdict, "ok") != 0)
        damaged(QString::fromUtf8(verdict ? verdict : ""));   // the check's first finding

    // The styles are rows of a plain table. A view or a virtual table under
    // that name could compute without end; such a file is refused as damaged.
    Statement kind = prepare(db.get(), "select type, sql from sqlite_schema where name = ? collate nocase");
    sqlite3_bind_text(kind.get(), 1, table, -1, SQLITE_STATIC);
    if (const int rc = step(db.get(), kind.get(), stopped); rc == SQLITE_ROW) {
        const auto *type = reinterpret_cast<const char *>(sqlite3_column_text(kind.get(), 0));
        const auto *sql = reinterpret_cast<const char *>(sqlite3_column_text(kind.get(), 1));
        if (!type || std::strcmp(type, "table") != 0 || !sql || sqlite3_strnicmp(sql, "create table", 12) != 0)
            damaged(QStringLiteral("\"%1\" is not a table").arg(QLatin1String(table)));
    } else if (rc != SQLITE_DONE) {
        fail(db.get());
    }
    return db;
}

}   // namespace SqliteFile
