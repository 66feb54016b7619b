#pragma once

#include "base/errors.h"
#include "compose/searchboxsettings.h"

#include <QByteArray>
#include <QString>

#include <functional>

// A design file keeps one design: the settings JSON that searchbox-compose
// reads and `searchbox-compose --defaults` prints, as UTF-8 text with the keys
// in the window's order, pretty-printed so that two versions diff well.

// Reads and checks the whole file. A missing key takes its default. Throws
// FileError "Cannot open design file "<path>". <problem>" when the file cannot
// be read (anything but a regular file of at most 256 MiB is refused without
// waiting: readBoundedFile), is not UTF-8 text, or is not a valid settings object (malformed, an
// unknown key, a value of the wrong type, a NUL character); nothing is
// returned then, so the caller changes nothing.
SearchBoxSettings readDesignFile(const QString &path);

// Reads a whole JSON file of the program's own (a design, the seller's
// styles carried to another machine): at most 256 MiB, and UTF-8 text.
// Throws the FileError that `cannotOpen` makes of the problem ("The file is
// larger than 256 MiB.", "The file is not UTF-8 text.", the system's reason).
QByteArray readJsonFile(const QString &path, const std::function<FileError(const QString &problem)> &cannotOpen);

// Writes the design atomically: the old file stays whole until the new one is
// on the disk. A design kept behind a link is written to the file the link
// names, and a file that exists keeps its permissions. Throws FileError
// "Cannot create file "<path>". <reason>" when the file cannot be created or
// put in place, and "Stream write error" when writing fails.
void writeDesignFile(const QString &path, const SearchBoxSettings &settings);
