#include "compose/previewpage.h"

#include "base/errors.h"
#include "compose/composer.h"
#include "base/linelist.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

const QString PreviewNotice = QStringLiteral(
    R"(<div style="line-height:35px;color:#f30;font-size:14px;">温馨提示：预览时按钮会有些许突出属于正常，以实际安装效果为准！</div>)");

QString previewPageText(const QString &code)
{
    LineList page;
    page.setText(PreviewNotice + code);
    return page.text();
}

std::optional<PreviewPageParts> previewPageParts(QStringView pageText)
{
    if (!pageText.startsWith(PreviewNotice))
        return std::nullopt;
    const qsizetype codeBegin = PreviewNotice.size();
    const auto code = locateSearchBoxCodeParts(pageText.mid(codeBegin));
    if (!code)
        return std::nullopt;
    return PreviewPageParts{codeBegin, codeBegin + code->customHtmlBegin, codeBegin + code->overlayBegin};
}

void writePreviewPage(const QString &path, const QString &text)
{
    writePreviewPage(path, text, [](QIODevice &file, const QByteArray &bytes) {
        return file.write(bytes) == bytes.size();
    });
}

void writePreviewPage(const QString &path, const QString &text, const PageWriter &write)
{
    auto cannotCreate = [&](const QString &reason) {
        return FileError(QStringLiteral("Cannot create file \"%1\". %2").arg(path, reason));
    };

    QTemporaryFile temp(path + QStringLiteral(".XXXXXX"));
    if (!temp.open())
        throw cannotCreate(temp.errorString());
    temp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                        | QFileDevice::ReadOther);

    // The page is on the disk before it takes the old page's place; the
    // temporary file is removed when anything fails.
    const QByteArray bytes = text.toUtf8();
    if (!write(temp, bytes) || !temp.flush() || ::fsync(temp.handle()) != 0)
        throw FileError(QStringLiteral("Stream write error"));
    temp.close();

    // rename() replaces the directory entry itself: a link is replaced, not followed.
    if (std::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        throw cannotCreate(QString::fromLocal8Bit(std::strerror(errno)));
    temp.setAutoRemove(false);
}
