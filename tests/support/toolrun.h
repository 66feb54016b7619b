#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

// One run of a built command-line tool with the given standard input.
struct ToolRun {
    int exitCode;
    QByteArray out;
    QByteArray err;
};

// How the run differs from a plain one.
struct ToolSetup {
    QStringList environment;   // NAME=value, added to the test's own
    QString inputFile;   // standard input from this file instead of the input bytes
    QString outputFile;   // standard output into this file instead of ToolRun::out
    std::function<void()> inChild;   // run in the child before the tool starts
    int timeLimitMs = 60000;   // a run that takes longer fails and is ended
};

inline ToolSetup withEnvironment(const QStringList &environment)
{
    ToolSetup s;
    s.environment = environment;
    return s;
}
inline ToolSetup inputFrom(const QString &file)
{
    ToolSetup s;
    s.inputFile = file;
    return s;
}
inline ToolSetup outputInto(const QString &file)
{
    ToolSetup s;
    s.outputFile = file;
    return s;
}
inline ToolSetup runningInChild(std::function<void()> setup)
{
    ToolSetup s;
    s.inChild = std::move(setup);
    return s;
}
inline ToolSetup endedAfter(std::chrono::milliseconds limit)
{
    ToolSetup s;
    s.timeLimitMs = int(limit.count());
    return s;
}

inline ToolRun runTool(
    const char *tool, const QStringList &args, const QByteArray &input = {}, const ToolSetup &setup = {})
{
    QProcess p;
    if (!setup.environment.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString &entry : setup.environment)
            env.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
        p.setProcessEnvironment(env);
    }
    if (!setup.inputFile.isEmpty())
        p.setStandardInputFile(setup.inputFile);
    if (!setup.outputFile.isEmpty())
        p.setStandardOutputFile(setup.outputFile);
    if (setup.inChild)
        p.setChildProcessModifier(setup.inChild);
    p.start(QStringLiteral(TOOLS_DIR "/") + QLatin1String(tool), args);
    if (setup.inputFile.isEmpty()) {
        p.write(input);
        p.closeWriteChannel();
    }
    const bool finished = p.waitForFinished(setup.timeLimitMs);
    EXPECT_TRUE(finished) << tool << " " << args.join(u' ').toStdString() << " still runs";
    if (!finished) {
        p.kill();
        p.waitForFinished();
    }
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << tool << " " << args.join(u' ').toStdString();
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}
