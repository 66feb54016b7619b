// 设计 > 从代码新建... and 从剪贴板新建: a shop's search-box code becomes a new
// design in the window, the same design the tool reads from that code.
#include "compose/composer.h"
#include "compose/designfile.h"
#include "compose/designfromcode.h"
#include "compose/previewpage.h"
#include "compose/settingsjson.h"
#include "gui/apptitle.h"
#include "gui/qttranslations.h"
#include "gui/tfrmsearch.h"
#include "gui/window/usersettings.h"

#include "tests/support/children.h"
#include "tests/support/files.h"
#include "tests/support/qtprinters.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/shown.h"
#include "tests/support/toolrun.h"
#include "tests/support/translators.h"
#include "tests/support/workdir.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QStringEncoder>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

class NewFromCode : public WindowTest<Tfrmsearch> {
protected:
    NewFromCode()
    {
        userSettings().remove(QStringLiteral("lastFolder"));
        window = std::make_unique<Tfrmsearch>();
        caption = mainWindowCaption();
    }
    ~NewFromCode() override { userSettings().remove(QStringLiteral("lastFolder")); }

    void trigger(const char *action) { child<QAction>(action)->trigger(); }
    void fromFile(const QString &path)
    {
        dialogs.fileAnswers.push_back(path);
        trigger("actNewFromCode");
    }
    void fromClipboard(const QString &text)
    {
        QGuiApplication::clipboard()->setText(text);
        trigger("actNewFromClipboard");
    }
    // A design of the seller's in a file, changed since it was saved.
    void showChangedDesign()
    {
        SearchBoxSettings mine;
        mine.edtanniuzi = QStringLiteral("旧设计");
        writeDesignFile(work.file("mine.json"), mine);
        window->openDesign(work.file("mine.json"));
        child<QLineEdit>("edtshoucangzi")->setText(QStringLiteral("changed"));
        QCoreApplication::processEvents();
    }
    // The title as the desktop shows it.
    QString title() const
    {
        QString t = window->windowTitle();
        return t.replace(QStringLiteral("[*]"), window->isWindowModified() ? QStringLiteral("*") : QString());
    }
    QString shopFile(const char *name) const { return shop.filePath(QLatin1String(name)); }

    ScriptedDialogs dialogs;
    WorkDir work;
    QTemporaryDir shop;   // where the seller keeps the shop's code, outside the working directory
    QString caption;
};

// A design that carries every kind of setting the code holds.
SearchBoxSettings shopDesign()
{
    SearchBoxSettings d;
    d.edtanniuzi = QStringLiteral("找宝贝");
    d.edtwenbenzi = QStringLiteral("输入\"关键词\"");
    d.cbbfont = QStringLiteral("微软雅黑");
    d.rb1 = true;
    d.mmoreci = QStringLiteral("新品，热卖，\"a，b\"\r\n");
    d.chk2 = true;
    d.edtshoucangzi = QStringLiteral("收藏<本店>");
    d.edtwenbenkuan = QStringLiteral("0x120");
    d.edttop = QStringLiteral("33");
    d.mmozidingyi = QStringLiteral("<p>店招：春季上新</p>\r\n<img src=\"a.jpg\">\r\n");
    return d;
}

QByteArray gbk(const QString &text)
{
    QStringEncoder encoder("GB18030");
    const QByteArray bytes = encoder.encode(text);
    EXPECT_FALSE(encoder.hasError());
    return bytes;
}

