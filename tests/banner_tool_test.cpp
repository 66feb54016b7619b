// Runs the built banner-convert tool.
#include "banner/bannerconverter.h"
#include "tests/support/qtprinters.h"
#include "tests/support/toolrun.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// Runs the built tool with the arguments, the bytes for standard input and the environment setup.
// The result carries the exit code and both output streams.
ToolRun convert(const QStringList &args, const QByteArray &input = {}, const ToolSetup &setup = {})
{
    return runTool("banner-convert", args, input, setup);
}

TEST(BannerTool, ConvertsStandardInputPerEdition)
{
    const std::pair<const char *, ShopEdition> editions[] = {
        {"professional", ShopEdition::Professional}, {"tmall", ShopEdition::Tmall}, {"basic", ShopEdition::Basic}};
    // Defaults for every edition: width 1920, height 400, converted height 400. The input's LF
    // line end comes out as CRLF in the code.
    for (const auto &[name, edition] : editions) {
        const ToolRun r = convert({"--edition", name}, "<p>店招</p>\n");
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, convertToBanner({edition, "1920", "400", "400", "<p>店招</p>\r\n", ""}, u'.').toUtf8());
    }
}

TEST(BannerTool, FieldsAndAFileWithAByteOrderMark)
{
    // The file is UTF-16LE with a byte order mark and is read as text. With no converted height
    // given, height 150 gives 130, the height minus 20.
    const ToolRun r =
        convert({"--edition", "basic", "--width", "950", "--height", "150", TEST_DATA_DIR "/sign-utf16le.html"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, convertToBanner({ShopEdition::Basic, "950", "150", "130", "<b>招牌</b>\r\n", ""}, u'.').toUtf8());

    // A converted height that is given is taken as written, even "x". The height of 500 then does
    // not change it.
    const ToolRun given = convert({"--edition", "tmall", "--height", "500", "--converted-height", "x"}, "c");
    EXPECT_EQ(given.out, convertToBanner({ShopEdition::Tmall, "1920", "500", "x", "c", ""}, u'.').toUtf8());
}

TEST(BannerTool, ConversionErrors)
{
    // Exit code 1 is for a value that is no number. With both the width and the height bad, only
    // the --height message is written.
    ToolRun r = convert({"--edition", "tmall", "--width", "1,920", "--height", "4 0"}, "c");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, QByteArray());
    EXPECT_EQ(r.err, QByteArray("--height: '4 0' is not a valid integer value.\n"));

    r = convert({"--edition", "tmall", "--width", "1,920"}, "c");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, QByteArray("--width: '1,920' is not a valid floating point value.\n"));

    // Sizes that would make a block of no size, naming the option; a
    // converted height that the height gave names itself.
    const std::pair<QStringList, QByteArray> noSize[] = {
        {{"--height", "-5"}, "--height: '-5' is not a positive size.\n"},
        {{"--height", "15"}, "Converted height (the height minus 20): '-5' is not a positive size.\n"},
        {{"--converted-height", "0"}, "--converted-height: '0' is not a positive size.\n"},
        {{"--width", "-1920"}, "--width: '-1920' is not a positive size.\n"},
        {{"--width", "1e-999"}, "--width: '1e-999' is not a positive size.\n"},   // a browser reads 0
    };
    for (const auto &[args, error] : noSize) {
        // Each case adds its arguments to a professional run that reads "c" from standard input.
        r = convert(QStringList {"--edition", "professional"} + args, "c");
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, QByteArray());
        EXPECT_EQ(r.err, error);
    }
}

// The tool under regional settings that the build makes from the C library's
// sources (LOCPATH), so that Qt and the C library both follow them: German
// writes 1921,5, Pashto 1921٫5.
struct Regional {
    const char *locale;
    const char16_t *width;
    const char *codeWidth;   // as the code gets it, or nullptr for a conversion error
    const char *left;   // the professional offset
};

// Lets the test framework name each case by its locale and width.
void PrintTo(const Regional &c, std::ostream *os)
{
    *os << c.locale << " " << QString::fromUtf16(c.width).toStdString();
}

class UnderRegionalSettings : public ::testing::TestWithParam<Regional> { };

