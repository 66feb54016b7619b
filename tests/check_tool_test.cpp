// searchbox-compose --check: the design check for scripts, one finding a
// line, in the locale's language.
#include "tests/support/qtprinters.h"
#include "tests/support/toolrun.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The tool in a locale of its own, whatever the test's environment says.
ToolRun check(const QStringList &args, const QByteArray &design, const char *lang)
{
    // Setting LANGUAGE, LC_ALL and LC_MESSAGES to empty keeps any value inherited from the test's
    // environment from overriding LANG, so LANG alone picks the language of the messages.
    QStringList environment = {QStringLiteral("LANG=") + QLatin1String(lang)};
    for (const char *unset : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment << QLatin1String(unset) + u'=';
    // The design bytes go to the run along with the arguments and the environment, so no file is
    // needed when the arguments name none.
    return runTool("searchbox-compose", args, design, withEnvironment(environment));
}

// Each design runs twice, once per locale, and every run must exit 0 with the findings on standard
// output only. A design with no findings, or with an unreadable size, prints nothing at all.
TEST(CheckTool, PrintsEachFindingInTheLocalesLanguage)
{
    // The expected numbers agree with a box 42 px high: with edttop 122 it reaches 122+42−150 = 14
    // px below the area, and with edttop 100 it reaches 100+42−120 = 22 px into the bottom 30 px.
    struct Case {
        // This is JSON given to the tool. An empty object keeps every default, and the default
        // custom HTML is the sample text, so "{}" gives the sample-text warning.
        QByteArray design;
        // An empty value means the check must print nothing.
        QByteArray english;   // under C
        QByteArray chinese;   // under zh_CN
    } cases[] = {
        {R"({"mmozidingyi": "<p>sale</p>"})", "", ""},
        {"{}",
            "warning: mmozidingyi: Still holds the sample text \"双击清空，放置自定义html代码，图片代码……\", which the "
            "shop shows as page text. Clear it and paste your own code.\n",
            "warning: mmozidingyi: 仍有示例文字“双击清空，放置自定义html代码，图片代码……”，店铺里会显示为页面文字。"
            "请清除后粘贴自己的代码。\n"},
        {R"({"mmozidingyi": "", "edttop": "122"})",
            "warning: edttop: The search box reaches 14 px below the custom area (150 px high), and the shop cuts "
            "that part off. Move it up or make the area taller.\n",
            "warning: edttop: 搜索框超出自定义区底部 14 像素（自定义区高 150 像素），店铺里这部分会被裁掉。"
            "请上移或加大自定义区高度。\n"},
        {R"({"mmozidingyi": "", "edttop": "100"})",
            "warning: edttop: The search box reaches 22 px into the bottom 30 px of the shop sign, where the shop's "
            "navigation bar covers it. Keep it within the top 120 px.\n",
            "warning: edttop: 搜索框伸入店招底部 30 像素的导航栏 22 像素，店铺里会被导航栏遮住。"
            "请让它留在上方 120 像素内。\n"},
        {R"({"mmozidingyi": "", "edtleft": "-2", "edtzdykuan": "200"})",
            "warning: edtleft: The search box starts 2 px left of the custom area, and the shop cuts that part off. "
            "Set it to 0 or more.\n"
            "warning: edtleft: The search box reaches 70 px past the right edge of the custom area (200 px wide), "
            "and the shop cuts that part off. Move it left or make the box narrower.\n",
            "warning: edtleft: 搜索框超出自定义区左边 2 像素，店铺里这部分会被裁掉。请设为 0 或更大。\n"
            "warning: edtleft: 搜索框超出自定义区右边 70 像素（自定义区宽 200 像素），店铺里这部分会被裁掉。"
            "请左移或把搜索框改窄。\n"},
        {R"({"mmozidingyi": "", "rb1": true, "mmoreci": "双击清空，dress, T-shirt，新品、包邮"})",
            "warning: mmoreci: Still holds \"双击清空\" from the sample hot words, which the shop shows as links. "
            "Clear the sample words and type your own.\n"
            "warning: mmoreci: \"dress, T-shirt\" and \"新品、包邮\" hold commas, but hot words are separated by "
            "\"，\" only, so the shop shows each as one link. Split them at their commas.\n",
            "warning: mmoreci: 仍有示例热词“双击清空”，店铺里会显示为热词链接。请清除示例词，填写自己的热词。\n"
            "warning: mmoreci: “dress, T-shirt”“新品、包邮”含有逗号，但热词只以“，”分隔，店铺里每个都会显示为一个"
            "链接。请在逗号处拆开。\n"},
        {R"({"mmozidingyi": "", "edtshop": "brellum.taobao.com", "chk2": true, "edtchaolianjie": "www.brellum.com"})",
            "warning: edtshop: Not a web address starting with http:// or https://, so the shop's search and "
            "hot-word links lead nowhere. Type the shop's full address without quotes or spaces, for example "
            "https://yourshop.taobao.com.\n"
            "warning: edtchaolianjie: Neither a web address starting with http:// or https:// nor \"#\" or a path "
            "starting with \"/\", so the extra button leads nowhere. Type the full address of the page to open.\n",
            "warning: edtshop: 不是以 http:// 或 https:// 开头的网址，店铺里的搜索和热词链接会打不开。"
            "请填写完整的店铺地址，不带引号和空格，例如 https://yourshop.taobao.com。\n"
            "warning: edtchaolianjie: 不是以 http:// 或 https:// 开头的网址，也不是“#”或以“/”开头的路径，"
            "附加按钮会打不开。请填写要打开页面的完整地址。\n"},
        {R"({"mmozidingyi": "<style>p { }</style>\r\n<div id=\"top\">"})",
            "warning: mmozidingyi: The shop's custom-code area drops <style> on line 1 and id=\"…\" on line 2, so "
            "the shop will not look like the preview. Leave out scripts, put styles in style attributes and use "
            "class in place of id.\n",
            "warning: mmozidingyi: 店铺的自定义代码区会去掉第 1 行的 <style>和第 2 行的 id=\"…\"，店铺里的效果会与"
            "预览不同。请去掉脚本，把样式写进 style 属性，用 class 代替 id。\n"},
        // A size that is not a number: the composer reports it, the check
        // says nothing about the box's place.
        {R"({"mmozidingyi": "", "edttop": "122", "edtsousuogao": "4O"})", "", ""},
    };
    for (const Case &c : cases) {
        // "C" gives the English messages, and zh_CN.UTF-8 gives the Chinese ones, both for the
        // same design.
        for (const auto &[lang, expected] : {std::pair {"C", c.english}, std::pair {"zh_CN.UTF-8", c.chinese}}) {
            // "--check" with no path reads the design passed in, not a file.
            const ToolRun r = check({"--check"}, c.design, lang);
            // The design and locale are streamed into each failure, so a failing case can be told
            // apart from the other runs in the loop.
            EXPECT_EQ(r.exitCode, 0) << c.design.toStdString() << " " << lang;
            EXPECT_EQ(r.out, expected) << c.design.toStdString() << " " << lang;
            // Findings are warnings on standard output, so standard error stays empty even when a
            // design has several findings.
            EXPECT_EQ(r.err, QByteArray()) << c.design.toStdString() << " " << lang;
        }
    }
}

