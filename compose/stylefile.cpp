/*
 * Converts seller styles to and from JSON and reads and writes whole style files. Writing builds
 * the text by hand: styleMembers puts the fields in the window's order, and objectText lays them
 * out with a list entry's name first. Reading goes through parsed, which refuses malformed JSON
 * and duplicate keys. styleFromObject then checks each member with the settings file's own checks.
 * stylesFromJson adds the file-level rules, and readStyleFile and writeStyleFile wrap it all with
 * the design files' reader and atomic writer.
 */
#include "compose/stylefile.h"

#include "base/atomicfile.h"
#include "base/errors.h"
#include "compose/designfile.h"
#include "compose/jsonkeys.h"
#include "compose/settingsjson.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>

namespace {

[[noreturn]] void fail(const QString &message)
{
    throw SettingsFileError(message);
}

// The object's members, one a line at the given indent, the first optional
// one in front; QJsonObject would sort the keys.
QByteArray objectText(const QList<std::pair<QString, QJsonValue>> &members, const QByteArray &indent)
{
    QByteArray out = "{\n";
    for (qsizetype i = 0; i < members.size(); ++i) {
        out += indent + "    " + jsonText(members[i].first) + ": " + jsonText(members[i].second);
        out += i + 1 < members.size() ? ",\n" : "\n";
    }
    return out + indent + "}";
}

// Walks the style fields in window order and keeps only those the style holds, so a preset writes
// just its few fields. A map key that is no style field is never written.
QList<std::pair<QString, QJsonValue>> styleMembers(const SearchBoxStyle &style)
{
    QList<std::pair<QString, QJsonValue>> members;
    for (const TextSettingField &f : styleTextFields()) {
        const QString key = QLatin1String(f.name);
        if (const auto it = style.texts.constFind(key); it != style.texts.cend())
            members.append({key, *it});
    }
    for (const FlagSettingField &f : styleFlagFields()) {
        const QString key = QLatin1String(f.name);
        if (const auto it = style.flags.constFind(key); it != style.flags.cend())
            members.append({key, *it});
    }
    return members;
}

// Reads a style's fields from the object, leaving out the keys in `skip`.
SearchBoxStyle styleFromObject(const QJsonObject &object, const QString &skip = {})
{
    SearchBoxStyle style;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = it.key();
        if (key == skip)
            continue;
        const auto texts = styleTextFields();
        const auto flags = styleFlagFields();
        const bool isText = std::any_of(
            texts.begin(), texts.end(), [&](const TextSettingField &f) { return key == QLatin1String(f.name); });
        const bool isFlag = std::any_of(
            flags.begin(), flags.end(), [&](const FlagSettingField &f) { return key == QLatin1String(f.name); });
        if (isText)
            style.texts.insert(key, settingText(key, it.value()));
        else if (isFlag)
            style.flags.insert(key, settingFlag(key, it.value()));
        else
            fail(QCoreApplication::translate("StyleFile", "\"%1\" is not a style setting").arg(key));
    }
    return style;
}

QJsonDocument parsed(const QByteArray &json)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // Uses the "SettingsFile" context, sharing its wording and translations with the settings
    // reader.
    if (parseError.error != QJsonParseError::NoError)
        fail(QCoreApplication::translate("SettingsFile", "malformed JSON at offset %1: %2")
                 .arg(parseError.offset)
                 .arg(jsonProblem(parseError.error)));
    // A reader keeps one of two values given for a key without a word.
    if (const std::optional<QString> key = firstDuplicateKey(json))
        fail(QCoreApplication::translate("SettingsFile", "duplicate key \"%1\"").arg(*key));
    return document;
}

}   // namespace

QByteArray styleToJson(const SearchBoxStyle &style)
{
    return objectText(styleMembers(style), {}) + '\n';
}

SearchBoxStyle styleFromJson(const QByteArray &json)
{
    const QJsonDocument document = parsed(json);
    if (!document.isObject())
        fail(QCoreApplication::translate("StyleFile", "a style must be a JSON object"));
    return styleFromObject(document.object());
}

QByteArray stylesToJson(const QList<NamedStyle> &styles)
{
    // An empty list comes out as "styles": [] on one line. Otherwise each entry starts on its own
    // line, eight spaces in, with "name" as its first member.
    QByteArray out = "{\n    \"styles\": [";
    for (qsizetype i = 0; i < styles.size(); ++i) {
        QList<std::pair<QString, QJsonValue>> members = styleMembers(styles[i].style);
        members.prepend({QStringLiteral("name"), styles[i].name});
        out += i == 0 ? "\n        " : ",\n        ";
        out += objectText(members, "        ");
    }
    out += styles.isEmpty() ? "]\n}\n" : "\n    ]\n}\n";
    return out;
}

QList<NamedStyle> stylesFromJson(const QByteArray &json)
{
    const QJsonDocument document = parsed(json);
    const QJsonObject file = document.object();
    // QJsonDocument::object() gives an empty object for a non-object document. So one message
    // covers both a non-object file and a missing or non-array "styles".
    if (!document.isObject() || !file.value(QLatin1String("styles")).isArray())
        fail(QCoreApplication::translate("StyleFile", "a style file is a JSON object with a \"styles\" list"));
    // "styles" is the only key a style file may hold.
    for (auto it = file.begin(); it != file.end(); ++it) {
        if (it.key() != QLatin1String("styles"))
            fail(QCoreApplication::translate("StyleFile", "unknown key \"%1\"").arg(it.key()));
    }

    QList<NamedStyle> styles;
    QSet<QString> names;
    const QJsonArray list = file.value(QLatin1String("styles")).toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (!list[i].isObject())
            fail(QCoreApplication::translate("StyleFile", "style %1 in the list is not a JSON object").arg(i + 1));
        const QJsonObject entry = list[i].toObject();
        const QJsonValue name = entry.value(QLatin1String("name"));
        if (!name.isString() || !isStyleName(name.toString()))
            fail(QCoreApplication::translate("StyleFile", "style %1 in the list has no valid name").arg(i + 1));
        // Names are compared exactly, so "A" and "a" count as two styles. The name is checked
        // before any of the entry's fields.
        if (names.contains(name.toString()))
            fail(
                QCoreApplication::translate("StyleFile", "the style \"%1\" is in the file twice").arg(name.toString()));
        names.insert(name.toString());
        // A field error is rethrown with the style's name in front. Entries without a usable name
        // were refused above by their position instead.
        try {
            styles.append({name.toString(), styleFromObject(entry, QStringLiteral("name"))});
        } catch (const SettingsFileError &e) {
            fail(QCoreApplication::translate("StyleFile", "style \"%1\": %2").arg(name.toString(), e.message()));
        }
    }
    return styles;
}

QList<NamedStyle> readStyleFile(const QString &path)
{
    auto cannotOpen = [&](const QString &problem) {
        return FileError(
            QCoreApplication::translate("StyleFile", "Cannot open style file \"%1\". %2").arg(path, problem));
    };
    // The same message builder serves the reader's own failures and the content errors below. Both
    // then begin "Cannot open style file".
    const QByteArray bytes = readJsonFile(path, cannotOpen);
    try {
        return stylesFromJson(bytes);
    } catch (const SettingsFileError &e) {
        throw cannotOpen(QString::fromUtf8(e.what()));   // up to a NUL a key may hold
    }
}

void writeStyleFile(const QString &path, const QList<NamedStyle> &styles)
{
    // The whole file is built in memory before writing, so a failed build leaves the old file
    // untouched.
    writeFileAtomically(path, stylesToJson(styles));
}
