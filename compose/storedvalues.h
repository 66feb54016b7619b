#pragma once

#include "compose/searchboxsettings.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// A design names three of its choices by their text: the preset style last
// applied (cbbsousuostyle, with the chooser's prompt 选择默认样式 before
// any), the shop's edition (cbb1) and the scene (cbb2). Design files, style
// files, recovery copies and the tools read those texts, so they are stored
// as they are in every language. The window shows each stored text by its
// display name in the window's language, and reads a display name, or the
// English one in any language, as the stored text it names.

// The stored texts of a field's drop-down items, in their order: cbb1's
// editions, cbb2's scenes, cbbsousuostyle's eight shipped preset styles.
// Empty for any other field.
QStringList storedItems(QStringView field);

// The name the window shows for a stored text, in its language; any other
// text (a seller's own style name, a text typed into a drop-down) as it is.
QString displayName(const QString &stored);

// The stored text of the field that the text names: a stored text itself,
// its display name in the window's language or its English name. Any other
// text is returned as it is.
QString storedValue(QStringView field, const QString &text);

// Whether the text names that stored text, as storedValue() reads it.
bool namesStoredValue(const QString &text, const QString &stored);

// The design with each of the three fields read as the stored text it names.
SearchBoxSettings withStoredValues(SearchBoxSettings design);
