#include "compose/settingsjson.h"

#include "compose/jsonkeys.h"
#include "compose/storedvalues.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>

namespace {

[[noreturn]] void fail(const QString &message)
{
    throw SettingsFileError(message);
}

}   // namespace

QString jsonProblem(QJsonParseError::ParseError error)
{
    switch (error) {
    case QJsonParseError::NoError: break;
    case QJsonParseError::UnterminatedObject: return QCoreApplication::translate("SettingsFile", "unterminated object");
    case QJsonParseError::MissingNameSeparator:
        return QCoreApplication::translate("SettingsFile", "missing name separator");
    case QJsonParseError::UnterminatedArray: return QCoreApplication::translate("SettingsFile", "unterminated array");
    case QJsonParseError::MissingValueSeparator:
        return QCoreApplication::translate("SettingsFile", "missing value separator");
    case QJsonParseError::IllegalValue: return QCoreApplication::translate("SettingsFile", "illegal value");
    case QJsonParseError::TerminationByNumber:
        return QCoreApplication::translate("SettingsFile", "invalid termination by number");
    case QJsonParseError::IllegalNumber: return QCoreApplication::translate("SettingsFile", "illegal number");
    case QJsonParseError::IllegalEscapeSequence:
        return QCoreApplication::translate("SettingsFile", "invalid escape sequence");
    case QJsonParseError::IllegalUTF8String: return QCoreApplication::translate("SettingsFile", "invalid UTF8 string");
    case QJsonParseError::UnterminatedString: return QCoreApplication::translate("SettingsFile", "unterminated string");
    case QJsonParseError::MissingObject:
        return QCoreApplication::translate("SettingsFile", "object is missing after a comma");
    case QJsonParseError::DeepNesting: return QCoreApplication::translate("SettingsFile", "too deeply nested document");
    case QJsonParseError::DocumentTooLarge: return QCoreApplication::translate("SettingsFile", "too large document");
    case QJsonParseError::GarbageAtEnd:
        return QCoreApplication::translate("SettingsFile", "garbage at the end of the document");
    }
    return QJsonParseError {0, error}.errorString();
}

QString settingText(const QString &key, const QJsonValue &value)
{
    if (!value.isString())
        fail(QCoreApplication::translate("SettingsFile", "setting \"%1\" must be a string").arg(key));
    QString text = value.toString();
    // The code is built in line lists, which end a text at its first NUL:
    // the rest of the setting and everything after it would be lost from the
    // code without a word.
    if (text.contains(QChar(u'\0')))
        fail(QCoreApplication::translate("SettingsFile", "setting \"%1\" holds a NUL character").arg(key));
    // An escaped half of a surrogate pair ("\ud83d") is no character; the
    // code would get "?" in its place.
    if (!text.isValidUtf16())
        fail(QCoreApplication::translate(
            "SettingsFile", "setting \"%1\" holds an unpaired surrogate, which is no character")
                 .arg(key));
    return text;
}

bool settingFlag(const QString &key, const QJsonValue &value)
{
    if (!value.isBool())
        fail(QCoreApplication::translate("SettingsFile", "setting \"%1\" must be true or false").arg(key));
    return value.toBool();
}

SearchBoxSettings settingsFromJson(const QByteArray &json)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        fail(QCoreApplication::translate("SettingsFile", "malformed JSON at offset %1: %2")
                 .arg(parseError.offset)
                 .arg(jsonProblem(parseError.error)));
    if (!document.isObject())
        fail(QCoreApplication::translate("SettingsFile", "the settings must be a JSON object"));
    // The reader keeps one of two values given for a key: the file would say
    // two things and the design show one of them.
    if (const std::optional<QString> key = firstDuplicateKey(json))
        fail(QCoreApplication::translate("SettingsFile", "duplicate key \"%1\"").arg(*key));

    SearchBoxSettings settings;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = it.key();
        const auto texts = textSettingFields();
        const auto flags = flagSettingFields();
        const auto text = std::find_if(
            texts.begin(), texts.end(), [&](const TextSettingField &f) { return key == QLatin1String(f.name); });
        const auto flag = std::find_if(
            flags.begin(), flags.end(), [&](const FlagSettingField &f) { return key == QLatin1String(f.name); });
        if (text != texts.end()) {
            settings.*(text->member) = settingText(key, it.value());
        } else if (flag != flags.end()) {
            settings.*(flag->member) = settingFlag(key, it.value());
        } else {
            fail(QCoreApplication::translate("SettingsFile", "unknown setting \"%1\"").arg(key));
        }
    }
    // A preset's, edition's or scene's name as the window shows it reads as
    // the text a design stores.
    return withStoredValues(std::move(settings));
}

