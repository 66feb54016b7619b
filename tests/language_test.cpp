// The program's catalogue: every text that the seller may read has its
// translation, and the tools speak the locale's language: Chinese under a
// Chinese locale, exactly their English texts under C, POSIX or English.
#include "tests/support/qtprinters.h"
#include "tests/support/toolrun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// Returns true as soon as any one UTF-16 unit lies in U+3000–U+9FFF (CJK symbols and punctuation
// up to the unified ideographs) or in U+FF00–U+FFEF (full-width and half-width forms). For
// example, "窗口" and a text holding just a full-width comma both count as Chinese, while "done"
// does not. A character outside the BMP arrives as two surrogates, and those fall in neither
// range.
bool isChinese(const QString &text)
{
    for (const QChar c : text)
        if ((c >= u'\u3000' && c <= u'\u9FFF') || (c >= u'\uFF00' && c <= u'\uFFEF'))
            return true;
    // An empty text has no such unit, so it is not Chinese.
    return false;
}

// Which texts a catalogue must translate: those written in a language other
// than its own. The Chinese catalogue translates the English messages, the
// English one the window's Chinese texts.
enum class Needs { NonChineseTexts, ChineseTexts };

// "context: source" of every text in the .ts file that needs a translation
// and has no finished one. Texts that are gone from the code (obsolete,
// vanished) do not count.
QStringList untranslated(const QString &tsFile, Needs needs)
{
    QFile file(tsFile);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions that
    // return void.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << tsFile.toStdString();
    QXmlStreamReader xml(&file);
    QStringList missing;
    QString context;
    QString source;
    while (!xml.atEnd()) {
        // Only start elements drive the scan. The context name and the last source carry over from
        // element to element until they are replaced.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // A new <context> clears the name, so only the first <name> after it is taken as the
        // context, and any later <name> inside the context is ignored.
        if (xml.name() == u"context")
            context.clear();
        else if (xml.name() == u"name" && context.isEmpty())
            context = xml.readElementText();
        else if (xml.name() == u"source")   // a carriage return is a <byte> element inside it
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (xml.name() == u"translation") {
            // The type attribute must be read before readElementText, which moves the reader onto
            // the end element, where the attributes are no longer available.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // Messages no longer in the code are skipped whether or not they carry a translation.
            // In the fixture, "old" has an empty translation and is still not reported.
            if (type == u"obsolete" || type == u"vanished")
                continue;
            // A text is needed when its being Chinese matches what the catalogue translates. Under
            // NonChineseTexts, "窗口" gives true == false, so it is not needed; "new text" gives
            // false == false, so it is.
            const bool needed = isChinese(source) == (needs == Needs::ChineseTexts);
            // An unfinished mark counts as missing even when it holds a guessed text such as 猜的,
            // and so does a finished translation left empty.
            if (needed && (type == u"unfinished" || text.isEmpty()))
                missing << context + QStringLiteral(": ") + source;
        }
    }
    // A malformed file fails the test here, instead of passing with only the texts found before
    // the error.
    EXPECT_FALSE(xml.hasError()) << tsFile.toStdString() << ": " << xml.errorString().toStdString();
    return missing;
}

// The fixture's seven messages give one case each: finished, unfinished and empty, unfinished with
// a guess, empty but finished, vanished, obsolete, and a Chinese source.
TEST(Catalogue, TheCheckFindsUnfinishedTextsOnly)
{
    // QTemporaryDir removes itself and the fixture when the test ends.
    QTemporaryDir dir;
    const QString ts = dir.filePath(QStringLiteral("fixture_zh_CN.ts"));
    QFile file(ts);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Tool</name>
    <message><source>done</source><translation>完成</translation></message>
    <message><source>new text</source><translation type="unfinished"></translation></message>
    <message><source>guessed</source><translation type="unfinished">猜的</translation></message>
    <message><source>empty</source><translation></translation></message>
    <message><source>gone</source><translation type="vanished">没了</translation></message>
    <message><source>old</source><translation type="obsolete"></translation></message>
    <message><source>窗口</source><translation type="unfinished"></translation></message>
</context>
</TS>
)");
    // Closing the file flushes the bytes before untranslated opens the same path again for
    // reading.
    file.close();
    // The three non-Chinese texts that are unfinished or empty come back in file order. "done" is
    // finished, "gone" and "old" are skipped, and "窗口" is Chinese.
    EXPECT_EQ(
        untranslated(ts, Needs::NonChineseTexts), QStringList({"Tool: new text", "Tool: guessed", "Tool: empty"}));
    // The same file under ChineseTexts reports only the one Chinese source.
    EXPECT_EQ(untranslated(ts, Needs::ChineseTexts), QStringList({"Tool: 窗口"}));
}

