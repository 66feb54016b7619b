// The window's language follows the locale: its menus, the program's messages
// and Qt's own dialogs speak it. Under a locale the program has no catalogue
// for, the window speaks its own Chinese, and Qt's dialogs with it.
#include "base/appinfo.h"
#include "gui/addresses.h"
#include "gui/qttranslations.h"
#include "gui/tfrmsearch.h"
#include "tests/support/children.h"
#include "tests/support/translators.h"
#include "tests/support/qtprinters.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/workdir.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTranslator>
#include <QUrl>

#include <memory>

namespace {

class WindowLanguage : public WindowTest<Tfrmsearch> {
protected:
    void TearDown() override
    {
        WindowTest::TearDown();
        removeInstalledTranslators();
    }

    ScriptedDialogs dialogs;
    WorkDir work;
};

TEST_F(WindowLanguage, MenusMessagesAndQtsDialogsFollowTheLocale)
{
    const QStringList chineseMenus = {"官方网站(&W)", "★视频教程★(&V)", "检测更新(&N)", "关于软件(&A)", "淘宝网店(&T)",
        "设计(&D)", "编辑(&E)", "工具(&L)", "新建"};
    const QStringList englishMenus = {"&Website", "★&Video Tutorials★", "Check for &New Version", "&About",
        "Our &Taobao Shop", "&Design", "&Edit", "Too&ls", "New"};
    struct Case {
        QLocale locale;
        QString okButton;
        QString conversionError;
        QStringList menus;
        const char *title;
        const char *helpPage;
    } cases[] = {
        {QLocale::c(), QStringLiteral("确定"), QStringLiteral("高度: '40 ' is not a valid integer value."),
            chineseMenus, AppInfo::NameZh, "index.html"},
        {QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("确定"),
            QStringLiteral("高度：“40 ”不是有效的整数。"), chineseMenus, AppInfo::NameZh, "index.html"},
        {QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("OK"),
            QStringLiteral("Height: '40 ' is not a valid integer value."), englishMenus, AppInfo::NameEn,
            "index.en.html"},
        {QLocale(QLocale::German, QLocale::Germany), QStringLiteral("确定"),
            QStringLiteral("高度: '40 ' is not a valid integer value."), chineseMenus, AppInfo::NameZh, "index.html"},
    };
    for (const Case &c : cases) {
        installWindowTranslations(c.locale);
        const QMessageBox box(QMessageBox::Critical, QStringLiteral("x"), QStringLiteral("y"), QMessageBox::Ok);
        EXPECT_EQ(box.button(QMessageBox::Ok)->text(), c.okButton) << c.locale.name().toStdString();

        window = std::make_unique<Tfrmsearch>();
        dialogs.clear();
        child<QLineEdit>("edtsousuogao")->setText(QStringLiteral("40 "));
        child<QAbstractButton>("btn1")->click();
        EXPECT_EQ(dialogs.errors(), QStringList {c.conversionError}) << c.locale.name().toStdString();
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].caption, QString::fromUtf8(c.title)) << c.locale.name().toStdString();
        QStringList menus;
        for (const QAction *menu : child<QMenuBar>("mm1")->actions())
            menus << menu->text();
        menus << child<QMenu>("N9")->actions().value(0)->text();   // 新建
        EXPECT_EQ(menus, c.menus) << c.locale.name().toStdString();
        EXPECT_EQ(QUrl(Addresses::homePage()).fileName(), QLatin1String(c.helpPage)) << c.locale.name().toStdString();
        TearDown();
    }
}

// A design file that does not read is one sentence in the window's language,
// naming the file and the reader's reason; under C the message keeps its
// English words, byte for byte.
TEST_F(WindowLanguage, ABadDesignFileIsOneSentenceInTheWindowsLanguage)
{
    const QString path = work.file(QStringLiteral("bad.json"));
    QFile bad(path);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(R"({"edtshop": "x" )");
    bad.close();
    struct Case {
        QLocale locale;
        QString error;
    } cases[] = {
        {QLocale::c(),
            QStringLiteral("Cannot open design file \"%1\". malformed JSON at offset 16: unterminated object.")},
        {QLocale(QLocale::Chinese, QLocale::China),
            QStringLiteral("无法打开设计文件“%1”：JSON 格式错误，第 16 个字节处：对象没有结束。")},
        {QLocale(QLocale::English, QLocale::UnitedStates),
            QStringLiteral("Cannot open design file \"%1\". malformed JSON at offset 16: unterminated object.")},
    };
    for (const Case &c : cases) {
        installWindowTranslations(c.locale);
        window = std::make_unique<Tfrmsearch>();
        dialogs.clear();
        dialogs.fileAnswers.push_back(path);
        child<QAction>("N11")->trigger();
        EXPECT_EQ(dialogs.errors(), QStringList {c.error.arg(path)}) << c.locale.name().toStdString();
        TearDown();
    }
}

}   // namespace