QByteArray jsonText(const QJsonValue &value)
{
    const QByteArray array = QJsonDocument(QJsonArray {value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);   // without the brackets
}

namespace {

// Characters escaped at a time into a piece of the file.
constexpr qsizetype JsonPiece = 1 << 20;

char hexDigit(unsigned value)
{
    return "0123456789abcdef"[value & 0xF];
}

void appendEscapedUnit(QByteArray &out, char16_t u)
{
    out += "\\u";
    out += hexDigit(u >> 12);
    out += hexDigit(u >> 8);
    out += hexDigit(u >> 4);
    out += hexDigit(u);
}

// Appends the characters of a JSON string's content, without its quotes.
void appendJsonContent(QByteArray &out, QStringView text)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80) {
            switch (u) {
            case u'"': out += "\\\""; break;
            case u'\\': out += "\\\\"; break;
            case u'\b': out += "\\b"; break;
            case u'\f': out += "\\f"; break;
            case u'\n': out += "\\n"; break;
            case u'\r': out += "\\r"; break;
            case u'\t': out += "\\t"; break;
            default:
                if (u < 0x20) {
                    out += "\\u00";
                    out += hexDigit(u >> 4);
                    out += hexDigit(u);
                } else {
                    out += char(u);
                }
            }
        } else if (u < 0x800) {
            out += char(0xC0 | (u >> 6));
            out += char(0x80 | (u & 0x3F));
        } else if (QChar::isHighSurrogate(u) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            const char32_t c = QChar::surrogateToUcs4(u, text[++i].unicode());
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else if (QChar::isSurrogate(u)) {
            appendEscapedUnit(out, u);   // no character: Qt writes the unit as it stands
        } else {
            out += char(0xE0 | (u >> 12));
            out += char(0x80 | ((u >> 6) & 0x3F));
            out += char(0x80 | (u & 0x3F));
        }
    }
}

// Writes the settings object through `put`, each value escaped a piece at a
// time; a piece never ends between the halves of a surrogate pair.
template<typename Put> bool writeJson(const SearchBoxSettings &settings, Put put)
{
    QByteArray piece;
    bool first = true;
    auto member = [&](const char *name) {
        piece += first ? "{\n    \"" : ",\n    \"";
        piece += name;
        piece += "\": ";
        first = false;
    };
    for (const TextSettingField &f : textSettingFields()) {
        member(f.name);
        piece += '"';
        const QStringView text = settings.*(f.member);
        for (qsizetype at = 0; at < text.size();) {
            qsizetype size = std::min(JsonPiece, text.size() - at);
            if (at + size < text.size() && text[at + size - 1].isHighSurrogate() && text[at + size].isLowSurrogate())
                --size;
            appendJsonContent(piece, text.sliced(at, size));
            at += size;
            if (piece.size() >= JsonPiece) {
                if (!put(piece))
                    return false;
                piece.clear();
            }
        }
        piece += '"';
    }
    for (const FlagSettingField &f : flagSettingFields()) {
        member(f.name);
        piece += settings.*(f.member) ? "true" : "false";
    }
    piece += "\n}\n";
    return put(piece);
}

}   // namespace

void appendJsonString(QByteArray &out, QStringView text)
{
    out += '"';
    appendJsonContent(out, text);
    out += '"';
}

QByteArray settingsToJson(const SearchBoxSettings &settings)
{
    // QJsonObject sorts its keys; the window's order reads better, so the
    // object is written member by member, as Qt's writer writes each value.
    QByteArray out;
    writeJson(settings, [&](const QByteArray &piece) {
        out += piece;
        return true;
    });
    return out;
}

bool writeSettingsJson(QIODevice &out, const SearchBoxSettings &settings)
{
    return writeJson(settings, [&](const QByteArray &piece) { return out.write(piece) == piece.size(); });
}

bool writeSettingsJsonPieces(const SearchBoxSettings &settings, const std::function<bool(const QByteArray &)> &put)
{
    return writeJson(settings, put);
}