TEST_P(UnderRegionalSettings, TheCodeGetsAPeriod)
{
    const Regional &c = GetParam();
    const QString width = QString::fromUtf16(c.width);
    // LOCPATH points the C library at the locales the build made, and LC_ALL selects one.
    const ToolSetup setup = withEnvironment(
        {QStringLiteral("LOCPATH=" TEST_LOCALE_DIR), QStringLiteral("LC_ALL=") + QLatin1String(c.locale)});
    const ToolRun r = convert({"--edition", "professional", "--width", width}, "x", setup);
    // A German run refuses "1921.5", because there the period is not the decimal sign. The C.UTF-8
    // case "1e4933" is refused too.
    if (!c.codeWidth) {
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, (QStringLiteral("--width: '%1' is not a valid floating point value.\n").arg(width)).toUtf8());
        return;
    }
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Byte for byte what the same number gives with a period.
    EXPECT_EQ(r.out, convertToBanner({ShopEdition::Professional, c.codeWidth, "400", "400", "x", ""}, u'.').toUtf8());
    EXPECT_TRUE(r.out.contains(QByteArray(QByteArray("width:") + c.codeWidth + "px;"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QByteArray(QByteArray("left:") + c.left + "px;"))) << r.out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Widths, UnderRegionalSettings,
    ::testing::Values(Regional {"de_DE.UTF-8", u"1921,5", "1921.5", "-485.75"},
        Regional {"de_DE.UTF-8", u" 1920 ", "1920", "-485"}, Regional {"de_DE.UTF-8", u"1921.5", nullptr, nullptr},
        Regional {"ps_AF.UTF-8", u"1921\u066B5", "1921.5", "-485.75"}, Regional {"ps_AF.UTF-8", u"950", "950", "-0"},
        Regional {"C.UTF-8", u"1921.5", "1921.5", "-485.75"}, Regional {"C.UTF-8", u"1e4933", nullptr, nullptr}));

TEST(BannerTool, ReadsAGbkPageAndRefusesTextInNoEncoding)
{
    const ToolRun gbk = convert({"--edition", "tmall", TEST_DATA_DIR "/page-gbk.html"});
    EXPECT_EQ(gbk.exitCode, 0) << gbk.err.toStdString();
    EXPECT_EQ(
        gbk.out, convertToBanner({ShopEdition::Tmall, "1920", "400", "400",
                                     QStringLiteral("<div class=\"shop\">\r\n<p>欢迎光临本店，全场一律包邮！</p>\r\n"
                                                    "<a href=\"/search.htm?keyword=连衣裙\">连衣裙</a>\r\n</div>\r\n"),
                                     ""},
                     u'.')
                     .toUtf8());

    // A GBK page cut off so that its bytes decode as none of the listed encodings.
    const QByteArray cut = TEST_DATA_DIR "/page-gbk-cut.html";
    QFile file(QString::fromUtf8(cut));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The same bytes are refused whether they come from a named file, which is quoted in the
    // message, or from standard input.
    const std::pair<ToolRun, QByteArray> refusals[] = {
        {convert({"--edition", "tmall", cut}), '"' + cut + '"'},
        {convert({"--edition", "tmall"}, file.readAll()), "standard input"},
    };
    for (const auto &[r, name] : refusals) {
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, QByteArray());
        EXPECT_EQ(r.err, "banner-convert: " + name + " is not text in UTF-8, UTF-16, GBK or GB18030\n");
    }
}

TEST(BannerTool, UsageErrors)
{
    // Each of these is a usage error with exit code 2: no edition, an unknown edition, an unknown
    // option, two input files, and a missing file.
    for (const QStringList &args : {QStringList {}, QStringList {"--edition", "flagship"}, QStringList {"--colour"},
             QStringList {"--edition", "basic", "a", "b"},
             QStringList {"--edition", "basic", TEST_DATA_DIR "/missing.html"}}) {
        const ToolRun r = convert(args, "c");
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_EQ(r.out, QByteArray());
        EXPECT_FALSE(r.err.isEmpty());
    }
    // The help text exits 0, and its output is reused as the expected tail of the repeat messages
    // below.
    const ToolRun help = convert({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("--edition"));

    // An option given twice is refused by name, even with the same value:
    // the tool never takes one of two values silently.
    const std::pair<QStringList, QByteArray> repeated[] = {
        {{"--edition", "tmall", "--edition", "basic"}, "--edition"},
        {{"--edition", "tmall", "-edition", "tmall"}, "--edition"},
        {{"--edition", "tmall", "--width", "950", "--height", "150", "--width", "950"}, "--width"},
        {{"--edition", "tmall", "--height", "150", "--height", "150"}, "--height"},
        {{"--edition", "tmall", "--converted-height", "1", "--converted-height", "2"}, "--converted-height"},
        {{"-h", "--help"}, "--help"},
        {{"--version", "--version"}, "--version"},
    };
    for (const auto &[args, option] : repeated) {
        const ToolRun r = convert(args, "c");
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_EQ(r.out, QByteArray());
        // The message is followed by an empty line and then the whole help text.
        EXPECT_EQ(r.err, "banner-convert: " + option + " is given more than once\n\n" + help.out);
    }
}

}   // namespace
