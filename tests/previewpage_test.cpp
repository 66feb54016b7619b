// The preview page on the disk: written whole or not at all.
#include "compose/previewpage.h"

#include "base/errors.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// Passes writes on to another device until `failAfter` bytes have gone
// through, then fails, as a full disk does part way.
class FailDevice : public QIODevice {
public:
    FailDevice(QIODevice &target, qint64 failAfter) : m_target(target), m_left(failAfter)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        const qint64 passed = std::min(size, m_left);
        if (passed > 0 && m_target.write(data, passed) != passed)
            return -1;
        m_left -= passed;
        if (passed < size) {
            setErrorString(QStringLiteral("No space left on device"));
            return passed > 0 ? passed : -1;
        }
        return size;
    }

private:
    QIODevice &m_target;
    qint64 m_left;
};

class PreviewPage : public ::testing::Test {
protected:
    QByteArray pageBytes() const
    {
        QFile f(page);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    QStringList filesInFolder() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("yulan.html"));
    const QString text = previewPageText(QStringLiteral("<p>店招</p>"));
};

TEST_F(PreviewPage, ReplacesTheOldPageWhole)
{
    writePreviewPage(page, QStringLiteral("old"));
    writePreviewPage(page, text);
    EXPECT_EQ(pageBytes(), text.toUtf8());
    EXPECT_EQ(filesInFolder(), QStringList{"yulan.html"});
}

TEST_F(PreviewPage, WriteErrorLeavesTheOldPageAndNoTemporaryFile)
{
    writePreviewPage(page, QStringLiteral("old"));
    const qint64 size = text.toUtf8().size();
    for (qint64 failAfter : {qint64(0), qint64(10), size - 1}) {
        try {
            writePreviewPage(page, text, [&](QIODevice &file, const QByteArray &bytes) {
                FailDevice device(file, failAfter);
                return device.write(bytes) == bytes.size();
            });
            FAIL() << failAfter;
        } catch (const FileError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Stream write error"));
        }
        EXPECT_EQ(pageBytes(), QByteArray("old")) << failAfter;
        EXPECT_EQ(filesInFolder(), QStringList{"yulan.html"}) << failAfter;
    }
}

} // namespace
