#pragma once

#include "base/errors.h"
#include "compose/searchboxsettings.h"

#include <QByteArray>
#include <QStringView>

#include <functional>

class QIODevice;
#include <QJsonParseError>
#include <QJsonValue>

// A settings file is a JSON object whose keys are setting names; values are
// strings, and booleans for the check box and the radio buttons. A missing key
// keeps its default.

// Reads a whole settings file. Throws SettingsFileError naming the problem
// (malformed JSON, not an object, an unknown key, a value of the wrong type,
// a NUL character in a value, whether raw or written as \u0000, a key given
// twice, an escaped half of a surrogate pair in a value). A preset style,
// edition or scene given by its display name or English name reads as the
// text a design stores (storedvalues.h).
SearchBoxSettings settingsFromJson(const QByteArray &json);

// The JSON reader's reason for a malformed file in the program's catalogue:
// Qt's own wording under C and English, the program's own words in Chinese.
QString jsonProblem(QJsonParseError::ParseError error);

// The settings as an indented JSON object, in the order of the window.
QByteArray settingsToJson(const SearchBoxSettings &settings);

// One member of a settings object, checked as settingsFromJson checks it: a
// text setting's value is a string without a NUL character or an unpaired
// surrogate, a flag's is true or false. Throws SettingsFileError naming the
// setting `key` otherwise. Files that hold settings among other things (the
// seller's styles) read their settings with these.
QString settingText(const QString &key, const QJsonValue &value);
bool settingFlag(const QString &key, const QJsonValue &value);

// A value as the settings file writes it: compact JSON ("a\"b", true).
QByteArray jsonText(const QJsonValue &value);

// Writes settingsToJson(settings) to the device piece by piece, so that a
// large custom HTML is never copied whole; false when a write failed.
bool writeSettingsJson(QIODevice &out, const SearchBoxSettings &settings);

// Hands settingsToJson(settings) to `put` in pieces of about a megabyte, so
// that a large custom HTML is never copied whole; stops and answers false as
// soon as `put` does. Only the breaks between members are raw line breaks in
// a piece; those inside values are escaped.
bool writeSettingsJsonPieces(const SearchBoxSettings &settings, const std::function<bool(const QByteArray &)> &put);

// Appends the text as a JSON string, quotes included, as Qt's JSON writer
// writes it: UTF-8, with \", \\, \b, \f, \n, \r, \t and \u00XX for the
// other control characters, and an unpaired surrogate as \uXXXX.
void appendJsonString(QByteArray &out, QStringView text);
