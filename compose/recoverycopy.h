#pragma once

#include "base/fileidentity.h"
#include "compose/searchboxsettings.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

// A recovery copy keeps a design that differs from its saved state, so that
// nothing is lost when the program ends without asking (a crash, a power
// cut, kill -9). Copies lie in the folder "recovery" of the working
// directory, one per window ("recovery/XXXXXX.json", each beside its lock),
// as a small JSON object: the file the design belongs to (null for a design
// without a file), the version of that file that the design was last read
// from or saved to ("device:inode:size:modified-ns", null when not known), so
// that saving a recovered design still notices a file changed since, the
// time of the change it holds (UTC, ISO 8601), and the design as the design
// file keeps it:
//
//     {
//         "file": "/home/seller/mybox.json",
//         "fileVersion": "2049:1311:5120:1714528984123456789",
//         "time": "2024-05-01T02:03:04Z",
//         "design": {
//             "edtshop": "http://brellum.taobao.com",
//             ...
//         }
//     }
struct RecoveryCopy {
    SearchBoxSettings design;
    QString file;   // the design's file as an absolute path; empty for none
    QDateTime time;   // when the design was last changed
    std::optional<FileIdentity> fileVersion;   // of `file` when last read or written
};

// The folder of the recovery copies: "recovery" in the working directory.
QString recoveryFolder();

// The copy's text, as described above.
QByteArray recoveryCopyText(const RecoveryCopy &copy);

// Reads a copy. Throws FileError "Cannot open recovery copy "<path>".
// <problem>" when the file cannot be read (as readJsonFile refuses it), is
// not a JSON object of the form above, or holds a design that the design
// file would refuse.
RecoveryCopy readRecoveryCopy(const QString &path);

// Reads a copy's text. Throws SettingsFileError naming the problem.
RecoveryCopy recoveryCopyFromJson(const QByteArray &json);

// Writes the copy through QSaveFile, piece by piece from the design's texts
// (a large design's whole text is never made): the old copy stays whole
// until the new one is on the disk. `superseded` is asked before each piece
// of about a megabyte and before the copy is put in place: once it says yes,
// the write stops, the old copy stays, and the answer is false. True when the
// copy was put in place. Throws FileError as writeDesignFile does.
bool writeRecoveryCopy(const QString &path, const RecoveryCopy &copy, const std::function<bool()> &superseded);
