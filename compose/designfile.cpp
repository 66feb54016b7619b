#include "compose/designfile.h"

#include "base/atomicfile.h"
#include "base/errors.h"
#include "compose/settingsjson.h"

#include <QFile>
#include <QStringDecoder>

namespace {

// Far beyond any design (the custom HTML of a large shop sign runs to a few
// megabytes); a device that never ends is refused instead of read forever.
constexpr qint64 MaximumDesignSize = 256 * 1024 * 1024;

} // namespace

SearchBoxSettings readDesignFile(const QString &path)
{
    auto cannotOpen = [&](const QString &problem) {
        return FileError(QStringLiteral("Cannot open design file \"%1\". %2").arg(path, problem));
    };

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw cannotOpen(file.errorString());
    const QByteArray bytes = file.read(MaximumDesignSize + 1);
    if (file.error() != QFileDevice::NoError)
        throw cannotOpen(file.errorString());
    if (bytes.size() > MaximumDesignSize)
        throw cannotOpen(QStringLiteral("The file is larger than 256 MiB."));

    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (utf8.hasError())
        throw cannotOpen(QStringLiteral("The file is not UTF-8 text."));

    try {
        return settingsFromJson(bytes);
    } catch (const SettingsFileError &e) {
        throw cannotOpen(QString::fromUtf8(e.what()));
    }
}

void writeDesignFile(const QString &path, const SearchBoxSettings &settings)
{
    writeFileAtomically(path, settingsToJson(settings));
}
