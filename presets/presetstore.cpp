#include "presets/presetstore.h"

#include "base/boundedread.h"
#include "base/errors.h"
#include "compose/storedvalues.h"
#include "presets/sqlitefile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace {

// The database keys of the shipped styles, in the chooser's order; their
// captions are the names a design stores (compose/storedvalues.h).
const std::array<const char *, 8> StyleKeys = {"hong", "cheng", "huang", "lv", "lan", "hei", "hui", "wu"};

using SqliteFile::fail;
using SqliteFile::prepare;
using SqliteFile::Statement;

QString presetDatabaseStopped()
{
    return QCoreApplication::translate(
        "PresetStore", "The preset database did not answer within a second; the query was stopped");
}

int step(sqlite3 *db, sqlite3_stmt *statement)
{
    return SqliteFile::step(db, statement, presetDatabaseStopped);
}

// An error of the database file, with the file named in front: the engine's
// own texts ("disk I/O error", "file is not a database") never say which
// file they mean.
DatabaseError aboutFile(const QString &path, const QString &problem)
{
    return DatabaseError(QCoreApplication::translate("PresetStore", "Database \"%1\": %2").arg(path, problem));
}

// Refuses what SQLite must not open: a missing file (the store never creates
// a database) and anything but a regular file. SQLite would wait in open()
// for a FIFO's writer for ever, and a device or a folder is no database.
void checkDatabaseFile(const QString &path)
{
    if (!QFileInfo::exists(path))
        throw DatabaseError(QCoreApplication::translate("PresetStore", "Database \"%1\" does not exist").arg(path));
    if (const std::optional<QString> problem = regularFileProblem(path))
        throw aboutFile(path, *problem);
}

}   // namespace

std::span<const PresetStyle> presetStyles()
{
    static const std::vector<PresetStyle> styles = [] {
        const QStringList captions = storedItems(u"cbbsousuostyle");
        Q_ASSERT(captions.size() == qsizetype(StyleKeys.size()));
        std::vector<PresetStyle> list;
        for (size_t i = 0; i < StyleKeys.size(); ++i)
            list.push_back({captions.at(qsizetype(i)), QLatin1String(StyleKeys[i])});
        return list;
    }();
    return styles;
}

void PresetStore::open(const QString &path)
{
    m_db.reset();
    m_path = path;
    openConnection();
}

void PresetStore::openConnection()
{
    checkDatabaseFile(m_path);
    try {
        m_db = SqliteFile::open(m_path, SQLITE_OPEN_READONLY, "search", presetDatabaseStopped);
    } catch (const DatabaseError &e) {
        throw aboutFile(m_path, e.message());
    }
}

StylePreset PresetStore::load(int position)
{
    const auto styles = presetStyles();
    if (position < 0 || position >= int(styles.size()))
        throw DatabaseError(QCoreApplication::translate("PresetStore", "No SQL statement provided"));
    if (!isOpen())
        openConnection();
    try {
        return readStyle(m_db.get(), styles[size_t(position)]);
    } catch (const DatabaseError &e) {
        throw aboutFile(m_path, e.message());
    }
}

int PresetStore::shippedStyleCount()
{
    if (!isOpen())
        openConnection();
    try {
        Statement query = prepare(m_db.get(), "select mstyle from search");
        QSet<QString> keys;
        int rc;
        while ((rc = step(m_db.get(), query.get())) == SQLITE_ROW) {
            const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(query.get(), 0));
            if (bytes)
                keys.insert(QString::fromUtf8(bytes, sqlite3_column_bytes(query.get(), 0)));
        }
        if (rc != SQLITE_DONE)
            fail(m_db.get());
        const auto styles = presetStyles();
        return int(std::count_if(
            styles.begin(), styles.end(), [&](const PresetStyle &style) { return keys.contains(style.key); }));
    } catch (const DatabaseError &e) {
        throw aboutFile(m_path, e.message());
    }
}

StylePreset PresetStore::readStyle(sqlite3 *db, const PresetStyle &style)
{
    // The key is bound as a parameter, never pasted into the statement.
    Statement query = prepare(db, "select * from search where mstyle = ?");
    const QByteArray key = style.key.toUtf8();
    sqlite3_bind_text(query.get(), 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);

    // Every column the preset needs must be there before anything is read.
    const char *const names[] = {"mleft", "mright", "mleftwidth", "mrightwidth", "mheight", "mzi", "mzuo"};
    int columns[std::size(names)];
    for (size_t i = 0; i < std::size(names); ++i) {
        columns[i] = -1;
        for (int c = 0; c < sqlite3_column_count(query.get()); ++c) {
            if (sqlite3_stricmp(sqlite3_column_name(query.get(), c), names[i]) == 0) {
                columns[i] = c;
                break;
            }
        }
        if (columns[i] < 0)
            throw DatabaseError(QCoreApplication::translate("PresetStore", "unqry1: Field '%1' not found")
                                    .arg(QLatin1String(names[i])));
    }

    const int rc = step(db, query.get());
    if (rc == SQLITE_DONE)
        throw DatabaseError(
            QCoreApplication::translate("PresetStore", "The preset style \"%1\" (%2) is not in the preset database")
                .arg(displayName(style.caption), style.key));
    if (rc != SQLITE_ROW)
        fail(db);

    auto text = [&](size_t i) {
        const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(query.get(), columns[i]));
        return bytes ? QString::fromUtf8(bytes, sqlite3_column_bytes(query.get(), columns[i])) : QString();
    };
    return {text(0), text(1), text(2), text(3), text(4), text(5), text(6)};
}
