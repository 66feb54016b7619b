#include "compose/designfile.h"

#include "base/atomicfile.h"
#include "base/boundedread.h"
#include "base/errors.h"
#include "compose/settingsjson.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>

QByteArray readJsonFile(const QString &path, const std::function<FileError(const QString &problem)> &cannotOpen)
{
    QByteArray bytes;
    try {
        bytes = readBoundedFile(path);
    } catch (const FileReadError &e) {
        throw cannotOpen(e.reason());
    }

    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The JSON reader would turn bad bytes into U+FFFD without a word.
    if ([[maybe_unused]] const QString text = utf8(bytes); utf8.hasError())
        throw cannotOpen(QCoreApplication::translate("DesignFile", "The file is not UTF-8 text."));
    return bytes;
}

SearchBoxSettings readDesignFile(const QString &path)
{
    auto cannotOpen = [&](const QString &problem) {
        return FileError(
            QCoreApplication::translate("DesignFile", "Cannot open design file \"%1\". %2").arg(path, problem));
    };
    const QByteArray bytes = readJsonFile(path, cannotOpen);
    try {
        return settingsFromJson(bytes);
    } catch (const SettingsFileError &e) {
        throw cannotOpen(QString::fromUtf8(e.what()));
    }
}

void writeDesignFile(const QString &path, const SearchBoxSettings &settings)
{
    // QSaveFile writes a temporary file beside the design, syncs it to the
    // disk and renames it over the design only when all of it is there. It
    // writes through a link to the file the link names, and the file keeps
    // its permissions. Anything that fails leaves the old file as it was and
    // removes the temporary one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw FileError(
            QCoreApplication::translate("AtomicFile", "Cannot create file \"%1\". %2").arg(path, file.errorString()));
    // Written from the design's own texts a piece at a time: no copy of the
    // whole file is made. Qt gives no reason of the system's for a failed
    // write ("Unknown error"): the system's own is taken where the write fails.
    errno = 0;
    const bool written = writeSettingsJson(file, settings) && file.flush();
    int failure = errno;
    if (written) {
        errno = 0;
        if (file.commit())
            return;
        if (file.error() == QFileDevice::RenameError)
            throw FileError(QCoreApplication::translate("AtomicFile", "Cannot create file \"%1\". %2")
                                .arg(path, file.errorString()));
        failure = errno;
    }
    throw fileWriteError(path, failure ? QString::fromLocal8Bit(std::strerror(failure)) : file.errorString());
}
