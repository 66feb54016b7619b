// The preview page: written whole or not at all, and cut into the parts that
// a change of the box touches.
#include "compose/previewpage.h"

#include "base/errors.h"
#include "base/linebreaks.h"
#include "compose/composer.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

#include <fcntl.h>
#include <unistd.h>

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
    EXPECT_EQ(filesInFolder(), QStringList {"yulan.html"});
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
            // The device gives no reason of the file's own: the message names the file.
            EXPECT_EQ(e.message(), QStringLiteral("Stream write error. Cannot write file \"%1\"").arg(page));
        }
        EXPECT_EQ(pageBytes(), QByteArray("old")) << failAfter;
        EXPECT_EQ(filesInFolder(), QStringList {"yulan.html"}) << failAfter;
    }
}

// A full disk, for real: the temporary file's descriptor is pointed at
// /dev/full, which refuses every write with ENOSPC. The message keeps its
// first words and names the file and the system's reason.
TEST_F(PreviewPage, FullDiskIsReportedWithTheFileAndTheReason)
{
    writePreviewPage(page, QStringLiteral("old"));
    for (const qsizetype size : {qsizetype(100), qsizetype(1) << 20}) {   // buffered, and written straight
        const QString big = text + QString(size, u'x');
        try {
            writePreviewPage(page, big, [](QIODevice &file, const QByteArray &bytes) {
                const int full = ::open("/dev/full", O_WRONLY);
                EXPECT_GE(full, 0);
                ::dup2(full, static_cast<QFileDevice &>(file).handle());
                ::close(full);
                return file.write(bytes) == bytes.size();
            });
            FAIL() << size;
        } catch (const FileError &e) {
            EXPECT_EQ(e.message(),
                QStringLiteral("Stream write error. Cannot write file \"%1\": No space left on device").arg(page));
        }
        EXPECT_EQ(pageBytes(), QByteArray("old")) << size;
        EXPECT_EQ(filesInFolder(), QStringList {"yulan.html"}) << size;
    }
}

struct Cut {
    QString areaTag, custom, overlayHead;
};

// The page cut at the parts' bounds: the custom area's tag, what lies between
// it and the overlay, and the overlay's opening tag (the page ends with the
// overlay).
Cut cut(const QString &page, const PreviewPageParts &parts)
{
    const QString overlay = page.sliced(parts.overlayBegin);
    return Cut {page.sliced(parts.customAreaBegin, parts.customHtmlBegin - parts.customAreaBegin),
        page.sliced(parts.customHtmlBegin, parts.overlayBegin - parts.customHtmlBegin),
        overlay.first(overlay.indexOf(u'>') + 1)};
}

struct PartsCase {
    const char *name;
    std::function<void(SearchBoxSettings &)> change;
    QString areaTag, overlayHead;
};

TEST(PreviewPageParts, CutAtTheCustomAreaTagAndTheOverlay)
{
    const QString defaultTag = R"(<div style="overflow:hidden;height:150px;width:950px;background-color:#ccc">)";
    const QString defaultOverlay =
        R"(<div style="height:80px;overflow:hidden;position:relative;top:-150px;left:0px;">)";
    const QString earlierCode = composeSearchBoxCode(SearchBoxSettings {});
    const PartsCase cases[] = {
        {"defaults", [](SearchBoxSettings &) {}, defaultTag, defaultOverlay},
        {"sizes and offsets as typed",
            [](SearchBoxSettings &s) {
                s.edtzdygao = " $96";
                s.edtzdykuan = " 1e3 ";
                s.edttop = "-20";
                s.edtleft = "abc";
                s.edtsousuogao = "0x10";
            },
            R"(<div style="overflow:hidden;height: $96px;width: 1e3 px;background-color:#ccc">)",
            R"(<div style="height:56px;overflow:hidden;position:relative;top:-170px;left:abcpx;">)"},
        {"custom HTML without a line end", [](SearchBoxSettings &s) { s.mmozidingyi = "<p>x</p>"; }, defaultTag,
            defaultOverlay},
        {"empty custom HTML", [](SearchBoxSettings &s) { s.mmozidingyi.clear(); }, defaultTag, defaultOverlay},
        {"custom HTML holding an earlier search box",
            [&](SearchBoxSettings &s) { s.mmozidingyi = earlierCode + "<p>after</p>\n" + earlierCode; }, defaultTag,
            defaultOverlay},
        {"hot words and the extra button",
            [](SearchBoxSettings &s) {
                s.rb1 = s.chk2 = true;
                s.mmoreci = "a，</div><div>";
            },
            defaultTag, QString(defaultOverlay).replace("height:80px", "height:82px")},
    };
    for (const PartsCase &c : cases) {
        SCOPED_TRACE(c.name);
        SearchBoxSettings s;
        c.change(s);
        const QString page = previewPageText(composeSearchBoxCode(s));
        const auto parts = previewPageParts(page);
        ASSERT_TRUE(parts);
        EXPECT_EQ(parts->customAreaBegin, previewPageHead().size());
        const Cut pieces = cut(page, *parts);
        EXPECT_EQ(pieces.areaTag, c.areaTag);
        EXPECT_EQ(pieces.custom, withCrLfBreaks(s.mmozidingyi) + "</div>");
        EXPECT_EQ(pieces.overlayHead, c.overlayHead);
    }
}

TEST(PreviewPageParts, NothingForOtherTexts)
{
    const QString code = composeSearchBoxCode(SearchBoxSettings {});
    const QString page = previewPageText(code);
    const qsizetype overlay = page.lastIndexOf(QStringLiteral("</div><div style=\"height:"));
    ASSERT_GT(overlay, 0);
    for (const QString &text : QStringList {QString(), code, previewPageHead(), "<p>" + page,
             page.first(previewPageHead().size() + 40),   // the tag cut short
             page.first(overlay),   // no overlay
             QString(page).replace("top:-150px", "top:x")}) {
        EXPECT_FALSE(previewPageParts(text)) << text.toStdString();
    }
}

// A page written from the code's parts, a piece at a time, is the page of
// the whole code byte for byte: a surrogate pair split by a piece's end, an
// unpaired surrogate, a code without a box.
TEST_F(PreviewPage, WrittenFromThePartsIsThePageOfTheWholeCode)
{
    std::vector<SearchBoxSettings> designs(4);
    designs[0].mmozidingyi = QString((1 << 20) - 1, u'a') + QStringLiteral("😀 and more\r\n");
    designs[1].mmozidingyi = QStringLiteral("lone ") + QChar(0xD83D) + QStringLiteral("\r\nend ") + QChar(0xDE00);
    designs[1].edtanniuzi = QChar(0xDC00);
    designs[2].mmozidingyi = QStringLiteral("cut") + QChar(u'\0') + QStringLiteral("off");
    designs[3].edtzdygao = QStringLiteral("x");
    SearchBoxComposer composer;
    for (size_t i = 0; i < designs.size(); ++i) {
        const SearchBoxCode code = i == 3 ? composer.composeCustomArea(designs[i]) : composer.compose(designs[i]);
        writePreviewPage(page, code);
        EXPECT_EQ(pageBytes(), previewPageText(code.text()).toUtf8()) << i;
    }
    EXPECT_EQ(filesInFolder(), QStringList {"yulan.html"});
}

}   // namespace
