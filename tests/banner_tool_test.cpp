// Runs the built banner-convert tool.
#include "banner/bannerconverter.h"
#include "tests/support/qtprinters.h"
#include "tests/support/toolrun.h"

#include <gtest/gtest.h>


namespace {

ToolRun convert(const QStringList &args, const QByteArray &input = {})
{
    return runTool("banner-convert", args, input);
}

TEST(BannerTool, ConvertsStandardInputPerEdition)
{
    const std::pair<const char *, ShopEdition> editions[] = {
        {"professional", ShopEdition::Professional}, {"tmall", ShopEdition::Tmall}, {"basic", ShopEdition::Basic}};
    for (const auto &[name, edition] : editions) {
        const ToolRun r = convert({"--edition", name}, "<p>店招</p>\n");
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, BannerConverter({edition, "1920", "400", "400", "<p>店招</p>\r\n", ""}, u'.').toUtf8());
    }
}

TEST(BannerTool, FieldsAndAFileWithAByteOrderMark)
{
    const ToolRun r = convert({"--edition", "basic", "--width", "950", "--height", "150", TEST_DATA_DIR "/sign-utf16le.html"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, BannerConverter({ShopEdition::Basic, "950", "150", "130", "<b>招牌</b>\r\n", ""}, u'.').toUtf8());

    const ToolRun given = convert({"--edition", "tmall", "--height", "500", "--converted-height", "x"}, "c");
    EXPECT_EQ(given.out, BannerConverter({ShopEdition::Tmall, "1920", "500", "x", "c", ""}, u'.').toUtf8());
}

TEST(BannerTool, ConversionErrors)
{
    ToolRun r = convert({"--edition", "tmall", "--width", "1,920", "--height", "4 0"}, "c");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, QByteArray());
    EXPECT_EQ(r.err, QByteArray("'4 0' is not a valid integer value.\n"));

    r = convert({"--edition", "tmall", "--width", "1,920"}, "c");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, QByteArray("'1,920' is not a valid floating point value.\n"));
}

TEST(BannerTool, UsageErrors)
{
    for (const QStringList &args : {QStringList{}, QStringList{"--edition", "flagship"}, QStringList{"--colour"},
                                    QStringList{"--edition", "basic", "a", "b"},
                                    QStringList{"--edition", "basic", TEST_DATA_DIR "/missing.html"}}) {
        const ToolRun r = convert(args, "c");
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_EQ(r.out, QByteArray());
        EXPECT_FALSE(r.err.isEmpty());
    }
    const ToolRun help = convert({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("--edition"));
}

} // namespace