// Brings copies of the shipped .ts files up to date with the code, as the
// update_translations target does, so that a text added to the code without
// a translation is found even when nobody refreshed the files.
TEST(Catalogue, EveryTextHasItsTranslation)
{
    struct Catalogue {
        const char *file;
        Needs needs;
        // An entry with false is still updated by lupdate, but the loop below does not check it.
        // Both entries here are true.
        bool checked;
    };
    const Catalogue catalogues[] = {
        {"searchbox_zh_CN.ts", Needs::NonChineseTexts, true},
        {"searchbox_en.ts", Needs::ChineseTexts, true},
    };
    QTemporaryDir dir;
    QStringList copies;
    for (const Catalogue &c : catalogues) {
        // The checks run on copies, so the shipped files under TRANSLATIONS_DIR are never
        // rewritten. copies keeps the order of catalogues.
        copies << dir.filePath(QLatin1String(c.file));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TRANSLATIONS_DIR "/") + QLatin1String(c.file), copies.last()));
    }
    QProcess lupdate;
    // "-locations none" keeps source locations out of the files. The @ argument names a list file
    // of the sources to scan, and the copies after -ts are updated in place.
    lupdate.start(QStringLiteral(LUPDATE), QStringList {QStringLiteral("-locations"), QStringLiteral("none"),
                                               QStringLiteral("@" TEXT_SOURCES), QStringLiteral("-ts")}
                                               + copies);
    // lupdate gets at most 120 s. A timeout or a failing exit stops the test before it checks
    // copies that may be stale.
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    // lupdate's standard error is shown on failure.
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    // The loop uses an index because copies[i] belongs to catalogues[i]; both were filled in the
    // same order.
    for (size_t i = 0; i < std::size(catalogues); ++i) {
        if (!catalogues[i].checked)
            continue;
        // On failure, the printed list names each missing text as "context: source".
        EXPECT_EQ(untranslated(copies[int(i)], catalogues[i].needs), QStringList())
            << catalogues[i].file << " needs these translations (refresh it with the update_translations target)";
    }
}

