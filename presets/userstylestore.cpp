/*
 * Keeps the seller's own styles in a SQLite file of their own, opening and checking it afresh on
 * every public call through openStore. Each call runs its work inside guarded. There, a file found
 * damaged is renamed aside and reported as StyleDatabaseSetAsideError, a StyleNameError passes
 * through unchanged, and any other DatabaseError is given the file's path. Query binds parameters
 * and turns every engine failure into an exception. The writes in save and import run inside a
 * Transaction, so a fresh file gets its schema in the same transaction as its first styles. rename
 * and remove each run a single statement without one.
 */
#include "presets/userstylestore.h"

#include "compose/stylefile.h"
#include "presets/presetstyle.h"
#include "presets/sqlitefile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <sqlite3.h>

using SqliteFile::Connection;
using SqliteFile::DamagedDatabaseError;
using SqliteFile::Statement;

namespace {

constexpr int SchemaVersion = 1;

// The table whose rows are the styles; each gets the next rowid, so the
// rowid gives the order saved.
constexpr const char *CreateSchema = "create table style (\n"
                                     "  name TEXT PRIMARY KEY NOT NULL,  -- as the seller named the style\n"
                                     "  look TEXT NOT NULL               -- the style's fields as JSON\n"
                                     ")";

// Passed to SqliteFile::open and SqliteFile::step as the message for a statement stopped by the
// one-second limit.
QString stopped()
{
    return QCoreApplication::translate("UserStyleStore", "the query ran longer than a second and was stopped");
}

// One statement with its parameters bound as text, never pasted into the SQL.
class Query {
public:
    // SQLite numbers its parameters from 1, hence i + 1. SQLITE_TRANSIENT makes the engine copy
    // the bytes, because `text` is destroyed at the end of each iteration.
    Query(sqlite3 *db, const char *sql, const QStringList &parameters = {})
        : m_db(db), m_statement(SqliteFile::prepare(db, sql))
    {
        for (int i = 0; i < parameters.size(); ++i) {
            const QByteArray text = parameters[i].toUtf8();
            sqlite3_bind_text(m_statement.get(), i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
    }

    // Steps to the next row; false when there is none.
    bool next()
    {
        // Any result other than a row or the end throws the engine's text through fail. A stopped
        // statement has already thrown inside step.
        const int rc = SqliteFile::step(m_db, m_statement.get(), stopped);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            SqliteFile::fail(m_db);
        return rc == SQLITE_ROW;
    }

    void run()
    {
        // Drains every row. A statement that yields no rows is stepped exactly once.
        while (next()) { }
    }

    QString text(int column) const
    {
        // An SQL NULL gives a null pointer, which becomes a null QString. The length comes from
        // sqlite3_column_bytes, not from a terminating zero.
        const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(m_statement.get(), column));
        return bytes ? QString::fromUtf8(bytes, sqlite3_column_bytes(m_statement.get(), column)) : QString();
    }
    int integer(int column) const { return sqlite3_column_int(m_statement.get(), column); }

private:
    sqlite3 *m_db;
    Statement m_statement;
};

// A write transaction that is rolled back unless committed, so that a
// failure part way leaves the file as it was.
class Transaction {
public:
    // `begin immediate` takes the write lock at the start, so a locked file fails here, before any
    // statement has changed anything.
    explicit Transaction(sqlite3 *db) : m_db(db) { Query(db, "begin immediate").run(); }
    ~Transaction()
    {
        // The rollback's own result is ignored. The exception that unwound the scope is the one
        // that reaches the caller.
        if (!m_committed)
            sqlite3_exec(m_db, "rollback", nullptr, nullptr, nullptr);
    }
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit()
    {
        // m_committed is set only after commit has succeeded. If commit throws, the destructor
        // still rolls back.
        Query(m_db, "commit").run();
        m_committed = true;
    }

private:
    sqlite3 *m_db;
    bool m_committed = false;
};

// The opened database: none when the file does not exist and none is to be
// made; `fresh` when it holds no schema yet (made empty, or left empty).
struct Opened {
    Connection db;
    bool fresh = false;
};

// Returns an Opened without a connection when the file is missing and create is false, so readers
// report no styles rather than making a file.
Opened openStore(const QString &path, bool create)
{
    const QFileInfo file(path);
    if (!file.exists() && !create)
        return {};
    // A FIFO or a device under the name would block or never end.
    if (file.exists() && !file.isFile())
        throw DatabaseError(QCoreApplication::translate("UserStyleStore", "not a regular file"));

    // With create, a missing file is made empty by the engine and is then reported as fresh.
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    Opened opened {SqliteFile::open(path, flags, "style", stopped)};
    sqlite3 *db = opened.db.get();

    Query version(db, "pragma user_version");
    version.next();
    const int schemaVersion = version.integer(0);
    Query objects(db, "select count(*) from sqlite_schema");
    objects.next();
    if (schemaVersion == 0 && objects.integer(0) == 0) {
        opened.fresh = true;   // an empty file: no styles yet
        return opened;
    }
    if (schemaVersion != SchemaVersion) {
        throw DamagedDatabaseError(
            QCoreApplication::translate("UserStyleStore", "schema version %1, where this program reads version %2")
                .arg(schemaVersion)
                .arg(SchemaVersion));
    }
    // The Query constructor only prepares the statement, and preparing already fails for a missing
    // table or column. `limit 0` keeps the statement from reading rows even if it were stepped.
    try {
        Query(db, "select name, look from style limit 0");
    } catch (const DatabaseError &e) {
        // Rethrown as damage so that guarded sets the file aside instead of reporting a passing
        // error.
        throw DamagedDatabaseError(e.message());   // "no such table: style", "no such column: look"
    }
    return opened;
}

void createSchema(sqlite3 *db)
{
    Query(db, CreateSchema).run();
    Query(db, QByteArray("pragma user_version = " + QByteArray::number(SchemaVersion)).constData()).run();
}

QStringList storedNames(sqlite3 *db)
{
    QStringList names;
    // The rowid order is the order in which the styles were first stored.
    Query query(db, "select name from style order by rowid");
    while (query.next())
        names.append(query.text(0));
    return names;
}

// True when a row with that exact name exists. Names are compared as stored text.
bool stored(sqlite3 *db, const QString &name)
{
    Query query(db, "select 1 from style where name = ?", {name});
    return query.next();
}

// A style whose JSON cannot be read becomes a plain DatabaseError, not a DamagedDatabaseError. The
// file is therefore kept, and the whole call fails, naming that style.
SearchBoxStyle readLook(const QString &name, const QString &look)
{
    try {
        return styleFromJson(look.toUtf8());
    } catch (const SettingsFileError &e) {
        throw DatabaseError(QCoreApplication::translate("UserStyleStore", "the style \"%1\" cannot be read: %2")
                                .arg(name, e.message()));
    }
}

void store(sqlite3 *db, const NamedStyle &style)
{
    // On a taken name only `look` is updated, so the row and its rowid stay and the replaced style
    // keeps its place in the order.
    Query(db, "insert into style (name, look) values (?, ?) on conflict (name) do update set look = excluded.look",
        {style.name, QString::fromUtf8(styleToJson(style.style))})
        .run();
}

void checkStyleName(const QString &name)
{
    if (!isStyleName(name))
        throw StyleNameError(QCoreApplication::translate(
            "UserStyleStore", "A style's name needs a character besides spaces and fits on one line"));
}

// A name the store can take: a style name, and no shipped style's.
void checkName(const QString &name)
{
    checkStyleName(name);
    if (isShippedStyleName(name))
        throw StyleNameError(
            QCoreApplication::translate("UserStyleStore", "\"%1\" is the name of a shipped style").arg(name));
}

[[noreturn]] void noSuchStyle(const QString &name)
{
    throw StyleNameError(QCoreApplication::translate("UserStyleStore", "There is no style named \"%1\"").arg(name));
}

}   // namespace

bool isShippedStyleName(const QString &name)
{
    return shippedStylePosition(name) >= 0;
}

// The catch order matters: both StyleNameError and DamagedDatabaseError derive from DatabaseError
// and must be caught before it. setAside always throws, and the exception it throws leaves from a
// handler, not from the try, so it escapes unwrapped. No path falls off the end.
template<typename Work> auto UserStyleStore::guarded(Work &&work)
{
    try {
        return work();
    } catch (const DamagedDatabaseError &e) {
        setAside(e.message());
    } catch (const StyleNameError &) {
        throw;
    } catch (const DatabaseError &e) {
        throw DatabaseError(
            QCoreApplication::translate("UserStyleStore", "Style database \"%1\": %2").arg(m_path, e.message()));
    }
}

void UserStyleStore::setAside(const QString &reason)
{
    // A name of its own, so that no earlier broken file is replaced.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // The stamp has second resolution, so two failures within one second get "<stamp>-2",
    // "<stamp>-3", and so on. isSymLink also catches a dangling link, which QFileInfo::exists
    // reports as absent.
    QString aside = m_path + QStringLiteral(".broken-") + stamp;
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = m_path + QStringLiteral(".broken-%1-%2").arg(stamp).arg(n);

    // If the rename fails, the unreadable file stays in place and the error says it could not be
    // moved.
    if (!QFile::rename(m_path, aside)) {
        throw DatabaseError(QCoreApplication::translate("UserStyleStore",
            "The style database \"%1\" cannot be read: %2\nIt could not be set aside as \"%3\" either.")
                                .arg(m_path, reason, aside));
    }
    // A journal left beside the file belongs to it: a new database would
    // otherwise take it for its own and play it back.
    for (const char *suffix : {"-journal", "-wal", "-shm"}) {
        // A journal that cannot be moved is left where it is, without an error.
        if (QFileInfo(m_path + QLatin1String(suffix)).isFile())
            QFile::rename(m_path + QLatin1String(suffix), aside + QLatin1String(suffix));
    }
    // Always thrown, even after a successful rename, so the caller learns the new path from
    // setAsidePath().
    throw StyleDatabaseSetAsideError(QCoreApplication::translate("UserStyleStore",
                                         "The style database \"%1\" cannot be read: %2\n"
                                         "It was set aside as \"%3\"; the next style saved starts a new one.")
                                         .arg(m_path, reason, aside),
        aside);
}

QList<NamedStyle> UserStyleStore::styles()
{
    return guarded([&] {
        QList<NamedStyle> styles;
        // A missing file and a fresh one both mean no styles, not an error.
        const Opened opened = openStore(m_path, false);
        if (!opened.db || opened.fresh)
            return styles;
        Query query(opened.db.get(), "select name, look from style order by rowid");
        while (query.next())
            styles.append({query.text(0), readLook(query.text(0), query.text(1))});
        return styles;
    });
}

QStringList UserStyleStore::names()
{
    return guarded([&] {
        const Opened opened = openStore(m_path, false);
        return !opened.db || opened.fresh ? QStringList() : storedNames(opened.db.get());
    });
}

bool UserStyleStore::contains(const QString &name)
{
    return guarded([&] {
        const Opened opened = openStore(m_path, false);
        // Short-circuits, so no query runs on a missing or fresh file.
        return opened.db && !opened.fresh && stored(opened.db.get(), name);
    });
}

std::optional<SearchBoxStyle> UserStyleStore::load(const QString &name)
{
    return guarded([&]() -> std::optional<SearchBoxStyle> {
        const Opened opened = openStore(m_path, false);
        if (!opened.db || opened.fresh)
            return std::nullopt;
        Query query(opened.db.get(), "select look from style where name = ?", {name});
        // nullopt is returned both for a missing file and for a name that is not stored.
        if (!query.next())
            return std::nullopt;
        return readLook(name, query.text(0));
    });
}

void UserStyleStore::save(const NamedStyle &style)
{
    // The name is checked before the file is opened, so a bad name never creates the file or sets
    // it aside.
    checkName(style.name);
    guarded([&] {
        const Opened opened = openStore(m_path, true);
        // The transaction is begun before the schema is created, so the schema and the first style
        // are committed together or not at all.
        Transaction transaction(opened.db.get());
        if (opened.fresh)
            createSchema(opened.db.get());
        store(opened.db.get(), style);
        transaction.commit();
    });
}

void UserStyleStore::rename(const QString &name, const QString &newName)
{
    checkName(newName);
    guarded([&] {
        // No transaction here: the existence checks and the single update are separate statements.
        const Opened opened = openStore(m_path, false);
        if (!opened.db || opened.fresh || !stored(opened.db.get(), name))
            noSuchStyle(name);
        // Renaming to the same name is a no-op, but only after the old name has been found.
        if (newName == name)
            return;
        // The update changes only `name`, so the style keeps its rowid and therefore its place.
        if (stored(opened.db.get(), newName))
            throw StyleNameError(
                QCoreApplication::translate("UserStyleStore", "A style named \"%1\" exists already").arg(newName));
        Query(opened.db.get(), "update style set name = ? where name = ?", {newName, name}).run();
    });
}

void UserStyleStore::remove(const QString &name)
{
    guarded([&] {
        const Opened opened = openStore(m_path, false);
        if (!opened.db || opened.fresh || !stored(opened.db.get(), name))
            noSuchStyle(name);
        Query(opened.db.get(), "delete from style where name = ?", {name}).run();
    });
}

void UserStyleStore::exportTo(const QString &file)
{
    // Goes through styles(), so a damaged file is set aside here as well.
    writeStyleFile(file, styles());
}

StyleImport UserStyleStore::readImport(const QString &file)
{
    StyleImport import {readStyleFile(file), {}};
    // A name that appears twice in the file is a clash only if the store or a shipped style
    // already has it.
    const QStringList own = names();
    for (const NamedStyle &style : import.styles) {
        if (own.contains(style.name) || isShippedStyleName(style.name))
            import.clashes.append(style.name);
    }
    return import;
}

QStringList UserStyleStore::import(const StyleImport &import, const QHash<QString, ClashAnswer> &answers)
{
    // Every name is checked before the file is opened, so one bad name refuses the whole import.
    for (const NamedStyle &style : import.styles)
        checkStyleName(style.name);   // a shipped style's name is taken as a clash
    return guarded([&] {
        const Opened opened = openStore(m_path, true);
        sqlite3 *db = opened.db.get();
        Transaction transaction(db);
        if (opened.fresh)
            createSchema(db);

        // Names taken: the store's, the shipped ones, and every name of the
        // file, so that a new name meets none of the styles still to come.
        QSet<QString> taken;
        // taken holds every name the store already has, plus the shipped names checked separately
        // in newName.
        for (const QString &name : storedNames(db))
            taken.insert(name);
        for (const NamedStyle &style : import.styles)
            taken.insert(style.name);
        // candidate starts empty, so the first pass always builds "name (2)". Each taken or
        // shipped result moves on to the next number. For example, "Red" with "Red (2)" taken
        // gives "Red (3)", which then joins taken so that a later rename in the same import skips
        // it.
        auto newName = [&](const QString &name) {
            QString candidate;
            for (int n = 2; candidate.isEmpty() || taken.contains(candidate) || isShippedStyleName(candidate); ++n)
                candidate = QStringLiteral("%1 (%2)").arg(name).arg(n);
            taken.insert(candidate);
            return candidate;
        };

        QStringList storedAs;
        for (const NamedStyle &style : import.styles) {
            QString name = style.name;
            // A shipped name is always renamed, whatever the answers say.
            if (isShippedStyleName(name)) {
                name = newName(name);
            } else if (stored(db, name)) {
                const ClashAnswer answer = answers.value(name, ClashAnswer::KeepBoth);
                if (answer == ClashAnswer::Skip)
                    continue;
                // Replace falls through with the same name, and store's upsert overwrites the
                // style in its place.
                if (answer == ClashAnswer::KeepBoth)
                    name = newName(name);
            }
            store(db, {name, style.style});
            storedAs.append(name);
        }
        // Only now do all the stores become visible. An exception before this point leaves the
        // file as it was.
        transaction.commit();
        return storedAs;
    });
}
