#pragma once

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// The program's window in a child process (recovery_window), in a working
// directory: it types a text into a field and is ready once its recovery
// copy is on the disk. kill() ends it with SIGKILL, as a crash or a power cut
// would; the destructor kills it too.
class WindowToCrash {
public:
    WindowToCrash(const QString &folder, const QString &configHome, const QString &key, const QString &text,
        const QString &designFile = QString())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
        env.insert(QStringLiteral("SEARCHBOX_RECOVERY_ANSWER"), QStringLiteral("later"));
        m_process.setProcessEnvironment(env);
        m_process.setProgram(QStringLiteral(TOOLS_DIR "/recovery_window"));
        QStringList args {folder, key, text};
        if (!designFile.isEmpty())
            args << designFile;
        m_process.setArguments(args);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        EXPECT_TRUE(m_process.waitForStarted(10000));
        // The copy comes at most five seconds after the change; the start
        // of a browser view takes its time on a busy machine.
        const QDeadlineTimer deadline(90000);
        while (!m_process.canReadLine() && m_process.state() == QProcess::Running && !deadline.hasExpired())
            m_process.waitForReadyRead(1000);
        const QStringList words = QString::fromLocal8Bit(m_process.readLine()).trimmed().split(QLatin1Char(' '));
        EXPECT_EQ(words.value(0), QStringLiteral("ready"));
        copy = words.value(1);
        page = words.value(2) == QStringLiteral("none") ? QString() : words.value(2);
    }
    ~WindowToCrash() { kill(); }

    bool isRunning() const { return m_process.state() == QProcess::Running; }
    // SIGKILL: nothing is cleared up.
    void kill()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(10000);
    }

    QString copy;   // the window's recovery copy
    QString page;   // its preview page; empty when it has none

private:
    QProcess m_process;
};