// A file (UTF-8 and GBK, plain code and a banner as 提取 copies it) and the
// clipboard give the design the tool reads from the same text: without a
// file, changed, its code composed and its preview shown, one step of the
// history.
TEST_F(NewFromCode, TheDesignShownIsTheOneTheToolReads)
{
    const QString code = composeSearchBoxCode(shopDesign());
    SearchBoxSettings banner = shopDesign();
    banner.cbb2 = sceneItems().at(1);
    banner.cbb1 = shopTypeItems().at(2);
    writeDesignFile(work.file("banner.json"), banner);
    const QByteArray bannerCode = runTool("searchbox-compose", {"--extract", work.file("banner.json")}).out;
    ASSERT_FALSE(bannerCode.isEmpty());

    const struct {
        const char *name;
        QByteArray bytes;   // the file's, or the clipboard's text in UTF-8
        bool clipboard;
    } cases[] = {
        {"code.html", code.toUtf8(), false},
        {"gbk.htm", gbk(code), false},
        {"banner.txt", bannerCode, false},
        {"clipboard", QString(code).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toUtf8(), true},
        {"clipboard banner", bannerCode, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        showChangedDesign();
        const SearchBoxSettings before = shownDesign(window.get());
        dialogs.clear();
        dialogs.saveQuestionAnswers = {Dialogs::SaveAnswer::Discard};
        ToolRun tool;
        if (c.clipboard) {
            tool = runTool("searchbox-compose", {"--from-code", "-"}, c.bytes);
            fromClipboard(QString::fromUtf8(c.bytes));
        } else {
            putFile(shopFile(c.name), c.bytes);
            tool = runTool("searchbox-compose", {"--from-code", shopFile(c.name)});
            fromFile(shopFile(c.name));
        }
        ASSERT_EQ(tool.exitCode, 0) << tool.err.toStdString();
        EXPECT_EQ(dialogs.errors(), QStringList {});

        const SearchBoxSettings read = settingsFromJson(tool.out);
        EXPECT_EQ(shownDesign(window.get()), read);
        EXPECT_EQ(window->designPath(), QString());
        EXPECT_EQ(title(), caption + QStringLiteral(" - 未命名*"));
        EXPECT_EQ(window->composedCode(), composeSearchBoxCode(read));
        EXPECT_EQ(fileBytes(window->previewPath()), previewPageText(window->composedCode()).toUtf8());
        EXPECT_EQ(child<QTabWidget>("rzpgcntrl2")->currentWidget(), child("rztbshtyulan"));
        if (read.cbb2 == sceneItems().at(0)) {
            EXPECT_EQ(window->composedCode(), code);   // the shop's code, byte for byte
        }

        // One step: 撤销 brings back the design shown before, not its file.
        trigger("N31");
        EXPECT_EQ(shownDesign(window.get()), before);
        EXPECT_EQ(window->designPath(), QString());
        EXPECT_EQ(title(), caption + QStringLiteral(" - 未命名*"));
    }
}

// The question about the changed design comes first; 取消 keeps everything
// and asks for no file. The file dialog starts where code was last imported
// from.
TEST_F(NewFromCode, TheChangedDesignIsAskedForFirst)
{
    const QString path = shopFile("code.html");
    putFile(path, composeSearchBoxCode(shopDesign()).toUtf8());
    showChangedDesign();
    const SearchBoxSettings before = shownDesign(window.get());
    const QString titleBefore = title();
    const QString question = QStringLiteral("ask:设计“mine.json”已修改，是否保存？");

    for (const char *command : {"actNewFromCode", "actNewFromClipboard"}) {
        SCOPED_TRACE(command);
        dialogs.clear();
        dialogs.fileAnswers = {path};
        QGuiApplication::clipboard()->setText(composeSearchBoxCode(shopDesign()));
        dialogs.saveQuestionAnswers = {Dialogs::SaveAnswer::Cancel};
        trigger(command);
        EXPECT_EQ(dialogs.events, QStringList {question});
        EXPECT_EQ(dialogs.fileFilters, QStringList {});
        EXPECT_EQ(shownDesign(window.get()), before);
        EXPECT_EQ(window->designPath(), work.file("mine.json"));
        EXPECT_EQ(title(), titleBefore);
    }

    dialogs.clear();
    dialogs.fileAnswers = {path};
    dialogs.saveQuestionAnswers = {Dialogs::SaveAnswer::Discard};
    trigger("actNewFromCode");
    EXPECT_EQ(dialogs.events, QStringList {question});
    EXPECT_EQ(dialogs.fileFilters, QStringList {QStringLiteral("代码文件 (*.html *.htm *.txt);;所有文件 (*)")});
    EXPECT_EQ(dialogs.fileDirectories, QStringList {QDir::homePath()});
    EXPECT_EQ(shownDesign(window.get()), designFromCode(composeSearchBoxCode(shopDesign())));

    // The dialog starts in the shop's folder now; cancelled, it keeps the design.
    child<QLineEdit>("edtanniuzi")->setText(QStringLiteral("kept"));
    dialogs.clear();
    dialogs.fileDirectories.clear();
    dialogs.saveQuestionAnswers = {Dialogs::SaveAnswer::Discard};
    trigger("actNewFromCode");
    EXPECT_EQ(dialogs.fileDirectories, QStringList {QFileInfo(shop.path()).canonicalFilePath()});
    EXPECT_EQ(shownDesign(window.get()).edtanniuzi, QStringLiteral("kept"));
}

// Text that is not search-box code, a file that is no text and an empty
// clipboard: one message naming the file or the clipboard and the first part
// that did not match; the design on screen, its file and title stay.
TEST_F(NewFromCode, TextThatIsNotSearchBoxCodeLeavesTheDesign)
{
    const QString code = composeSearchBoxCode(shopDesign());
    putFile(shopFile("page.html"), "<p>hello</p>\r\n");
    putFile(shopFile("cut.html"), code.left(code.indexOf(QStringLiteral("\r\n")) + 2).toUtf8());
    putFile(shopFile("binary.txt"), "<p>\xFF</p>");
    showChangedDesign();
    const SearchBoxSettings before = shownDesign(window.get());
    const QString titleBefore = title();

    const struct {
        QString file;   // the file chosen, or none for the clipboard
        QString clipboard;
        QString message;
    } cases[] = {
        {shopFile("page.html"), {},
            QStringLiteral("The file \"%1\" is not search-box code: line 1, "
                           "'<div style=\"overflow:hidden;height:' expected.")
                .arg(shopFile("page.html"))},
        {shopFile("cut.html"), {},
            QStringLiteral("The file \"%1\" is not search-box code: line 2, '</div>' expected.")
                .arg(shopFile("cut.html"))},
        {shopFile("binary.txt"), {},
            QStringLiteral("Cannot read file \"%1\". It is not text in UTF-8, UTF-16, GBK or GB18030.")
                .arg(shopFile("binary.txt"))},
        {{}, QString(), QStringLiteral("The clipboard holds no text.")},
        {{}, QStringLiteral("<p>hello</p>"),
            QStringLiteral("The text on the clipboard is not search-box code: line 1, "
                           "'<div style=\"overflow:hidden;height:' expected.")},
        {{}, QString(code).replace(QStringLiteral("<form style"), QStringLiteral("<from style")),
            QStringLiteral("The text on the clipboard is not search-box code: line 3, "
                           "'<form style=\"margin-bottom:0;cursor:poin…' expected.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        dialogs.clear();
        dialogs.saveQuestionAnswers = {Dialogs::SaveAnswer::Discard};
        if (c.file.isEmpty())
            fromClipboard(c.clipboard);
        else
            fromFile(c.file);
        EXPECT_EQ(dialogs.errors(), QStringList {c.message});
        EXPECT_EQ(shownDesign(window.get()), before);
        EXPECT_EQ(window->designPath(), work.file("mine.json"));
        EXPECT_EQ(title(), titleBefore);
    }
}

// The entries and the messages come from the catalogue: English and Chinese.
TEST_F(NewFromCode, EntriesAndMessagesSpeakTheWindowsLanguage)
{
    const struct {
        QLocale locale;
        QStringList entries;
        QString emptyClipboard;
        QString notCode;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), {"New from &Code...", "New from Clip&board"},
            "The clipboard holds no text.",
            "The text on the clipboard is not search-box code: line 1, "
            "'<div style=\"overflow:hidden;height:' expected."},
        {QLocale(QLocale::Chinese, QLocale::China), {"从代码新建(&C)...", "从剪贴板新建(&B)"}, "剪贴板中没有文本。",
            "剪贴板中的文本不是搜索框代码：第 1 行，缺少 “<div style=\"overflow:hidden;height:”。"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        installWindowTranslations(c.locale);
        window = std::make_unique<Tfrmsearch>();
        EXPECT_EQ(
            (QStringList {child<QAction>("actNewFromCode")->text(), child<QAction>("actNewFromClipboard")->text()}),
            c.entries);
        dialogs.clear();
        fromClipboard(QString());
        fromClipboard(QStringLiteral("<p>"));
        EXPECT_EQ(dialogs.errors(), (QStringList {c.emptyClipboard, c.notCode}));
        window.reset();
        removeInstalledTranslators();
    }
}

}   // namespace
