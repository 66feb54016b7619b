/*
 * Serialises a recovery copy (source file path, file version, UTC time and the design) as indented
 * JSON and reads it back. writeCopyText streams the text piece by piece into a callback.
 * recoveryCopyText collects those pieces into one array, and writeRecoveryCopy feeds them into a
 * QSaveFile, asking before each piece whether the copy has been superseded. Reading loads the
 * bytes with readJsonFile, then recoveryCopyFromJson checks the object's shape; readRecoveryCopy
 * rewraps any settings error as a FileError naming the path.
 */
#include "compose/recoverycopy.h"

#include "base/atomicfile.h"
#include "base/errors.h"
#include "compose/designfile.h"
#include "compose/settingsjson.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace {

// Example: device 2, inode 7, size 10 and modifiedNs 5 give "2:7:10:5" with its quotes; a missing
// version is a bare null.
QByteArray versionText(const std::optional<FileIdentity> &version)
{
    if (!version)
        return "null";
    return '"' + QByteArray::number(version->device) + ':' + QByteArray::number(version->inode) + ':'
         + QByteArray::number(version->size) + ':' + QByteArray::number(version->modifiedNs) + '"';
}

// Answers false for a value that is no version.
bool readVersion(const QJsonValue &value, std::optional<FileIdentity> &version)
{
    // The reset comes first, so a false answer leaves no partial version behind.
    version.reset();
    if (value.isUndefined() || value.isNull())
        return true;
    // A value that is not a string converts to empty text, which splits into one part and fails
    // the count of four.
    const QStringList parts = value.toString().split(QLatin1Char(':'));
    if (parts.size() != 4)
        return false;
    FileIdentity read;
    bool ok[4];
    read.device = parts[0].toULongLong(&ok[0]);
    read.inode = parts[1].toULongLong(&ok[1]);
    read.size = parts[2].toLongLong(&ok[2]);
    read.modifiedNs = parts[3].toLongLong(&ok[3]);
    if (!(ok[0] && ok[1] && ok[2] && ok[3]))
        return false;
    version = read;
    return true;
}

// Hands the copy's text to `put` piece by piece, the design as the design
// file writes it, each of its lines indented as a member of the copy; the
// whole text of a large design is never made. Stops and answers false as
// soon as `put` does.
bool writeCopyText(const RecoveryCopy &copy, const std::function<bool(const QByteArray &)> &put)
{
    QByteArray head = "{\n    \"file\": ";
    head += copy.file.isEmpty() ? QByteArray("null") : jsonText(copy.file);
    // Without a file, the version is written as null even when one is set.
    head += ",\n    \"fileVersion\": " + versionText(copy.file.isEmpty() ? std::nullopt : copy.fileVersion);
    head += ",\n    \"time\": " + jsonText(copy.time.toUTC().toString(Qt::ISODate));
    head += ",\n    \"design\": ";
    if (!put(head))
        return false;
    // A piece's last line break waits for the next piece: the design's very
    // last one is left out.
    bool lineBreakHeld = false;
    // Example: pieces "a\nb\n" and "c\n" become "a\n    b" and then "\n    c"; the last held break
    // is dropped, and the closing brace is written after it.
    const bool whole = writeSettingsJsonPieces(copy.design, [&](const QByteArray &piece) {
        QByteArray lines = piece;
        const bool endsWithBreak = lines.endsWith('\n');
        if (endsWithBreak)
            lines.chop(1);
        lines.replace('\n', "\n    ");   // values hold no raw line breaks
        if (lineBreakHeld)
            lines.prepend("\n    ");
        lineBreakHeld = endsWithBreak;
        return put(lines);
    });
    // The closing brace is written only when every design piece was accepted.
    return whole && put("\n}\n");
}

}   // namespace

QString recoveryFolder()
{
    // The path is relative to the working directory at the moment of the call.
    return QDir::currentPath() + QStringLiteral("/recovery");
}

