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

bool isChinese(const QString &text)
{
    for (const QChar c : text)
        if ((c >= u'\u3000' && c <= u'\u9FFF') || (c >= u'\uFF00' && c <= u'\uFFEF'))
            return true;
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
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << tsFile.toStdString();
    QXmlStreamReader xml(&file);
    QStringList missing;
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"context")
            context.clear();
        else if (xml.name() == u"name" && context.isEmpty())
            context = xml.readElementText();
        else if (xml.name() == u"source")   // a carriage return is a <byte> element inside it
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (xml.name() == u"translation") {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (type == u"obsolete" || type == u"vanished")
                continue;
            const bool needed = isChinese(source) == (needs == Needs::ChineseTexts);
            if (needed && (type == u"unfinished" || text.isEmpty()))
                missing << context + QStringLiteral(": ") + source;
        }
    }
    EXPECT_FALSE(xml.hasError()) << tsFile.toStdString() << ": " << xml.errorString().toStdString();
    return missing;
}

TEST(Catalogue, TheCheckFindsUnfinishedTextsOnly)
{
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
    file.close();
    EXPECT_EQ(
        untranslated(ts, Needs::NonChineseTexts), QStringList({"Tool: new text", "Tool: guessed", "Tool: empty"}));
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
        bool checked;
    };
    const Catalogue catalogues[] = {
        {"searchbox_zh_CN.ts", Needs::NonChineseTexts, true},
        {"searchbox_en.ts", Needs::ChineseTexts, true},
    };
    QTemporaryDir dir;
    QStringList copies;
    for (const Catalogue &c : catalogues) {
        copies << dir.filePath(QLatin1String(c.file));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TRANSLATIONS_DIR "/") + QLatin1String(c.file), copies.last()));
    }
    QProcess lupdate;
    lupdate.start(QStringLiteral(LUPDATE), QStringList {QStringLiteral("-locations"), QStringLiteral("none"),
                                               QStringLiteral("@" TEXT_SOURCES), QStringLiteral("-ts")}
                                               + copies);
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    for (size_t i = 0; i < std::size(catalogues); ++i) {
        if (!catalogues[i].checked)
            continue;
        EXPECT_EQ(untranslated(copies[int(i)], catalogues[i].needs), QStringList())
            << catalogues[i].file << " needs these translations (refresh it with the update_translations target)";
    }
}

TEST(ToolLanguage, MessagesFollowTheLocale)
{
    const QByteArray badHeight = R"({"edtsousuogao": "15o"})";
    struct Case {
        const char *tool;
        QStringList args;
        QByteArray input;
        QStringList environment;
        QByteArray err;
    } cases[] = {
        {"searchbox-compose", {}, badHeight, {"LANG=zh_CN.UTF-8"}, "“15o”不是有效的整数。\n"},
        {"searchbox-compose", {}, badHeight, {"LANG=C"}, "'15o' is not a valid integer value.\n"},
        {"searchbox-compose", {}, badHeight, {"LANG=POSIX", "LANGUAGE=zh_CN"}, "'15o' is not a valid integer value.\n"},
        {"searchbox-compose", {}, badHeight, {"LANG=en_US.UTF-8"}, "'15o' is not a valid integer value.\n"},
        {"searchbox-compose", {}, badHeight, {"LANG=zh_CN.UTF-8", "LANGUAGE=en"},
            "'15o' is not a valid integer value.\n"},
        {"searchbox-compose", {}, R"({"chk2": "yes"})", {"LANG=zh_CN.UTF-8"},
            "searchbox-compose: 设置“chk2”必须是 true 或 false\n"},
        {"searchbox-compose", {}, R"({"chk2": "yes"})", {"LANG=C"},
            "searchbox-compose: setting \"chk2\" must be true or false\n"},
        {"searchbox-compose", {"--from-code"}, "<p>", {"LANG=zh_CN.UTF-8"},
            "这段代码不是搜索框代码：第 1 行，缺少 “<div style=\"overflow:hidden;height:”。\n"},
        {"searchbox-compose", {"--from-code"}, "<p>\r\n", {"LANG=C"},
            "This is not search-box code: line 1, '<div style=\"overflow:hidden;height:' expected.\n"},
        {"banner-convert", {"--edition", "tmall", "--height", "4x"}, "<p>", {"LANG=zh_CN.UTF-8"},
            "“4x”不是有效的整数。\n"},
        {"banner-convert", {"--edition", "tmall", "--width", "x"}, "<p>", {"LANG=zh_CN.UTF-8"},
            "“x”不是有效的小数。\n"},
        {"banner-convert", {"--edition", "tmall", "--width", "x"}, "<p>", {"LANG=C"},
            "'x' is not a valid floating point value.\n"},
        {"banner-convert", {"--edition", "tmall", "/nonexistent/page.html"}, {}, {"LANG=zh_CN.UTF-8"},
            "banner-convert: 无法打开“/nonexistent/page.html”："},
    };
    for (const Case &c : cases) {
        QStringList environment = c.environment;
        for (const char *unset : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            if (!environment.join(u' ').contains(QLatin1String(unset) + u'='))
                environment << QLatin1String(unset) + u'=';
        const ToolRun r = runTool(c.tool, c.args, c.input, withEnvironment(environment));
        const QString what = QLatin1String(c.tool) + u' ' + c.args.join(u' ') + u' ' + c.environment.join(u' ');
        EXPECT_NE(r.exitCode, 0) << what.toStdString();
        EXPECT_TRUE(r.err.startsWith(c.err)) << what.toStdString() << "\n" << r.err.toStdString();
        if (c.err.endsWith('\n')) {
            EXPECT_EQ(r.err, c.err) << what.toStdString();
        }
    }
}

}   // namespace
