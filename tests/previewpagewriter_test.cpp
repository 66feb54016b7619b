// The preview page written off the GUI thread: the newest page given is the
// one the file ends with, a page written now supersedes those waiting, and
// after stop() the file changes no more.
#include "compose/previewpagewriter.h"

#include "compose/previewpage.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

class Writer : public ::testing::Test {
protected:
    SearchBoxCode code(int n)
    {
        SearchBoxSettings s;
        s.mmozidingyi = QString(2'000'000, u'x');   // a few milliseconds to write
        s.edtanniuzi = QString::number(n);
        return composer.compose(s);
    }
    QByteArray pageBytes() const
    {
        QFile f(page);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QByteArray pageOf(const SearchBoxCode &c) const { return previewPageText(c.text()).toUtf8(); }

    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("yulan-abcdef.html"));
    SearchBoxComposer composer;
    PreviewPageWriter writer;
};

TEST_F(Writer, TheFileEndsWithTheNewestPageGiven)
{
    QSignalSpy written(&writer, &PreviewPageWriter::written);
    quint64 last = 0;
    for (int n = 1; n <= 20; ++n)
        last = writer.writeLater(page, code(n));
    EXPECT_EQ(last, 20u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return writer.lastWritten() == last; }, 10000));
    EXPECT_EQ(pageBytes(), pageOf(code(20)));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !written.isEmpty() && written.last().at(0).toULongLong() == last; }, 10000));
    // Pages written in turn are numbered in turn; superseded ones are never reported.
    quint64 previous = 0;
    for (const QList<QVariant> &signal : written) {
        EXPECT_GT(signal.at(0).toULongLong(), previous);
        previous = signal.at(0).toULongLong();
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {"yulan-abcdef.html"});
}

TEST_F(Writer, APageWrittenNowIsNeverOverwrittenByAnOlderOne)
{
    for (int round = 0; round < 5; ++round) {
        writer.writeLater(page, code(1));
        writer.writeLater(page, code(2));
        const quint64 now = writer.writeNow(page, code(3));
        EXPECT_EQ(writer.lastWritten(), now);
        QTest::qWait(50);
        EXPECT_EQ(pageBytes(), pageOf(code(3))) << round;
    }
}

TEST_F(Writer, AfterStopTheFileChangesNoMore)
{
    writer.writeNow(page, code(0));
    for (int n = 1; n <= 3; ++n)
        writer.writeLater(page, code(n));
    writer.stop();
    const QByteArray stopped = pageBytes();
    ASSERT_TRUE(QFile::remove(page));
    QTest::qWait(200);
    EXPECT_FALSE(QFile::exists(page));
    EXPECT_TRUE(stopped == pageOf(code(0)) || stopped == pageOf(code(1)) || stopped == pageOf(code(2))
                || stopped == pageOf(code(3)));

    // A failure is reported with the page's number; the writer goes on.
    QSignalSpy failed(&writer, &PreviewPageWriter::failed);
    const quint64 bad = writer.writeLater(dir.filePath(QStringLiteral("no/such/folder/page.html")), code(4));
    ASSERT_TRUE(failed.wait(10000));
    EXPECT_EQ(failed.at(0).at(0).toULongLong(), bad);
    EXPECT_TRUE(failed.at(0).at(1).toString().startsWith(QStringLiteral("Cannot create file")));
    writer.writeLater(page, code(5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageBytes() == pageOf(code(5)); }, 10000));
}

}   // namespace

// The writer reports from its thread through the event loop.
int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
