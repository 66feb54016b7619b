#pragma once

#include "base/errors.h"
#include "compose/searchboxsettings.h"
#include "compose/searchboxstyle.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A name that the store cannot take: empty or on more than one line, a
// shipped style's, one the store has already (rename) or has not (rename,
// remove).
class StyleNameError : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

// The style database could not be read as one (not a database, damaged, a
// schema of another version, a table that is not a plain table) and was
// renamed out of the way, so that the next save starts a new one. The
// message names the file, the engine's reason and the new name.
class StyleDatabaseSetAsideError : public DatabaseError {
public:
    StyleDatabaseSetAsideError(const QString &message, const QString &setAsidePath)
        : DatabaseError(message), m_setAsidePath(setAsidePath)
    { }
    const QString &setAsidePath() const { return m_setAsidePath; }

private:
    QString m_setAsidePath;
};

// What the seller answers for an imported style whose name is taken.
enum class ClashAnswer {
    Replace,   // the imported style takes the place of the seller's
    KeepBoth,   // the imported style is stored under a new name: "name (2)"
    Skip,   // the imported style is left out
};

// A style file read for import, before anything is stored.
struct StyleImport {
    QList<NamedStyle> styles;   // the file's styles, in its order
    QStringList clashes;   // the names among them that the seller's styles have already
};

// The seller's own styles, kept in a SQLite database of their own,
// styles.db beside search.db in the working directory; search.db is never
// written. The file is opened and checked (as search.db is: one-second
// statement limit, plain-table check) for each call, and made on the first
// save. Its schema version is `pragma user_version` (1): one table "style"
// of a name and the style's JSON (styleToJson), in the order saved.
//
// Every call throws DatabaseError naming the file with the engine's own text
// ("Style database "<path>": database is locked"). A file that is no database,
// is damaged, has a schema of another version or a "style" that is not a
// plain table is renamed to "styles.db.broken-<date>-<time>", never deleted
// (its journal goes with it), and StyleDatabaseSetAsideError says so: the
// store is then empty, and the shipped styles are not touched.
class UserStyleStore {
public:
    explicit UserStyleStore(const QString &path) : m_path(path) { }
    const QString &path() const { return m_path; }

    // The styles in the order saved; none when the file does not exist yet.
    QList<NamedStyle> styles();
    QStringList names();
    bool contains(const QString &name);
    std::optional<SearchBoxStyle> load(const QString &name);

    // Saves the style under its name. A style of that name is replaced, in
    // its place: the caller asks first (contains()). Throws StyleNameError
    // for a name that is no style name or a shipped style's.
    void save(const NamedStyle &style);

    // Throws StyleNameError when there is no style `name`, or `newName` is
    // taken, a shipped style's or no style name. Renaming keeps the place.
    void rename(const QString &name, const QString &newName);

    // Throws StyleNameError when there is no style of that name.
    void remove(const QString &name);

    // Writes every style into a style file (see stylefile.h). Throws
    // FileError when the file cannot be written.
    void exportTo(const QString &file);

    // Reads a style file and names the clashes, storing nothing. Throws
    // FileError when the file cannot be read or is not a style file.
    StyleImport readImport(const QString &file);

    // Stores the styles of a read file in one transaction: all of them, or
    // none when anything fails. A clash is settled by its answer; one without
    // an answer, or one that arose since readImport, keeps both, and a
    // shipped style's name always does (a shipped style cannot be replaced).
    // A new name is "name (2)", "name (3)", ..., free in the store and in
    // the file. Returns the names stored, in the file's order.
    QStringList import(const StyleImport &styles, const QHash<QString, ClashAnswer> &answers);

private:
    template<typename Work> auto guarded(Work &&work);
    [[noreturn]] void setAside(const QString &reason);

    QString m_path;
};

// Whether the name is a shipped style's caption, which an own style cannot take.
bool isShippedStyleName(const QString &name);
