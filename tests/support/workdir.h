#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A fresh working directory for one test, holding a copy of the built preset
// database unless told otherwise; the previous one is restored afterwards.
class WorkDir {
public:
    explicit WorkDir(bool withDatabase = true) : m_previous(QDir::currentPath())
    {
        EXPECT_TRUE(m_dir.isValid());
        QDir::setCurrent(m_dir.path());
        if (withDatabase) {
            EXPECT_TRUE(QFile::copy(QStringLiteral(TOOLS_DIR "/search.db"), databasePath()));
        }
    }
    ~WorkDir() { QDir::setCurrent(m_previous); }

    QString path() const { return QDir::currentPath(); }
    QString file(const QString &name) const { return path() + QLatin1Char('/') + name; }
    QString databasePath() const { return file(QStringLiteral("search.db")); }

private:
    QString m_previous;
    QTemporaryDir m_dir;
};
