// The window's language follows the locale: its menus, the program's messages
// and Qt's own dialogs speak it. Under a locale the program has no catalogue
// for, the window speaks its own Chinese, and Qt's dialogs with it.
#include "base/appinfo.h"
#include "compose/settingsjson.h"
#include "compose/storedvalues.h"
#include "gui/addresses.h"
#include "gui/controls/controltext.h"
#include "gui/qttranslations.h"
#include "gui/tfrmsearch.h"
#include "tests/support/children.h"
#include "tests/support/files.h"
#include "tests/support/translators.h"
#include "tests/support/qtprinters.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/workdir.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>
#include <QUrl>

#include <algorithm>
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

const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale Chinese(QLocale::Chinese, QLocale::China);

// Whether the text holds a Chinese character or a full-width sign.
bool hasChinese(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x3000 && u <= 0x303F) || (u >= 0x3400 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF)
            || (u >= 0xFF00 && u <= 0xFFEF);
    });
}

// Every text the seller can read on a widget: its own texts by kind, its
// tool tip, and what it tells the accessibility bus.
QStringList textsOf(const QWidget *w)
{
    QStringList texts {w->toolTip(), w->statusTip(), w->whatsThis(), w->accessibleName(), w->accessibleDescription()};
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        texts << button->text();
    if (const auto *label = qobject_cast<const QLabel *>(w))
        texts << label->text();
    if (const auto *group = qobject_cast<const QGroupBox *>(w))
        texts << group->title();
    if (const auto *tabs = qobject_cast<const QTabWidget *>(w)) {
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i) << tabs->tabToolTip(i);
    }
    if (const auto *combo = qobject_cast<const QComboBox *>(w)) {
        texts << combo->currentText();
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
    }
    if (const auto *edit = qobject_cast<const QLineEdit *>(w))
        texts << edit->text() << edit->placeholderText();
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(w))
        texts << memoText(memo) << memo->placeholderText();
    if (QAccessibleInterface *a = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(w)))
        texts << a->text(QAccessible::Name) << a->text(QAccessible::Description);
    return texts;
}

// The texts of a menu's entries and of the menus below them.
QStringList textsOf(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *action : actions) {
        texts << action->text() << action->toolTip() << action->statusTip();
        if (action->menu())
            texts << action->menu()->title() << textsOf(action->menu()->actions());
    }
    return texts;
}

// The English window shows no Chinese but the sample content a new design
// holds for the seller to replace: every menu, button, label, tab, drop-down
// item, field caption and status text is in English.
TEST_F(WindowLanguage, TheEnglishWindowShowsNoChineseButTheDesignsSamples)
{
    installWindowTranslations(English);
    window = std::make_unique<Tfrmsearch>();
    const SearchBoxSettings samples;
    const QStringList allowed = {samples.edtanniuzi, samples.edtshoucangzi, samples.mmoreci, samples.mmozidingyi};

    // The status lines hold something: a size that is no number in the live
    // preview, an image space that cannot be reached.
    child<QAction>("N15")->trigger();
    child<QLineEdit>("edtsousuogao")->setText(QStringLiteral("4x"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->liveStatusText().isEmpty(); }, 10000));
    child<QTabWidget>("rzpgcntrl2")->setCurrentWidget(child("rztbshtTabSheet5"));
    child<QPushButton>("btn3")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !child<QLabel>("lblkongjian")->text().isEmpty(); }, 30000));

    QStringList chinese;
    const auto collect = [&](const QString &where, const QStringList &texts) {
        for (const QString &text : texts) {
            // The full-width comma that separates hot words is named as the
            // character to type, in quotes.
            if (hasChinese(QString(text).remove(QStringLiteral("\"，\""))) && !allowed.contains(text))
                chinese << where + QStringLiteral(": ") + text;
        }
    };
    collect(QStringLiteral("title"), {window->windowTitle()});
    for (const QWidget *w : window->findChildren<QWidget *>())
        collect(w->objectName(), textsOf(w));
    collect(QStringLiteral("menus"), textsOf(child<QMenuBar>("mm1")->actions()));
    for (const QAction *action : window->findChildren<QAction *>())
        collect(action->objectName(), textsOf({const_cast<QAction *>(action)}));
    child<QAction>("N4")->trigger();   // 关于软件
    ASSERT_FALSE(dialogs.messages.empty());
    collect(QStringLiteral("about"), {dialogs.messages.back().caption, dialogs.messages.back().text});
    EXPECT_TRUE(dialogs.messages.back().text.contains(QStringLiteral("2. 8 preset search box styles")))
        << dialogs.messages.back().text.toStdString();
    EXPECT_EQ(chinese, QStringList());

    // The stored choices under their English names, the same that a design
    // file read in any language takes.
    const auto items = [&](const char *name) {
        QStringList out;
        for (int i = 0; i < child<QComboBox>(name)->count(); ++i)
            out << child<QComboBox>(name)->itemText(i);
        return out;
    };
    EXPECT_EQ(items("cbbsousuostyle"), QStringList({"Red - Hot", "Orange - Warm", "Yellow - Cute", "Green - Fresh",
                                           "Blue - Tech", "Black - Classic", "Grey - Classic", "No pictures"}));
    EXPECT_EQ(items("cbb1"), QStringList({"Professional", "Tmall", "Basic"}));
    EXPECT_EQ(items("cbb2"), QStringList({"Shop sign", "Custom area"}));
    for (const char *name : {"cbbsousuostyle", "cbb1", "cbb2"})
        for (const QString &item : items(name))
            EXPECT_NE(storedValue(QString::fromLatin1(name), item), item) << item.toStdString();
    EXPECT_EQ(displayName(samples.cbbsousuostyle), QStringLiteral("Choose a preset style"));
    EXPECT_EQ(storedValue(u"cbbsousuostyle", QStringLiteral("Choose a preset style")), samples.cbbsousuostyle);
}

