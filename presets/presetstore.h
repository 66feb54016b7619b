#pragma once

#include "presets/sqlitefile.h"

#include <QString>

#include <span>

// One row of the table "search": the values that a preset style writes into
// the search-box settings.
struct StylePreset {
    QString textInputImage;   // background image of the text input  -> edtwenbenbg
    QString buttonImage;   // background image of the submit button -> edtanniubg
    QString textInputWidth;   // text-input width                    -> edtwenbenkuan
    QString buttonWidth;   // submit-button width                 -> edtanniukuan
    QString boxHeight;   // search-box height                   -> edtsousuogao
    QString buttonCaption;   // submit-button caption               -> edtanniuzi
    QString textIndent;   // left indent of the text             -> edtzuosuojin
};

// The eight preset styles in the chooser's order: caption (the name a design
// stores, compose/storedvalues.h) and database key.
struct PresetStyle {
    QString caption;
    QString key;
};
std::span<const PresetStyle> presetStyles();

// The preset database, read only. A closed store opens itself again on the
// next load, so a database that was missing at start is used as soon as the
// file is in place.
class PresetStore {
public:
    PresetStore() = default;
    PresetStore(const PresetStore &) = delete;
    PresetStore &operator=(const PresetStore &) = delete;

    // Fixes the database path, opens it and checks its structure. Throws
    // DatabaseError "Database "<path>" does not exist", or "Database "<path>":
    // " followed by what is wrong: the kind of a file that is not a regular
    // one (a FIFO, a device, a folder: refused before the engine opens it) or
    // the engine's text ("file is not a database", "database is locked",
    // "database disk image is malformed" followed by the check's first
    // finding, or "\"search\" is not a table" for a view or a virtual table of
    // that name); the store then stays closed.
    void open(const QString &path);
    bool isOpen() const { return m_db != nullptr; }

    // Reads the style at the chooser's position. The whole row is read before
    // anything is returned. Throws DatabaseError for a position outside the
    // list ("No SQL statement provided"), and, with the file named in front as
    // at open, for a database that cannot be opened or read, a missing column
    // ("unqry1: Field 'mzi' not found") or a key with no row. Here as at open,
    // a statement that runs longer than a second is stopped and reported.
    StylePreset load(int position);

    // How many of the chooser's preset styles the database holds a row for:
    // the styles that loading can give. Throws DatabaseError as load() does.
    int shippedStyleCount();

private:
    void openConnection();
    // The engine's work on the file; load() puts the file's name in front of
    // its errors.
    static StylePreset readStyle(sqlite3 *db, const PresetStyle &style);

    QString m_path;
    SqliteFile::Connection m_db;
};
