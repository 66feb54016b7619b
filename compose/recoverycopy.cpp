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

// A large design is written in pieces, so that a newer change stops a write
// under way soon.
constexpr qsizetype PieceSize = 4 * 1024 * 1024;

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
    version.reset();
    if (value.isUndefined() || value.isNull())
        return true;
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

}   // namespace

QString recoveryFolder()
{
    return QDir::currentPath() + QStringLiteral("/recovery");
}

QByteArray recoveryCopyText(const RecoveryCopy &copy)
{
    QByteArray design = settingsToJson(copy.design);
    design.chop(1);   // the design file's last line break
    design.replace('\n', "\n    ");   // indented as a member; values hold no raw line breaks
    QByteArray out = "{\n    \"file\": ";
    out += copy.file.isEmpty() ? QByteArray("null") : jsonText(copy.file);
    out += ",\n    \"fileVersion\": " + versionText(copy.file.isEmpty() ? std::nullopt : copy.fileVersion);
    out += ",\n    \"time\": " + jsonText(copy.time.toUTC().toString(Qt::ISODate));
    out += ",\n    \"design\": " + design + "\n}\n";
    return out;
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
    if (!document.isObject() || !(file.isNull() || file.isString())
        || !readVersion(object.value(QLatin1String("fileVersion")), version) || !time.isValid() || !design.isObject())
        throw SettingsFileError(
            QCoreApplication::translate("RecoveryCopy", "It is not an object of the file, the time and the design."));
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
        throw cannotOpen(e.message());
    }
}

bool writeRecoveryCopy(const QString &path, const RecoveryCopy &copy, const std::function<bool()> &superseded)
{
    if (superseded())
        return false;
    const QByteArray bytes = recoveryCopyText(copy);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw FileError(
            QCoreApplication::translate("AtomicFile", "Cannot create file \"%1\". %2").arg(path, file.errorString()));
    // Qt gives no reason of the system's for a failed write ("Unknown
    // error"): the system's own is taken where the write fails.
    errno = 0;
    for (qsizetype at = 0; at < bytes.size(); at += PieceSize) {
        if (superseded()) {
            file.cancelWriting();
            return false;
        }
        const qsizetype size = std::min(PieceSize, bytes.size() - at);
        if (file.write(bytes.constData() + at, size) != size || !file.flush()) {
            const int failure = errno;
            throw fileWriteError(path, failure ? QString::fromLocal8Bit(std::strerror(failure)) : file.errorString());
        }
    }
    if (superseded()) {
        file.cancelWriting();
        return false;
    }
    errno = 0;
    if (file.commit())
        return true;
    if (file.error() == QFileDevice::RenameError)
        throw FileError(
            QCoreApplication::translate("AtomicFile", "Cannot create file \"%1\". %2").arg(path, file.errorString()));
    const int failure = errno;
    throw fileWriteError(path, failure ? QString::fromLocal8Bit(std::strerror(failure)) : file.errorString());
}
