#include "banner/codeimport.h"
#include "base/errors.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// The same small shop page in several encodings, made from page-utf8.html with
// iconv (-t UTF-16LE, UTF-16BE, GBK: no byte-order mark). Its text holds "一"
// (U+4E00), whose UTF-16 bytes put a zero on the other side as well.
const QString Page = QStringLiteral("<div class=\"shop\">\r\n<p>欢迎光临本店，全场一律包邮！</p>\r\n"
                                    "<a href=\"/search.htm?keyword=连衣裙\">连衣裙</a>\r\n</div>\r\n");

QByteArray fixture(const char *name)
{
    QFile f(QStringLiteral(TEST_DATA_DIR "/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

class PageFile : public ::testing::TestWithParam<const char *> { };

TEST_P(PageFile, DecodesToThePage)
{
    EXPECT_EQ(decodeCodeFile(fixture(GetParam())), std::optional(Page));
    EXPECT_EQ(importCodeFile(QStringLiteral(TEST_DATA_DIR "/") + QLatin1String(GetParam())), Page);
}

INSTANTIATE_TEST_SUITE_P(Encodings, PageFile,
    ::testing::Values(
        "page-utf8.html", "page-utf8-bom.html", "page-utf16le.html", "page-utf16be.html", "page-gbk.html"));

QByteArray utf16(const QString &text, bool bigEndian)
{
    QByteArray bytes;
    for (QChar c : text) {
        const char low = char(c.unicode() & 0xFF), high = char(c.unicode() >> 8);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

TEST(CodeImport, ByteOrderMarkDecidesAndBreaksBecomeCrLf)
{
    const QString text = QStringLiteral("<p>店招</p>\r\n<b>x</b>\r\n");
    const QString source = QStringLiteral("<p>店招</p>\n<b>x</b>\r");
    EXPECT_EQ(decodeCodeFile("\xEF\xBB\xBF<p>\xE5\xBA\x97\xE6\x8B\x9B</p>\r\n<b>x</b>\r\n"), text);
    EXPECT_EQ(decodeCodeFile("<p>\xE5\xBA\x97\xE6\x8B\x9B</p>\n<b>x</b>\n"), text);
    EXPECT_EQ(decodeCodeFile("\xFF\xFE" + utf16(source, false)), text);
    EXPECT_EQ(decodeCodeFile("\xFE\xFF" + utf16(source, true)), text);
    EXPECT_EQ(decodeCodeFile(utf16(source, false)), text);
    EXPECT_EQ(decodeCodeFile(utf16(source, true)), text);
    EXPECT_EQ(decodeCodeFile("a\n\rb"), QStringLiteral("a\r\n\r\nb"));
    EXPECT_EQ(decodeCodeFile("no break"), QStringLiteral("no break"));
    EXPECT_EQ(decodeCodeFile(""), QString());
    // A byte-order mark wins over a GBK look: FF FE here is the mark.
    EXPECT_EQ(decodeCodeFile(QByteArray("\xFF\xFE\x97\x5E", 4)), QStringLiteral("店"));
}

// A stray NUL in a UTF-8 page does not make it UTF-16: only zero bytes in a
// good share of one side's positions do.
TEST(CodeImport, AStrayZeroByteLeavesUtf8AsItIs)
{
    const QByteArray page("<p>\xE5\xBA\x97\xE6\x8B\x9B</p>\n<b>x</b>\n");   // 23 bytes
    for (const qsizetype at : {qsizetype(13), qsizetype(14)}) {   // an odd and an even position
        QByteArray bytes = page;
        bytes.insert(at, '\0');
        ASSERT_EQ(bytes.size() % 2, 0);
        const QString expected = QString::fromUtf8(bytes).replace(u'\n', QStringLiteral("\r\n"));
        EXPECT_EQ(decodeCodeFile(bytes), std::optional(expected)) << at;
    }
}

struct Undecodable {
    const char *name;
    QByteArray bytes;
};

void PrintTo(const Undecodable &c, std::ostream *os)
{
    *os << c.name;
}

class RefusesBytes : public ::testing::TestWithParam<Undecodable> { };

TEST_P(RefusesBytes, AsTextInNoEncoding)
{
    EXPECT_EQ(decodeCodeFile(GetParam().bytes), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusesBytes,
    ::testing::Values(Undecodable {"GbkCutMidCharacter", fixture("page-gbk-cut.html")},
        Undecodable {"NoEncodingHasFF", "<p>\xFF</p>"}, Undecodable {"Utf8MarkThenGbk", "\xEF\xBB\xBF<p>\xB5\xEA</p>"},
        Undecodable {"Utf16MarkOddLength", QByteArray("\xFF\xFE<\0p", 5)},
        Undecodable {"Utf16MarkLoneSurrogate", QByteArray("\xFF\xFE<\0\x00\xD8>\0", 8)},
        Undecodable {"Utf16WithoutMarkLoneSurrogate", QByteArray("<\0\x00\xDC>\0", 6)}),
    [](const auto &info) { return std::string(info.param.name); });

// A UTF-8 file cut inside its last character is refused as cut, naming the
// file, where it used to pass as GB18030, garbled; a complete file, and GBK
// whose last character could start a UTF-8 one only if the rest were UTF-8,
// read as before.
TEST(CodeImport, Utf8CutInsideItsLastCharacterIsRefusedAsCut)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        std::optional<QString> text;   // nothing: refused as cut
    } cases[] = {
        {"shop-then-half-of-shou", "<p>\xE5\xBA\x97\xE9\x93\xBA\xE9\xA6", std::nullopt},   // "<p>店铺" + 2 of 首's 3
        {"one-byte-of-three", "<p>\xE5\xBA\x97\xE9", std::nullopt},
        {"three-bytes-of-four", "<p>\xF0\x9F\x98", std::nullopt},
        {"after-e0", "ab\xE0", std::nullopt},   // E0 needs A0 and up next
        {"after-ed", "ab\xED", std::nullopt},   // ED needs less than A0 next
        {"with-mark", "\xEF\xBB\xBF<p>\xE9\xA6", std::nullopt},
        {"complete", "<p>\xE5\xBA\x97\xE9\xA6\x96", QStringLiteral("<p>店首")},
        {"gbk-ends-in-ni", "<p>\xC4\xE3", QStringLiteral("<p>你")},   // not a UTF-8 start after all
        {"gbk-inside", "\xC4\xE3<p>\xE5\xBA", QStringLiteral("你<p>搴")},   // invalid UTF-8 before the end
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        EXPECT_EQ(decodeCodeFile(c.bytes), c.text) << c.name;
        const QString path = dir.filePath(QLatin1String(c.name) + QStringLiteral(".html"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        try {
            EXPECT_EQ(std::optional(importCodeFile(path)), c.text) << c.name;
        } catch (const FileError &e) {
            EXPECT_FALSE(c.text) << c.name;
            EXPECT_EQ(e.message(),
                QStringLiteral("Cannot read file \"%1\". It is UTF-8 text cut off inside its last character")
                    .arg(path));
        }
    }
}

TEST(CodeImport, RefusalAndUnreadableFileNameThePath)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing.html"));
    try {
        importCodeFile(missing);
        FAIL();
    } catch (const FileError &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(missing)))
            << e.message().toStdString();
    }
    const QString cut = QStringLiteral(TEST_DATA_DIR "/page-gbk-cut.html");
    try {
        importCodeFile(cut);
        FAIL();
    } catch (const FileError &e) {
        EXPECT_EQ(e.message(),
            QStringLiteral("Cannot read file \"%1\". It is not text in UTF-8, UTF-16, GBK or GB18030").arg(cut));
    }
}

}   // namespace