// The design can come from a file named after the option, and the single-dash spelling is accepted
// too. Each unreadable input exits 2, with nothing on standard output.
TEST(CheckTool, ReadsAFileAndRefusesWhatItCannotRead)
{
    // The directory and the files written into it are removed when the test ends.
    QTemporaryDir dir;
    const QString design = dir.filePath(QStringLiteral("design.json"));
    QFile file(design);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The empty custom HTML avoids the sample-text finding, so the empty shop address is the only
    // one left.
    file.write(R"({"edtshop": "", "mmozidingyi": ""})");
    file.close();
    // The design bytes are empty because the tool must read the file given by its path.
    const ToolRun fromFile = check({"-check", design}, {}, "C");
    EXPECT_EQ(fromFile.exitCode, 0);
    EXPECT_TRUE(fromFile.out.startsWith("warning: edtshop: Not a web address")) << fromFile.out.toStdString();
    // One newline means exactly one finding was printed.
    EXPECT_EQ(fromFile.out.count('\n'), 1);

    struct Case {
        QStringList args;
        QByteArray design;
        // Only a part of the message is matched, so its wording can change around that part.
        QByteArray err;   // part of the message
    } cases[] = {
        {{"--check", dir.filePath(QStringLiteral("missing.json"))}, {}, "searchbox-compose: cannot open"},
        {{"--check", dir.path()}, {}, "searchbox-compose: "},
        {{"--check"}, R"({"edtshop": 5})", "\"edtshop\" must be a string"},
        {{"--check"}, R"({"edtshop": )", "searchbox-compose: malformed JSON"},
        {{"--check", "--extract"}, "{}", "searchbox-compose: unexpected arguments"},
        {{"--check", "--defaults"}, {}, "searchbox-compose: unexpected arguments"},
    };
    for (const Case &c : cases) {
        const ToolRun r = check(c.args, c.design, "C");
        // Exit code 2 covers a missing file, a directory, a wrong type, broken JSON and options
        // that cannot go together.
        EXPECT_EQ(r.exitCode, 2) << c.args.join(u' ').toStdString();
        EXPECT_EQ(r.out, QByteArray()) << c.args.join(u' ').toStdString();
        // Every error message must begin with the tool's name, even when the part matched is
        // elsewhere in the message.
        EXPECT_TRUE(r.err.startsWith("searchbox-compose: ") && r.err.contains(c.err)) << r.err.toStdString();
    }
}

}   // namespace
