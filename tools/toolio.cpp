#include "tools/toolio.h"

#include <QFile>

#include <cstdio>
#include <stdexcept>

QByteArray readInput(const QString &file)
{
    QFile in(file);
    const bool opened = file == u"-" ? in.open(stdin, QIODevice::ReadOnly) : in.open(QIODevice::ReadOnly);
    if (!opened)
        throw std::runtime_error(QStringLiteral("cannot open \"%1\": %2").arg(file, in.errorString()).toStdString());
    QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        throw std::runtime_error(QStringLiteral("cannot read \"%1\": %2").arg(file, in.errorString()).toStdString());
    return bytes;
}

void writeStdout(const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

void writeStderr(const QString &line)
{
    const QByteArray bytes = (line + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}