// A design made with the drop-downs in either language is saved as the same
// file, holding the stored texts.
TEST_F(WindowLanguage, ADesignMadeInEitherLanguageIsSavedAsTheSameFile)
{
    QByteArray saved[2];
    const QLocale locales[] = {Chinese, English};
    for (int i = 0; i < 2; ++i) {
        installWindowTranslations(locales[i]);
        window = std::make_unique<Tfrmsearch>();
        child<QComboBox>("cbbsousuostyle")->setCurrentIndex(4);   // 蓝色-科技
        child<QComboBox>("cbb1")->setCurrentIndex(1);   // 天猫版
        child<QComboBox>("cbb2")->setCurrentIndex(1);   // 自定义
        EXPECT_EQ(child<QLineEdit>("edtanniuzi")->text(), QStringLiteral("SEARCH"));   // the preset was loaded
        const QString path = work.file(QStringLiteral("saved-%1.json").arg(i));
        dialogs.saveAnswers.push_back(path);
        child<QAction>("N13")->trigger();   // 另存为...
        saved[i] = fileBytes(path);
        TearDown();
    }
    EXPECT_EQ(saved[1], saved[0]);
    const SearchBoxSettings read = settingsFromJson(saved[0]);
    EXPECT_EQ(read.cbbsousuostyle, QStringLiteral("蓝色-科技"));
    EXPECT_EQ(read.cbb1, QStringLiteral("天猫版"));
    EXPECT_EQ(read.cbb2, QStringLiteral("自定义"));
}

