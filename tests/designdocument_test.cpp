// The design a window holds, without the window: which changes of its file
// on the disk make a save ask first.
#include "compose/designfile.h"
#include "gui/designdocument.h"

#include "tests/support/qtprinters.h"
#include "tests/support/scripteddialogs.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>

namespace {

class Document : public ::testing::Test {
protected:
    QString file(const QString &name) const { return dir.filePath(name); }
    void put(const QString &path, const QByteArray &content, QIODevice::OpenMode mode = QIODevice::WriteOnly) const
    {
        QFile f(path);
        ASSERT_TRUE(f.open(mode));
        f.write(content);
    }
    QDateTime modified(const QString &path) const
    {
        QFile f(path);
        return f.fileTime(QFileDevice::FileModificationTime);
    }
    void setModified(const QString &path, const QDateTime &time) const
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(time, QFileDevice::FileModificationTime));
    }

    ScriptedDialogs dialogs;
    QTemporaryDir dir;
    QWidget window;
    SearchBoxSettings shown;   // what the window shows
    DesignDocument document {&window, [this] { return shown; }, [this](const SearchBoxSettings &s) { shown = s; }};
};

TEST_F(Document, SaveAsksOnlyWhenTheFileOnTheDiskIsAnotherOne)
{
    const struct {
        const char *name;
        std::function<void(const QString &path)> change;
        bool asks;
    } cases[] = {
        {"untouched", [](const QString &) {}, false},
        {"removed", [](const QString &path) { QFile::remove(path); }, false},
        {"rewritten in place, same size",
            [this](const QString &path) {
                const QDateTime time = modified(path);
                put(path, "{ }", QIODevice::ReadWrite);   // over the first three bytes
                setModified(path, time.addSecs(2));
            },
            true},
        {"grown, same time",
            [this](const QString &path) {
                const QDateTime time = modified(path);
                put(path, "\n", QIODevice::Append);
                setModified(path, time);
            },
            true},
        {"replaced, same size and time",
            [this](const QString &path) {
                const QDateTime time = modified(path);
                QFile old(path);
                const QByteArray bytes = old.open(QIODevice::ReadOnly) ? old.readAll() : QByteArray();
                put(path + QStringLiteral(".new"), bytes);
                setModified(path + QStringLiteral(".new"), time);
                QFile::remove(path);
                QFile::rename(path + QStringLiteral(".new"), path);
            },
            true},
        {"touched", [this](const QString &path) { setModified(path, modified(path).addSecs(-60)); }, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = file(QLatin1String(c.name) + QStringLiteral(".json"));
        writeDesignFile(path, SearchBoxSettings {});
        document.openFile(path);
        c.change(path);
        shown.edtanniuzi = QStringLiteral("mine");
        dialogs.clear();
        EXPECT_TRUE(document.isModified());
        EXPECT_EQ(document.save(), !c.asks);   // the question's answer when none is given: 取消
        EXPECT_EQ(dialogs.events.filter(QStringLiteral("changed:")).size(), c.asks ? 1 : 0);
        EXPECT_EQ(document.isModified(), c.asks);
        if (!c.asks) {
            EXPECT_EQ(readDesignFile(path).edtanniuzi, QStringLiteral("mine"));
        }
        shown = SearchBoxSettings {};
    }
}

}   // namespace
