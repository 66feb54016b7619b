#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

// One run of a built command-line tool with the given standard input.
struct ToolRun {
    int exitCode;
    QByteArray out;
    QByteArray err;
};

inline ToolRun runTool(const char *tool, const QStringList &args, const QByteArray &input = {})
{
    QProcess p;
    p.start(QStringLiteral(TOOLS_DIR "/") + QLatin1String(tool), args);
    p.write(input);
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(30000));
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}
