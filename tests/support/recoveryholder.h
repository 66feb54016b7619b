#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// A running stand-in for a window of another program (recovery_holder): it
// holds a recovery copy and a preview page in the folder, each beside its
// lock, until it is killed. Killing it with SIGKILL leaves both as a crash
// would; the destructor kills it too.
class HeldFiles {
public:
    explicit HeldFiles(const QString &folder, const QStringList &designAndFile = {})
    {
        m_process.setProgram(QStringLiteral(TOOLS_DIR "/recovery_holder"));
        m_process.setArguments(QStringList {folder} + designAndFile);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        EXPECT_TRUE(m_process.waitForStarted(10000));
        while (!m_process.canReadLine() && m_process.state() == QProcess::Running)
            m_process.waitForReadyRead(10000);
        const QStringList words = QString::fromLocal8Bit(m_process.readLine()).trimmed().split(QLatin1Char(' '));
        EXPECT_EQ(words.value(0), QStringLiteral("ready"));
        copy = words.value(1);
        page = words.value(2);
    }
    ~HeldFiles() { kill(); }

    // SIGKILL: nothing is cleared up.
    void kill()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(10000);
    }

    QString copy;   // the recovery copy's path
    QString page;   // the preview page's path

private:
    QProcess m_process;
};
