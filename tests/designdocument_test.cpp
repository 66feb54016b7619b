// The design a window holds, without the window: which changes of its file
// on the disk make 保存 and 另存为 ask first.
#include "compose/designfile.h"
#include "gui/design/designdocument.h"

#include "tests/support/qtprinters.h"
#include "tests/support/scripteddialogs.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <optional>

namespace {

// Each test gets its own temporary directory, window and model; the document is declared last
// because it takes the window's and model's addresses, and members are built in declaration order.
class Document : public ::testing::Test {
protected:
    QString file(const QString &name) const { return dir.filePath(name); }
    // The default mode truncates the file, ReadWrite writes over its start and keeps the size, and
    // Append adds at the end. A failed open ends only this helper, not the test.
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
    // The file is opened because setFileTime works on an open file; ReadWrite leaves its content
    // as it was.
    void setModified(const QString &path, const QDateTime &time) const
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(time, QFileDevice::FileModificationTime));
    }

    // An edit makes the model modified, so saving has something to write; "mine" marks what this
    // design wrote.
    void change() { model.setText(QStringLiteral("edtanniuzi"), QStringLiteral("mine")); }

    // Records each dialog shown in events and answers it from the lists the tests fill.
    ScriptedDialogs dialogs;
    QTemporaryDir dir;
    QWidget window;
    DesignModel model;
    DesignDocument document {&window, &model};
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
                // The first three bytes change but the size stays, so only the time, moved 2 s on,
                // tells the change.
                const QDateTime time = modified(path);
                put(path, "{ }", QIODevice::ReadWrite);   // over the first three bytes
                setModified(path, time.addSecs(2));
            },
            true},
        // Within the same second: a check of whole seconds would miss it.
        // Half a second later, or earlier where later would be the next second.
        {"rewritten in place, same size, half a second apart",
            [this](const QString &path) {
                const QDateTime time = modified(path);
                put(path, "{ }", QIODevice::ReadWrite);
                setModified(path, time.addMSecs(time.time().msec() < 500 ? 500 : -500));
            },
            true},
        {"grown, same time",
            [this](const QString &path) {
                const QDateTime time = modified(path);
                // One byte more with the time set back, so only the size tells.
                put(path, "\n", QIODevice::Append);
                setModified(path, time);
            },
            true},
        {"replaced, same size and time",
            [this](const QString &path) {
                // The same bytes, size and time in a new file renamed over the old one: the
                // document still sees another file.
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
    // A removed file asks nothing: save writes it anew, as the "mine" read back shows.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = file(QLatin1String(c.name) + QStringLiteral(".json"));
        // 保存 and 另存为 onto the same path must act alike; each pass rewrites and reopens the file,
        // so the first pass's write is not taken as the second's change.
        for (const bool saveAs : {false, true}) {
            SCOPED_TRACE(saveAs ? "另存为 onto the same file" : "保存");
            writeDesignFile(path, SearchBoxSettings {});
            document.openFile(path);
            c.change(path);
            change();
            dialogs.clear();
            EXPECT_TRUE(model.isModified());
            // The file chosen when 另存为 asks for one.
            dialogs.saveAnswers = {path};
            // The question's answer when none is given: 取消.
            EXPECT_EQ(saveAs ? document.saveAs() : document.save(), !c.asks);
            EXPECT_EQ(dialogs.events.filter(QStringLiteral("changed:")).size(), c.asks ? 1 : 0);
            // Declining keeps the edit unsaved.
            EXPECT_EQ(model.isModified(), c.asks);
            if (!c.asks) {
                EXPECT_EQ(readDesignFile(path).edtanniuzi, QStringLiteral("mine"));
            }
            // Resets the fields before the next pass.
            model.apply(SearchBoxSettings {});
        }
    }
}

// 另存为 onto the design's own file that changed on the disk asks as 保存
// does: 覆盖 writes, 另存为 asks for another file, 取消 writes nothing. Onto
// another file, or onto its own unchanged one, it asks nothing.
TEST_F(Document, SaveAsOntoTheOwnChangedFileAsksAsSaveDoes)
{
    using C = Dialogs::ChangedFileAnswer;
    const QString own = file(QStringLiteral("own.json"));
    const QString other = file(QStringLiteral("other.json"));
    const struct {
        const char *name;
        bool changedOnDisk;
        QString chosen;
        std::optional<C> answer;   // none: no question
        QString writtenTo;   // empty: nothing written
    } cases[] = {
        {"unchanged", false, own, std::nullopt, own},
        {"another file", true, other, std::nullopt, other},
        {"overwrite", true, own, C::Overwrite, own},
        {"save elsewhere", true, own, C::SaveAs, other},
        {"cancel", true, own, C::Cancel, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Removed first, so a write from an earlier case is not taken as this one's.
        QFile::remove(other);
        writeDesignFile(own, SearchBoxSettings {});
        document.openFile(own);
        if (c.changedOnDisk)
            put(own, "{\"edtanniuzi\": \"theirs\"}");
        change();
        dialogs.clear();
        dialogs.saveAnswers = {c.chosen, other};   // the second when asked for another file
        dialogs.changedFileAnswers.clear();
        if (c.answer)
            dialogs.changedFileAnswers.push_back(*c.answer);
        // True only when some file got the design.
        EXPECT_EQ(document.saveAs(), !c.writtenTo.isEmpty());
        EXPECT_EQ(dialogs.events.filter(QStringLiteral("changed:")),
            c.answer
                ? QStringList {QStringLiteral("changed:设计文件“own.json”在打开或上次保存之后已被修改，是否覆盖？")}
                : QStringList {});
        for (const QString &path : {own, other}) {
            const bool written = path == c.writtenTo;
            // The file written to holds "mine" and the other does not; on 取消 neither does.
            EXPECT_EQ(QFile::exists(path) && readDesignFile(path).edtanniuzi == u"mine", written) << path.toStdString();
        }
        // The model follows the file written to and stays on its own file when nothing was
        // written.
        EXPECT_EQ(model.path(), c.writtenTo.isEmpty() ? own : c.writtenTo);
        EXPECT_EQ(model.isModified(), c.writtenTo.isEmpty());
    }
}

}   // namespace