// The environment of a tool run under one locale: the variables that choose
// the language set as given, the others empty.
ToolSetup underLocale(const QStringList &given)
{
    // Each of the four language variables that is not in given is added as "NAME=" with an empty
    // value. For example, {"LANG=POSIX", "LANGUAGE=zh_CN"} gains "LC_ALL=" and "LC_MESSAGES=". The
    // test looks for the substring "NAME=" in the joined list, so "LANGUAGE=zh_CN" does not count
    // as LANG.
    QStringList environment = given;
    for (const char *name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        if (!given.join(u' ').contains(QLatin1String(name) + u'='))
            environment << QLatin1String(name) + u'=';
    return withEnvironment(environment);
}

TEST(ToolLanguage, MessagesFollowTheLocale)
{
    // These inputs are shared by several locales. chooseScene is the one English text for every
    // non-Chinese locale, and it keeps the Chinese names of the two scenes.
    const QByteArray badHeight = R"({"edtsousuogao": "15o"})";
    const QByteArray noScene = R"({"cbb2": "首页"})";
    const QByteArray chooseScene = "Choose the scene (cbb2) 店招 or 自定义 first, then extract the code!\n";
    struct Case {
        const char *tool;
        QStringList args;
        QByteArray input;
        QStringList environment;
        QByteArray err;
    } cases[] = {
        {"searchbox-compose", {}, badHeight, {"LANG=zh_CN.UTF-8"}, "高度（edtsousuogao）：“15o”不是有效的整数。\n"},
        {"searchbox-compose", {}, badHeight, {"LANG=C"}, "'15o' is not a valid integer value.\n"},
        {"searchbox-compose", {}, badHeight, {"LANG=POSIX", "LANGUAGE=zh_CN"}, "'15o' is not a valid integer value.\n"},
        {"searchbox-compose", {}, badHeight, {"LANG=en_US.UTF-8"}, "'15o' is not a valid integer value.\n"},
        {"searchbox-compose", {}, badHeight, {"LANG=zh_CN.UTF-8", "LANGUAGE=en"},
            "'15o' is not a valid integer value.\n"},
        {"searchbox-compose", {"--extract"}, noScene, {"LANG=C"}, chooseScene},
        {"searchbox-compose", {"--extract"}, noScene, {"LANG=POSIX", "LANGUAGE=zh_CN"}, chooseScene},
        {"searchbox-compose", {"--extract"}, noScene, {"LANG=en_US.UTF-8"}, chooseScene},
        {"searchbox-compose", {"--extract"}, noScene, {"LC_ALL=en_GB.UTF-8", "LANG=zh_CN.UTF-8"}, chooseScene},
        {"searchbox-compose", {"--extract"}, noScene, {"LANG=zh_CN.UTF-8", "LANGUAGE=en"}, chooseScene},
        {"searchbox-compose", {"--extract"}, noScene, {"LANG=de_DE.UTF-8"}, chooseScene},
        {"searchbox-compose", {"--extract"}, noScene, {"LANG=zh_CN.UTF-8"},
            "请先在“应用场景”中选择店招或自定义，再提取代码！\n"},
        {"searchbox-compose", {}, R"({"chk2": "yes"})", {"LANG=zh_CN.UTF-8"},
            "searchbox-compose: 设置“chk2”必须是 true 或 false\n"},
        {"searchbox-compose", {}, R"({"chk2": "yes"})", {"LANG=C"},
            "searchbox-compose: setting \"chk2\" must be true or false\n"},
        {"searchbox-compose", {"--from-code"}, "<p>", {"LANG=zh_CN.UTF-8"},
            "这段代码不是搜索框代码：第 1 行，缺少 “<div style=\"overflow:hidden;height:”。\n"},
        {"searchbox-compose", {"--from-code"}, "<p>\r\n", {"LANG=C"},
            "This is not search-box code: line 1, '<div style=\"overflow:hidden;height:' expected.\n"},
        {"banner-convert", {"--edition", "tmall", "--height", "4x"}, "<p>", {"LANG=zh_CN.UTF-8"},
            "--height：“4x”不是有效的整数。\n"},
        {"banner-convert", {"--edition", "tmall", "--width", "x"}, "<p>", {"LANG=zh_CN.UTF-8"},
            "--width：“x”不是有效的小数。\n"},
        {"banner-convert", {"--edition", "tmall", "--width", "x"}, "<p>", {"LANG=C"},
            "--width: 'x' is not a valid floating point value.\n"},
        {"banner-convert", {"--edition", "tmall", "--width", "x"}, "<p>", {"LANG=en_US.UTF-8"},
            "--width: 'x' is not a valid floating point value.\n"},
        {"banner-convert", {"--edition", "tmall", "/nonexistent/page.html"}, {}, {"LANG=zh_CN.UTF-8"},
            "banner-convert: 无法打开“/nonexistent/page.html”："},
    };
    // The expected texts show that a C or POSIX LANG gives English even when LANGUAGE asks for
    // zh_CN, and that LC_ALL or LANGUAGE=en overrides a Chinese LANG.
    for (const Case &c : cases) {
        // The input is given to the tool on standard input.
        const ToolRun r = runTool(c.tool, c.args, c.input, underLocale(c.environment));
        // what labels each failure with the tool, its arguments and the environment, because many
        // cases differ only in the locale.
        const QString what = QLatin1String(c.tool) + u' ' + c.args.join(u' ') + u' ' + c.environment.join(u' ');
        // Every case here is an error, so any non-zero exit passes. Exact codes are checked in the
        // next test.
        EXPECT_NE(r.exitCode, 0) << what.toStdString();
        // A prefix match lets the last case pass: its expected text stops after the colon, because
        // the reason the file cannot be opened follows there. Only texts ending in a newline are
        // compared whole.
        EXPECT_TRUE(r.err.startsWith(c.err)) << what.toStdString() << "\n" << r.err.toStdString();
        if (c.err.endsWith('\n')) {
            EXPECT_EQ(r.err, c.err) << what.toStdString();
        }
    }
}

// Every message of both tools, under C (the English texts, byte for byte as
// scripts read them) and under zh_CN, with its exit status. A conversion
// error names the option (banner-convert) in both, and the setting by the
// window's caption and its key (searchbox-compose) in Chinese.
TEST(ToolLanguage, EveryMessageUnderCAndChinese)
{
    // The locale is turned into an environment by the lambda below.
    enum Locale { C, Chinese };
    struct Case {
        const char *tool;
        QStringList args;
        QByteArray input;
        Locale locale;
        // The two 0 cases use 1e-45, which stays above zero as a double and must pass with no
        // message. 1e-999 underflows to zero and is reported as not positive.
        int exitCode;
        QByteArray err;   // all of standard error; see below
        // When set, the expected text also gets the tool's own --help output in the same locale,
        // fetched at run time, so the usage text is not copied into the test.
        bool usageFollows = false;   // then a blank line and the usage in the same language
    };
    // A custom area 10 high converts to 10 − 20 = −10, which gives the "not a positive size" error
    // under --extract.
    const QByteArray customArea = R"({"cbb2": "自定义", "edtzdygao": "10"})";
    QFile cut(QStringLiteral(TEST_DATA_DIR "/page-gbk-cut.html"));
    // ASSERT, because without the data file the two encoding cases would test nothing.
    ASSERT_TRUE(cut.open(QIODevice::ReadOnly));
    const QByteArray notText = cut.readAll();
    // The edition is prepended, so that only the option under test can fail.
    const QStringList tmall = {"--edition", "tmall"};
    // In the same way, "--height 15" with the edition gives 15 − 20 = −5. "-0" and "0.0" fail like
    // "0", because each is zero and not positive.
    const Case cases[] = {
        // searchbox-compose: a setting that is no number, or a size of no block
        {"searchbox-compose", {}, R"({"edtsousuogao": "15o"})", C, 1, "'15o' is not a valid integer value.\n"},
        {"searchbox-compose", {}, R"({"edtsousuogao": "15o"})", Chinese, 1,
            "高度（edtsousuogao）：“15o”不是有效的整数。\n"},
        {"searchbox-compose", {}, R"({"cbbxiankuan": "1px"})", C, 1, "'1px' is not a valid integer value.\n"},
        {"searchbox-compose", {}, R"({"cbbxiankuan": "1px"})", Chinese, 1,
            "边线宽（cbbxiankuan）：“1px”不是有效的整数。\n"},
        {"searchbox-compose", {}, R"({"edtzdykuan": "wide"})", C, 2, "'wide' is not a valid floating point value.\n"},
        {"searchbox-compose", {}, R"({"edtzdykuan": "wide"})", Chinese, 2,
            "宽度（edtzdykuan）：“wide”不是有效的小数。\n"},
        {"searchbox-compose", {}, R"({"edtzdykuan": "0"})", C, 2, "Width: '0' is not a positive size.\n"},
        {"searchbox-compose", {}, R"({"edtzdykuan": "0"})", Chinese, 2, "宽度（edtzdykuan）：“0”不是正的尺寸。\n"},
        {"searchbox-compose", {}, R"({"edtzdykuan": "-0"})", C, 2, "Width: '-0' is not a positive size.\n"},
        {"searchbox-compose", {}, R"({"edtzdykuan": "1e-999"})", C, 2, "Width: '1e-999' is not a positive size.\n"},
        {"searchbox-compose", {}, R"({"edtzdykuan": "1e-999"})", Chinese, 2,
            "宽度（edtzdykuan）：“1e-999”不是正的尺寸。\n"},
        {"searchbox-compose", {}, R"({"edtzdykuan": "1e-45"})", C, 0, ""},
        {"searchbox-compose", {"--extract"}, customArea, C, 2,
            "Converted height (the height minus 20): '-10' is not a positive size.\n"},
        {"searchbox-compose", {"--extract"}, customArea, Chinese, 2, "高度（edtzdygao）：“-10”不是正的尺寸。\n"},
        {"searchbox-compose", {"--extract"}, R"({"cbb2": "自定义", "edtzdygao": "1 50"})", Chinese, 1,
            "高度（edtzdygao）：“1 50”不是有效的整数。\n"},
        // searchbox-compose: the extraction without a scene
        {"searchbox-compose", {"--extract"}, R"({"cbb2": "首页"})", C, 1,
            "Choose the scene (cbb2) 店招 or 自定义 first, then extract the code!\n"},
        {"searchbox-compose", {"--extract"}, R"({"cbb2": "首页"})", Chinese, 1,
            "请先在“应用场景”中选择店招或自定义，再提取代码！\n"},
        // searchbox-compose: arguments and settings files
        {"searchbox-compose", {"--extract", "--extract"}, {}, C, 2,
            "searchbox-compose: --extract is given more than once\n", true},
        {"searchbox-compose", {"--extract", "--extract"}, {}, Chinese, 2,
            "searchbox-compose: 选项 --extract 重复给出\n", true},
        {"searchbox-compose", {"--frobnicate"}, {}, C, 2, "searchbox-compose: unexpected arguments\n", true},
        {"searchbox-compose", {"--frobnicate"}, {}, Chinese, 2, "searchbox-compose: 多余的参数\n", true},
        {"searchbox-compose", {}, R"({"edtcolour": "red"})", C, 2,
            "searchbox-compose: unknown setting \"edtcolour\"\n"},
        {"searchbox-compose", {}, R"({"edtcolour": "red"})", Chinese, 2, "searchbox-compose: 未知的设置“edtcolour”\n"},
        // banner-convert: an option's value
        {"banner-convert", tmall + QStringList {"--height", "15o"}, "c", C, 1,
            "--height: '15o' is not a valid integer value.\n"},
        {"banner-convert", tmall + QStringList {"--height", "15o"}, "c", Chinese, 1,
            "--height：“15o”不是有效的整数。\n"},
        {"banner-convert", tmall + QStringList {"--width", "15o"}, "c", C, 1,
            "--width: '15o' is not a valid floating point value.\n"},
        {"banner-convert", tmall + QStringList {"--width", "15o"}, "c", Chinese, 1, "--width：“15o”不是有效的小数。\n"},
        {"banner-convert", tmall + QStringList {"--width", "0"}, "c", C, 2, "--width: '0' is not a positive size.\n"},
        {"banner-convert", tmall + QStringList {"--width", "0"}, "c", Chinese, 2, "--width：“0”不是正的尺寸。\n"},
        {"banner-convert", tmall + QStringList {"--width", "0.0"}, "c", C, 2,
            "--width: '0.0' is not a positive size.\n"},
        {"banner-convert", tmall + QStringList {"--width", "1e-999"}, "c", C, 2,
            "--width: '1e-999' is not a positive size.\n"},
        {"banner-convert", tmall + QStringList {"--width", "1e-45"}, "c", C, 0, ""},
        {"banner-convert", tmall + QStringList {"--height", "-0", "--converted-height", "5"}, "c", C, 2,
            "--height: '-0' is not a positive size.\n"},
        {"banner-convert", tmall + QStringList {"--height", "1e-999", "--converted-height", "5"}, "c", Chinese, 2,
            "--height：“1e-999”不是正的尺寸。\n"},
        {"banner-convert", tmall + QStringList {"--converted-height", "0"}, "c", C, 2,
            "--converted-height: '0' is not a positive size.\n"},
        {"banner-convert", tmall + QStringList {"--height", "15"}, "c", C, 2,
            "Converted height (the height minus 20): '-5' is not a positive size.\n"},
        {"banner-convert", tmall + QStringList {"--height", "15"}, "c", Chinese, 2,
            "转化后高度（高度减 20）：“-5”不是正的尺寸。\n"},
        // banner-convert: arguments and input
        {"banner-convert", tmall + QStringList {"--edition", "basic"}, "c", C, 2,
            "banner-convert: --edition is given more than once\n", true},
        {"banner-convert", tmall + QStringList {"--edition", "basic"}, "c", Chinese, 2,
            "banner-convert: 选项 --edition 重复给出\n", true},
        {"banner-convert", {"--edition", "flagship"}, "c", C, 2, "banner-convert: unknown edition \"flagship\"\n",
            true},
        {"banner-convert", {"--edition", "flagship"}, "c", Chinese, 2, "banner-convert: 未知的版本“flagship”\n", true},
        {"banner-convert", {}, "c", C, 2, "banner-convert: --edition is required\n", true},
        {"banner-convert", {}, "c", Chinese, 2, "banner-convert: 必须给出 --edition\n", true},
        {"banner-convert", {"--colour"}, "c", C, 2, "banner-convert: Unknown option 'colour'.\n", true},
        {"banner-convert", {"--colour"}, "c", Chinese, 2, "banner-convert: 未知选项“colour”。\n", true},
        {"banner-convert", tmall + QStringList {"a", "b"}, "c", C, 2, "banner-convert: one input file at most\n", true},
        {"banner-convert", tmall + QStringList {"a", "b"}, "c", Chinese, 2, "banner-convert: 最多只能有一个输入文件\n",
            true},
        {"banner-convert", tmall, notText, C, 2,
            "banner-convert: standard input is not text in UTF-8, UTF-16, GBK or GB18030\n"},
        {"banner-convert", tmall, notText, Chinese, 2,
            "banner-convert: 标准输入 不是 UTF-8、UTF-16、GBK 或 GB18030 编码的文本\n"},
    };
    // LANG is either C or zh_CN.UTF-8, and the other three variables are left empty by
    // underLocale.
    auto environment = [](Locale locale) {
        return underLocale({locale == C ? QStringLiteral("LANG=C") : QStringLiteral("LANG=zh_CN.UTF-8")});
    };
    for (const Case &c : cases) {
        const ToolRun r = runTool(c.tool, c.args, c.input, environment(c.locale));
        // The input is part of the label, because some cases differ only in it.
        const std::string what = std::string(c.tool) + " " + c.args.join(u' ').toStdString() + " "
                               + c.input.toStdString() + (c.locale == C ? " (C)" : " (zh_CN)");
        QByteArray err = c.err;
        // A second run, with --help under the same locale, supplies the usage that must follow a
        // blank line.
        if (c.usageFollows)
            err += "\n" + runTool(c.tool, {"--help"}, {}, environment(c.locale)).out;
        EXPECT_EQ(r.exitCode, c.exitCode) << what;
        // All of standard error is compared byte for byte, not just its start.
        EXPECT_EQ(r.err, err) << what;
        // A failing run must write nothing to standard output. A successful run's output is not
        // checked here.
        if (c.exitCode != 0) {
            EXPECT_EQ(r.out, QByteArray()) << what;
        }
    }
}

// --help in the locale's language: the English usage under C and English
// (the text it has always been), Chinese under zh_CN.
TEST(ToolLanguage, HelpInTheLocalesLanguage)
{
    for (const char *tool : {"searchbox-compose", "banner-convert"}) {
        const ToolRun c = runTool(tool, {"--help"}, {}, underLocale({"LANG=C"}));
        const ToolRun english = runTool(tool, {"--help"}, {}, underLocale({"LANG=en_US.UTF-8"}));
        // The Chinese run uses -h, so the short option is checked to give the same kind of help.
        const ToolRun chinese = runTool(tool, {"-h"}, {}, underLocale({"LANG=zh_CN.UTF-8"}));
        // All three runs must exit 0 with an empty standard error, so the help goes to standard
        // output.
        for (const ToolRun &r : {c, english, chinese}) {
            EXPECT_EQ(r.exitCode, 0) << tool;
            EXPECT_EQ(r.err, QByteArray()) << tool;
        }
        // The English usage starts with "Usage: ", then the tool's name and a space.
        EXPECT_TRUE(c.out.startsWith(QByteArray(QByteArray("Usage: ") + tool + " "))) << c.out.toStdString();
        EXPECT_TRUE(c.out.contains("\nExit status: 0 ")) << c.out.toStdString();
        // An English locale must give exactly the C text, byte for byte.
        EXPECT_EQ(english.out, c.out) << tool;
        // The Chinese text uses the full-width colon, both in "用法：" and in the exit-status line.
        EXPECT_TRUE(chinese.out.startsWith(QByteArray(QByteArray("用法：") + tool + " "))) << chinese.out.toStdString();
        EXPECT_TRUE(chinese.out.contains("\n退出状态：0 ")) << chinese.out.toStdString();
    }
}

}   // namespace
