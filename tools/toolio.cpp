#include "tools/toolio.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

QString inputName(const QString &file)
{
    return file == u"-" ? QStringLiteral("standard input") : u'"' + file + u'"';
}

QByteArray readInput(const QString &file, qint64 limit)
{
    QFile in(file);
    const bool opened = file == u"-" ? in.open(stdin, QIODevice::ReadOnly) : in.open(QIODevice::ReadOnly);
    if (!opened)
        throw FileError(QStringLiteral("cannot open \"%1\": %2").arg(file, in.errorString()));
    QByteArray bytes;
    const BoundedRead read = readBounded(in, limit, bytes);
    if (read == BoundedRead::TooLarge)
        throw FileError(QStringLiteral("%1 is larger than %2 MiB").arg(inputName(file)).arg(limit / (1024 * 1024)));
    if (read == BoundedRead::Failed || in.error() != QFileDevice::NoError)
        throw FileError(QStringLiteral("cannot read \"%1\": %2").arg(file, in.errorString()));
    return bytes;
}

namespace {

OutputError outputError()
{
    return OutputError(QStringLiteral("cannot write standard output: ")
                       + QString::fromUtf8(errno ? std::strerror(errno) : "write error"));
}

} // namespace

void writeStdout(const QByteArray &bytes)
{
    errno = 0;
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size()))
        throw outputError();
    if (std::fflush(stdout) != 0)
        throw outputError();
}

void writeStderr(const QString &line)
{
    const QByteArray bytes = (line + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}

int runTool(const char *name, const std::function<int()> &work)
{
    // The messages are written with plain C calls: they must come through
    // when memory has run out.
    auto fail = [name](const char *message) {
        std::fprintf(stderr, "%s: %s\n", name, message);
        return 2;
    };
    int status = 0;
    try {
        status = work();
    } catch (const OutputError &e) {
        return fail(e.what());
    } catch (const std::bad_alloc &) {
        return fail("not enough memory for this input");
    }
    // Text written straight to standard output (the usage) is checked here.
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return fail(outputError().what());
    return status;
}