// A drop-down of stored choices takes a display name, the English name or the
// stored text, typed or from a file, as the stored text; it shows an opened
// design's choices by their display names.
TEST_F(WindowLanguage, DropDownsReadDisplayNamesAndStoredTextsAlike)
{
    struct Typed {
        QLocale locale;
        const char *dropDown;
        QString typed;
        QString stored;
        int position;
    } typedCases[] = {
        {English, "cbb1", "Tmall", "天猫版", 1},
        {English, "cbb1", "基础版", "基础版", 2},
        {English, "cbb2", "Custom area", "自定义", 1},
        {English, "cbb1", "Tmall edition", "Tmall edition", -1},
        {Chinese, "cbb1", "Tmall", "天猫版", 1},
        {Chinese, "cbb2", "自定义", "自定义", 1},
        {English, "cbbsousuostyle", "Blue - Tech", "蓝色-科技", 4},
        {English, "cbbsousuostyle", "黑色-通用", "黑色-通用", 5},
        {Chinese, "cbbsousuostyle", "Blue - Tech", "蓝色-科技", 4},
    };
    for (const Typed &c : typedCases) {
        SCOPED_TRACE(c.locale.name().toStdString() + " " + c.dropDown + " " + c.typed.toStdString());
        installWindowTranslations(c.locale);
        window = std::make_unique<Tfrmsearch>();
        auto *combo = child<QComboBox>(c.dropDown);
        combo->setEditText(c.typed);
        EXPECT_EQ(window->model().text(QString::fromLatin1(c.dropDown)), c.stored);
        EXPECT_EQ(combo->currentText(), c.typed);   // as the seller typed it
        EXPECT_EQ(comboPosition(combo), c.position);
        EXPECT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join(u'\n').toStdString();
        TearDown();
    }
    // A preset named in English loads as the stored one does.
    installWindowTranslations(English);
    window = std::make_unique<Tfrmsearch>();
    child<QComboBox>("cbbsousuostyle")->setEditText(QStringLiteral("Blue - Tech"));
    EXPECT_EQ(child<QLineEdit>("edtanniuzi")->text(), QStringLiteral("SEARCH"));
    TearDown();

    // From a file, in either language: the stored texts, shown by the window's names.
    const QString path = work.file(QStringLiteral("english-names.json"));
    putFile(path, R"({"cbbsousuostyle": "Blue - Tech", "cbb1": "Tmall", "cbb2": "Custom area"})");
    struct Opened {
        QLocale locale;
        QStringList shown;
    } openedCases[] = {
        {English, {"Blue - Tech", "Tmall", "Custom area"}},
        {Chinese, {"蓝色-科技", "天猫版", "自定义"}},
    };
    for (const Opened &c : openedCases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        installWindowTranslations(c.locale);
        window = std::make_unique<Tfrmsearch>();
        window->openDesign(path);
        const SearchBoxSettings &design = window->model().settings();
        EXPECT_EQ((QStringList {design.cbbsousuostyle, design.cbb1, design.cbb2}),
            (QStringList {"蓝色-科技", "天猫版", "自定义"}));
        QStringList shown;
        QList<int> positions;
        for (const char *name : {"cbbsousuostyle", "cbb1", "cbb2"}) {
            shown << child<QComboBox>(name)->currentText();
            positions << comboPosition(child<QComboBox>(name));
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(positions, (QList<int> {4, 1, 1}));
        TearDown();
    }
}

// Each editable drop-down's text field reaches the accessibility bus under the
// drop-down's caption, in the window's language.
TEST_F(WindowLanguage, EditableDropDownsNameTheirTextFields)
{
    for (const QLocale &locale : {Chinese, English}) {
        SCOPED_TRACE(locale.name().toStdString());
        installWindowTranslations(locale);
        window = std::make_unique<Tfrmsearch>();
        QStringList named;
        for (QComboBox *combo : window->findChildren<QComboBox *>()) {
            if (!combo->isEditable())
                continue;
            QAccessibleInterface *field = QAccessible::queryAccessibleInterface(combo->lineEdit());
            ASSERT_NE(field, nullptr);
            EXPECT_FALSE(combo->accessibleName().isEmpty()) << combo->objectName().toStdString();
            EXPECT_EQ(field->text(QAccessible::Name), combo->accessibleName()) << combo->objectName().toStdString();
            named << combo->objectName();
        }
        for (const char *name : {"cbbsousuostyle", "cbb1", "cbb2"})
            EXPECT_TRUE(named.contains(QLatin1String(name))) << name;
        EXPECT_EQ(child<QComboBox>("cbb1")->lineEdit()->accessibleName(),
            locale == English ? QStringLiteral("Shop type") : QStringLiteral("店铺类型"));
        TearDown();
    }
}

// The image-space page that cannot be loaded (the test profile lets no
// request leave the machine) is said in the tab, in the window's language,
// with no message box.
TEST_F(WindowLanguage, TheImageSpaceSaysWhenItCannotBeReached)
{
    struct Case {
        QLocale locale;
        QString line;
    } cases[] = {
        {QLocale::c(), QStringLiteral("无法连接图片空间，请检查网络连接后再点“进入空间”。")},
        {English, QStringLiteral("The image space could not be reached. Check the network connection, then click "
                                 "Open again.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        installWindowTranslations(c.locale);
        window = std::make_unique<Tfrmsearch>();
        child<QTabWidget>("rzpgcntrl2")->setCurrentWidget(child("rztbshtTabSheet5"));
        auto *line = child<QLabel>("lblkongjian");
        EXPECT_FALSE(line->isVisibleTo(window.get()));
        child<QPushButton>("btn3")->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return line->isVisibleTo(window.get()); }, 30000));
        EXPECT_EQ(line->text(), c.line);
        EXPECT_TRUE(dialogs.messages.empty());
        TearDown();
    }
}

}   // namespace
