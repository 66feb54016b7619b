#include "tools/toolio.h"

#include "base/translations.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

QString inputName(const QString &file)
{
    return file == u"-" ? QCoreApplication::translate("ToolIO", "standard input") : u'"' + file + u'"';
}

QByteArray readInput(const QString &file, qint64 limit)
{
    using Step = FileReadError::Step;
    auto failure = [&](Step step, const QString &reason) {
        if (step == Step::TooLarge)
            return FileError(QCoreApplication::translate("ToolIO", "%1 is larger than %2 MiB")
                                 .arg(inputName(file))
                                 .arg(limit / (1024 * 1024)));
        return FileError((step == Step::Open ? QCoreApplication::translate("ToolIO", "cannot open \"%1\": %2")
                                             : QCoreApplication::translate("ToolIO", "cannot read \"%1\": %2"))
                             .arg(file, reason));
    };

    if (file != u"-") {
        try {
            return readBoundedFile(file, limit);
        } catch (const FileReadError &e) {
            throw failure(e.step(), e.reason());
        }
    }
    // Standard input is a stream of its own (a pipe, a terminal, a file),
    // read up to the limit like any other.
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        throw failure(Step::Open, in.errorString());
    QByteArray bytes;
    const BoundedRead read = readBounded(in, limit, bytes);
    if (read == BoundedRead::TooLarge)
        throw failure(Step::TooLarge, {});
    if (read == BoundedRead::Failed || in.error() != QFileDevice::NoError)
        throw failure(Step::Read, in.errorString());
    return bytes;
}

namespace {

OutputError outputError()
{
    const QString reason =
        errno ? QString::fromLocal8Bit(std::strerror(errno)) : QCoreApplication::translate("ToolIO", "write error");
    return OutputError(QCoreApplication::translate("ToolIO", "cannot write standard output: %1").arg(reason));
}

}   // namespace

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

int runTool(int &argc, char **argv, const char *name, const std::function<int()> &work)
{
    QCoreApplication app(argc, argv);
    installTranslations();
    // The messages are written with plain C calls: they must come through
    // when memory has run out.
    auto fail = [name](const char *message) {
        std::fprintf(stderr, "%s: %s\n", name, message);
        return 2;
    };
    // Translated before the work starts, while there is memory for it.
    const QByteArray noMemory = QCoreApplication::translate("ToolIO", "not enough memory for this input").toUtf8();
    int status = 0;
    try {
        status = work();
    } catch (const OutputError &e) {
        return fail(e.what());
    } catch (const std::bad_alloc &) {
        return fail(noMemory.constData());
    }
    // Text written straight to standard output (the usage) is checked here.
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return fail(outputError().what());
    return status;
}
