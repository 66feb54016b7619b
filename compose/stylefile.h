#pragma once

#include "compose/searchboxstyle.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Styles as JSON, in the design file's conventions: UTF-8, keys in the
// window's order, indented four spaces a level, so that two versions diff
// well. A style's fields are the design file's keys and values (strings, true
// or false for chk2); a style file carries the seller's styles to another
// machine:
//
//     {
//         "styles": [
//             {
//                 "name": "红底白字",
//                 "edtwenbenbgs": "#fff",
//                 ...
//             }
//         ]
//     }

// One style as a JSON object of the fields it holds.
QByteArray styleToJson(const SearchBoxStyle &style);

// Reads one style's object. A key that is no style field, a value of the
// wrong type, a NUL character or an unpaired surrogate is refused as in a
// design file: throws SettingsFileError naming the problem.
SearchBoxStyle styleFromJson(const QByteArray &json);

// The styles as a style file, in their order.
QByteArray stylesToJson(const QList<NamedStyle> &styles);

// Reads a whole style file. Besides the checks of a style's object, each
// style needs a name (isStyleName), and no name may come twice. Throws
// SettingsFileError naming the problem and the style; nothing is returned
// then.
QList<NamedStyle> stylesFromJson(const QByteArray &json);

// Reads a style file from the disk, through the design files' bounded
// reader. Throws FileError "Cannot open style file "<path>". <problem>".
QList<NamedStyle> readStyleFile(const QString &path);

// Writes a style file atomically (see writeFileAtomically). Throws FileError
// naming the file when it cannot be written.
void writeStyleFile(const QString &path, const QList<NamedStyle> &styles);
