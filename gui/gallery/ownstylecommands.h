#pragma once

#include "compose/searchboxsettings.h"

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;
class UserStyleStore;

// The seller's own styles, kept with UserStyleStore, through the program's
// dialogs: each command asks what it needs, and throws the store's errors
// (DatabaseError, StyleNameError, FileError) for the caller's error report.

// 保存为样式...: asks for a name and saves the design's style under it; a
// style of that name is replaced only when the seller says so. Answers the
// name saved, or nothing when the seller cancelled.
std::optional<QString> saveDesignStyle(QWidget *owner, UserStyleStore &store, const SearchBoxSettings &design);

// Asks for the style's new name and renames it. Answers the new name, or
// nothing when the seller cancelled or kept the name.
std::optional<QString> renameOwnStyle(QWidget *owner, UserStyleStore &store, const QString &name);

// Asks first, then deletes the style. Answers whether it was deleted.
bool deleteOwnStyle(QWidget *owner, UserStyleStore &store, const QString &name);

// Asks for a file and writes every own style into it. Answers whether it
// was written.
bool exportOwnStyles(QWidget *owner, UserStyleStore &store);

// Asks for a style file, then about each of its styles whose name one of the
// seller's styles has (替换 / 保留两者 / 跳过), and stores them all at once.
// A style named like a shipped one is kept under a new name without asking.
// Answers the names stored, in the file's order.
QStringList importOwnStyles(QWidget *owner, UserStyleStore &store);