QByteArray recoveryCopyText(const RecoveryCopy &copy)
{
    QByteArray text;
    // The callback accepts every piece, and the answer is not checked.
    writeCopyText(copy, [&](const QByteArray &piece) {
        text += piece;
        return true;
    });
    return text;
}

RecoveryCopy recoveryCopyFromJson(const QByteArray &json)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        throw SettingsFileError(QCoreApplication::translate("SettingsFile", "malformed JSON at offset %1: %2")
                                    .arg(parseError.offset)
                                    .arg(jsonProblem(parseError.error)));
    const QJsonObject object = document.object();
    const QJsonValue file = object.value(QLatin1String("file"));
    const QDateTime time = QDateTime::fromString(object.value(QLatin1String("time")).toString(), Qt::ISODate);
    const QJsonValue design = object.value(QLatin1String("design"));
    std::optional<FileIdentity> version;
    // Any failed condition gives the same message: a document that is not an object, a file that
    // is neither null nor text, a bad version, an unreadable time, or a design that is not an
    // object.
    if (!document.isObject() || !(file.isNull() || file.isString())
        || !readVersion(object.value(QLatin1String("fileVersion")), version) || !time.isValid() || !design.isObject())
        throw SettingsFileError(
            QCoreApplication::translate("RecoveryCopy", "It is not an object of the file, the time and the design."));
    // The design object is serialised again and handed to settingsFromJson; a null file becomes an
    // empty path.
    return {settingsFromJson(QJsonDocument(design.toObject()).toJson()), file.toString(), time, version};
}

RecoveryCopy readRecoveryCopy(const QString &path)
{
    auto cannotOpen = [&](const QString &problem) {
        return FileError(
            QCoreApplication::translate("RecoveryCopy", "Cannot open recovery copy \"%1\". %2").arg(path, problem));
    };
    const QByteArray bytes = readJsonFile(path, cannotOpen);
    try {
        return recoveryCopyFromJson(bytes);
    } catch (const SettingsFileError &e) {
        // Content problems are reported as a failure to open the copy, with the settings message
        // as the reason.
        throw cannotOpen(e.message());
    }
}

bool writeRecoveryCopy(const QString &path, const RecoveryCopy &copy, const std::function<bool()> &superseded)
{
    // A copy that is already superseded never creates a temporary file.
    if (superseded())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw FileError(
            QCoreApplication::translate("AtomicFile", "Cannot create file \"%1\". %2").arg(path, file.errorString()));
    // Qt gives no reason of the system's for a failed write ("Unknown
    // error"): the system's own is taken where the write fails.
    errno = 0;
    bool stopped = false;
    int failure = 0;
    const bool whole = writeCopyText(copy, [&](const QByteArray &piece) {
        if (superseded()) {
            stopped = true;
            return false;
        }
        // Flushing after each piece makes a failing write show up here, while errno still holds
        // the system's reason.
        if (file.write(piece) != piece.size() || !file.flush()) {
            failure = errno;
            return false;
        }
        return true;
    });
    // Superseded is asked once more after the last piece, so a copy overtaken during writing is
    // cancelled instead of committed, and the target stays as it was.
    if (stopped || (whole && superseded())) {
        file.cancelWriting();
        return false;
    }
    // failure stays 0 when the design writer stopped on its own or the system set no errno; Qt's
    // message is used then.
    if (!whole)
        throw fileWriteError(path, failure ? QString::fromLocal8Bit(std::strerror(failure)) : file.errorString());
    errno = 0;
    if (file.commit())
        return true;
    // A failed rename over the target is reported as a failure to create the file, not as a write
    // error.
    if (file.error() == QFileDevice::RenameError)
        throw FileError(
            QCoreApplication::translate("AtomicFile", "Cannot create file \"%1\". %2").arg(path, file.errorString()));
    // Other commit failures are reported as write errors, with the system's reason when errno was
    // set.
    failure = errno;
    throw fileWriteError(path, failure ? QString::fromLocal8Bit(std::strerror(failure)) : file.errorString());
}
