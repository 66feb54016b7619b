// The converter window driven as a person would, and the extraction that
// drives it from the main window.
#include "banner/bannerconverter.h"
#include "compose/composer.h"
#include "gui/window/usersettings.h"
#include "tests/support/children.h"
#include "tests/support/shown.h"
#include "tests/support/qtprinters.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/workdir.h"
#include "gui/tfrmsearch.h"
#include "gui/converter/tfrmtonglan3.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The clipboard's text; empty when the clipboard holds no text.
QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

// Fixture for a converter made on its own, not opened from the main window, so it starts with its
// built-in values rather than a design's.
class Converter : public WindowTest<Tfrmtonglan3> {
protected:
    Converter() { window = std::make_unique<Tfrmtonglan3>(); }
    // Replaces the field's whole text keystroke by keystroke, so the field reacts to each step as
    // it would for a person.
    void type(const char *field, const QString &text)
    {
        QLineEdit *edit = child<QLineEdit>(field);
        edit->selectAll();
        // An empty text is typed as Delete on the selection, since keyClicks with an empty string
        // sends no key.
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, text);
    }

    ScriptedDialogs dialogs;
};

TEST_F(Converter, StartsWithItsInitialValues)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("通栏模块"));
    EXPECT_TRUE(child<QRadioButton>("rb1")->isChecked());
    EXPECT_EQ(child<QLineEdit>("edt1")->text(), QStringLiteral("1920"));
    EXPECT_EQ(child<QLineEdit>("edt2")->text(), QStringLiteral("400"));
    EXPECT_EQ(child<QLineEdit>("edt3")->text(), QStringLiteral("400"));
    EXPECT_EQ(window->output(), QStringLiteral("哈哈，傻眼了吧！你肯定没选店铺类型~"));
    // The built-in help text in mmo3 has 13 lines.
    EXPECT_EQ(child<QPlainTextEdit>("mmo3")->toPlainText().split(u'\n').size(), 13);
}

TEST_F(Converter, HeightDrivesTheConvertedHeight)
{
    // Showing the window lets the typed key events reach the field.
    window->show();
    type("edt2", "500");
    EXPECT_EQ(child<QLineEdit>("edt3")->text(), QStringLiteral("480"));
    // Clearing the height is no error and leaves the converted height as it was.
    type("edt2", "");
    EXPECT_EQ(child<QLineEdit>("edt3")->text(), QStringLiteral("480"));
    EXPECT_TRUE(dialogs.messages.empty());
    type("edt2", "$190");   // every keystroke that leaves a bad text reports it: here "$"
    EXPECT_EQ(child<QLineEdit>("edt3")->text(), QStringLiteral("380"));
    EXPECT_EQ(dialogs.errors(), QStringList {"版块高度: '$' is not a valid integer value."});

    dialogs.clear();
    // Typing "150.5" passes through "1", "15" and "150", which parse, and then "150." and "150.5",
    // which do not, giving exactly these two errors.
    type("edt2", "150.5");
    EXPECT_EQ(dialogs.errors(), (QStringList {"版块高度: '150.' is not a valid integer value.",
                                    "版块高度: '150.5' is not a valid integer value."}));
    EXPECT_EQ(child<QLineEdit>("edt3")->text(), QStringLiteral("130"));   // from "150", the last good text

    // Writing the text the field already holds is no change.
    dialogs.clear();
    // Setting the text the field already holds makes no change, so no further error is reported.
    window->setHeightText(QStringLiteral("150.5"));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(Converter, ConvertCopiesTheBannerAndKeepsItOnFailure)
{
    window->setCode(QStringLiteral("ABC"));
    child<QRadioButton>("rb2")->click();
    child<QAbstractButton>("btn1")->click();
    // The expected banner uses the built-in 1920, 400 and 400 with the tmall edition chosen by
    // rb2.
    const QString banner = convertToBanner({ShopEdition::Tmall, "1920", "400", "400", "ABC", ""});
    EXPECT_EQ(window->output(), banner);
    EXPECT_EQ(clipboardText(), banner);

    // A width that cannot parse makes the convert fail; the error is reported and the last banner
    // stays in the output and on the clipboard.
    child<QLineEdit>("edt1")->setText(QStringLiteral("wide"));
    child<QAbstractButton>("btn1")->click();
    EXPECT_EQ(dialogs.errors(), QStringList {"版块宽度: 'wide' is not a valid floating point value."});
    EXPECT_EQ(window->output(), banner);
    EXPECT_EQ(clipboardText(), banner);
}

TEST_F(Converter, NoticesCaptionedAsHints)
{
    window->show();
    // Clicking the converted height field and the lbl7 label each shows a notice, in that order.
    QTest::mouseClick(child<QLineEdit>("edt3"), Qt::LeftButton);
    QTest::mouseClick(child("lbl7"), Qt::LeftButton);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("这里是自动数据，一般不作修改！"));
    // Only the start of the lbl7 help is checked, as its full text is long.
    EXPECT_TRUE(dialogs.messages[1].text.startsWith(QStringLiteral("如果DW代码复制进来显示乱码")));
    for (const auto &m : dialogs.messages) {
        EXPECT_FALSE(m.error);
        EXPECT_EQ(m.caption, QStringLiteral("提示信息"));
    }
}

TEST_F(Converter, PasteReplacesTheInputAndClearEmptiesIt)
{
    auto *input = child<QPlainTextEdit>("mmo1");
    input->setPlainText(QStringLiteral("old"));
    // Pasting turns the clipboard's CRLF line ends into single newlines and replaces what the
    // input held.
    QGuiApplication::clipboard()->setText(QStringLiteral("<div>\r\npasted</div>"));
    child<QAction>("N3")->trigger();
    EXPECT_EQ(input->toPlainText(), QStringLiteral("<div>\npasted</div>"));

    // A clipboard that holds only an image gives no text, and paste must then leave the input
    // alone.
    auto *image = new QMimeData;
    image->setImageData(QImage(2, 2, QImage::Format_RGB32));
    QGuiApplication::clipboard()->setMimeData(image);
    child<QAction>("N3")->trigger();   // no text: nothing happens
    EXPECT_EQ(input->toPlainText(), QStringLiteral("<div>\npasted</div>"));

    // N2 empties the input, and neither action shows a dialog.
    child<QAction>("N2")->trigger();
    EXPECT_EQ(input->toPlainText(), QString());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(Converter, ImportDecodesTheChosenFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shop.txt"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // This file must be recognised as text, giving the content expected after the second
        // import.
        f.write(QByteArray("\xFF\xFE<\0p\0>\0\n\0", 10));
    }
    auto *input = child<QPlainTextEdit>("mmo1");
    input->setPlainText(QStringLiteral("before"));
    const QString cut = QStringLiteral(TEST_DATA_DIR "/page-gbk-cut.html");
    // Each click of btn3 takes the next queued answer: a cancel, the file above, a missing file,
    // the GBK page, and the cut page.
    dialogs.fileAnswers = {QString(), path, dir.filePath(QStringLiteral("gone.html")),
        QStringLiteral(TEST_DATA_DIR "/page-gbk.html"), cut};

    child<QAbstractButton>("btn3")->click();   // cancelled
    EXPECT_EQ(input->toPlainText(), QStringLiteral("before"));
    child<QAbstractButton>("btn3")->click();
    EXPECT_EQ(input->toPlainText(), QStringLiteral("<p>\n"));
    // A file that cannot be opened is reported by its path and leaves the input as it was.
    child<QAbstractButton>("btn3")->click();   // a file that cannot be opened
    EXPECT_EQ(input->toPlainText(), QStringLiteral("<p>\n"));
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(
        dialogs.errors()[0].startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(dir.filePath("gone.html"))));

    // A page saved in GBK, then one cut in the middle of a character, which
    // is text in no encoding: it is refused by name and the input stays.
    child<QAbstractButton>("btn3")->click();
    // Only the expected line is checked, since the GBK page holds more around it.
    EXPECT_TRUE(input->toPlainText().contains(QStringLiteral("<p>欢迎光临本店，全场一律包邮！</p>\n")));
    const QString gbkPage = input->toPlainText();
    dialogs.clear();
    // The cut page decodes in none of the listed encodings, so it is refused and the GBK page
    // stays in the input.
    child<QAbstractButton>("btn3")->click();
    EXPECT_EQ(input->toPlainText(), gbkPage);
    EXPECT_EQ(dialogs.errors(),
        QStringList {
            QStringLiteral("Cannot read file \"%1\". It is not text in UTF-8, UTF-16, GBK or GB18030.").arg(cut)});
    // The filter offers the code file types first, then all files.
    EXPECT_EQ(dialogs.fileFilters.first(), QStringLiteral("代码文件 (*.html *.htm *.txt);;所有文件 (*)"));
}

// 导入代码 starts where the seller last imported from, else at home; never in
// the program's working directory, which holds its own files.
TEST_F(Converter, ImportStartsInTheFolderLastUsed)
{
    WorkDir work;
    // Forgetting any remembered folder makes the first step start at home.
    userSettings().remove(QStringLiteral("lastFolder"));
    QTemporaryDir shop;
    const QString page = shop.filePath(QStringLiteral("banner.html"));
    {
        QFile f(page);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<p>1</p>");
    }
    const QString gone = shop.filePath(QStringLiteral("gone"));
    // The folder exists while chosen, so a file in it is remembered by its folder even though the
    // file itself cannot be opened.
    QDir().mkpath(gone);
    const QString home = QDir::homePath();
    // The canonical path resolves any symbolic link in the temporary folder's path, so it matches
    // the folder the dialog is given.
    const QString shopFolder = QFileInfo(shop.path()).canonicalFilePath();
    struct Step {
        QString answer;   // the file chosen, or empty for 取消
        QString before;   // done before the dialog opens: a folder to remove
        QString startsIn;
    } steps[] = {
        {QString(), QString(), home},   // nothing remembered yet
        {page, QString(), home}, {QString(), QString(), shopFolder},   // remembered from the last import
        {QString(), QString(), shopFolder},   // a cancelled dialog changes nothing
        {gone + QStringLiteral("/none.html"), QString(), shopFolder},   // cannot be opened, the folder counts
        {QString(), gone, home},   // a remembered folder removed since
        {work.file(QStringLiteral("search.db")), QString(), home},
        {QString(), QString(), home},   // the working directory is never offered
    };
    // Each step first removes its folder, if any, and then records just the one folder that its
    // dialog opens in.
    for (const Step &step : steps) {
        if (!step.before.isEmpty())
            QDir(step.before).removeRecursively();
        dialogs.fileDirectories.clear();
        dialogs.fileAnswers = {step.answer};
        child<QAbstractButton>("btn3")->click();
        EXPECT_EQ(dialogs.fileDirectories, QStringList {step.startsIn}) << step.answer.toStdString();
    }
    // The remembered folder is removed again so that no other test inherits it.
    userSettings().remove(QStringLiteral("lastFolder"));
}

// Each word of the converter's texts that says where a field is agrees with
// the window's layout.
TEST_F(Converter, TextsSayWhereTheFieldsAre)
{
    window->show();
    QWidget *content = child("pnlcontent");
    // Positions are mapped into pnlcontent so that widgets under different parents can be
    // compared.
    const auto place = [content](QWidget *w) { return QRect(w->mapTo(content, QPoint(0, 0)), w->size()); };
    // The help text is taken from the notice that clicking lbl7 shows.
    const QString help = [this] {
        QTest::mouseClick(child("lbl7"), Qt::LeftButton);
        return dialogs.messages.at(0).text;
    }();
    struct Case {
        QString text;   // the text, in part
        QString owner;
        const char *field;   // the field it speaks of
        const char *from;   // the control it says the field is seen from
        bool below;   // the field is below it, else above it
    } cases[] = {
        {"下面输入您自定义的html代码", child<QLabel>("lbl4")->text(), "mmo1", "lbl4", true},
        {"上方的板块宽度", child<QLabel>("lbl4")->text(), "edt1", "lbl4", false},
        {"粘贴到上面的输入框中", child<QPlainTextEdit>("mmo3")->toPlainText(), "mmo1", "mmo3", false},
        {"粘贴到“导入代码”下方的代码框", help, "mmo1", "btn3", true},
    };
    for (const Case &c : cases) {
        EXPECT_TRUE(c.owner.contains(c.text)) << c.text.toStdString();
        const QRect field = place(child(c.field));
        const QRect from = place(child(c.from));
        // Below means the field's top is at or under the control's bottom; above means the field's
        // bottom is at or over the control's top.
        if (c.below)
            EXPECT_GE(field.top(), from.bottom()) << c.text.toStdString();
        else
            EXPECT_LE(field.bottom(), from.top()) << c.text.toStdString();
    }
}

// ---- Extraction from the main window ----------------------------------------

class Extraction : public WindowTest<Tfrmsearch> {
protected:
    // Fixture for extraction from the main window; compose clicks 调试 and extract clicks 提取 and
    // checks that no converter is left behind.
    Extraction() { window = std::make_unique<Tfrmsearch>(); }
    void compose() { child<QAbstractButton>("btn1")->click(); }
    // The dialogs are cleared first so that informations() holds only this extraction's messages.
    void extract()
    {
        dialogs.clear();
        child<QAbstractButton>("btntiqu")->click();
        EXPECT_TRUE(window->findChildren<Tfrmtonglan3 *>().isEmpty()) << "a converter was left behind";
    }
    void setCombo(const char *name, int index) { child<QComboBox>(name)->setCurrentIndex(index); }
    // Lists each message as "error:" and its text for errors, else as its caption, a colon and its
    // text.
    QStringList informations() const
    {
        QStringList out;
        for (const auto &m : dialogs.messages)
            out << (m.error ? QStringLiteral("error:") : m.caption + u':') + m.text;
        return out;
    }

    ScriptedDialogs dialogs;
    WorkDir work;
    // The confirmation for a shop sign; custom areas get their own text naming the edition and
    // sizes.
    const QString Done = QStringLiteral("提示信息:代码调试并提取完毕，放置到店铺自定义源码区中吧！");
    // The design check's word in each confirmation: the design keeps the
    // sample custom HTML of a new design.
    const QString SampleTextNote = QStringLiteral(
        "\n\n不过检查发现 1 个问题，店铺不会完全按设计显示。第一个——自定义代码: Still holds the sample text "
        "\"双击清空，放置自定义html代码，图片代码……\", which the shop shows as page text. Clear it and paste your "
        "own code.\n全部问题见预览下方的“检查”。");
};

TEST_F(Extraction, NothingComposedYet)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    // Both scenes, shop sign and custom area, must refuse when nothing has been composed and leave
    // the clipboard untouched.
    for (int scene : {0, 1}) {
        setCombo("cbb2", scene);
        extract();
        EXPECT_EQ(informations(), QStringList {"提示信息:开什么国际玩笑，空空如也，你的先调试好搜索框后再提取我啊！"});
        EXPECT_EQ(clipboardText(), QStringLiteral("untouched"));
    }
}

TEST_F(Extraction, ShopSignCopiesTheCodeUnchanged)
{
    compose();
    // A height that the banner refuses (its converted height would be -10) is
    // no banner's for the shop sign: the design is composed as it is now.
    child<QLineEdit>("edtzdygao")->setText(QStringLiteral("10"));
    extract();
    // Extraction composed the design again with the new height, so the composed code matches the
    // design now shown.
    EXPECT_EQ(window->composedCode(), composeSearchBoxCode(shownDesign(window.get())));
    EXPECT_EQ(clipboardText(), window->composedCode());
    // The shop sign's code is copied unchanged, so it ends as composed code does, with a CRLF
    // after the last div.
    EXPECT_TRUE(clipboardText().endsWith(QStringLiteral("</div>\r\n")));
    EXPECT_EQ(informations(),
        QStringList {
            Done
            + QStringLiteral(
                "\n\n不过检查发现 2 个问题，店铺不会完全按设计显示。第一个——距顶: The search box reaches 32 px "
                "below the custom area (10 px high), and the shop cuts that part off. Move it up or "
                "make the area taller.\n全部问题见预览下方的“检查”。")});
}

TEST_F(Extraction, CustomAreaConvertsForEachEdition)
{
    compose();
    // The code is read once, because changing only the edition leaves the composed code the same.
    const QString code = window->composedCode();
    setCombo("cbb2", 1);
    const std::pair<int, ShopEdition> editions[] = {
        {0, ShopEdition::Professional}, {1, ShopEdition::Tmall}, {2, ShopEdition::Basic}};
    const QString names[] = {"专业版", "天猫版", "基础版"};
    for (const auto &[index, edition] : editions) {
        setCombo("cbb1", index);
        extract();
        // 950, 150 and 130 are the design's starting width, height and converted height for a
        // custom area.
        EXPECT_EQ(clipboardText(), convertToBanner({edition, "950", "150", "130", code, ""})) << index;
        EXPECT_EQ(informations(),
            QStringList {
                QStringLiteral(
                    "提示信息:代码调试完毕，已转化为%1通栏代码（950 × 150）并复制，放置到店铺自定义源码区中吧！")
                    .arg(names[index])
                + SampleTextNote})
            << index;
    }
    // After the loop the clipboard holds the basic edition's banner, the last one in the list.
    EXPECT_TRUE(clipboardText().contains(QStringLiteral("left:-200px")));
    EXPECT_TRUE(clipboardText().endsWith(QStringLiteral("</div>\r\n</div></div></div>")));

    // A typed edition selects nothing: the professional conversion applies.
    child<QComboBox>("cbb1")->setEditText(QStringLiteral("旗舰版"));
    extract();
    EXPECT_EQ(clipboardText(), convertToBanner({ShopEdition::Professional, "950", "150", "130", code, ""}));

    // The tmall edition's banner places the content differently, as this style shows.
    setCombo("cbb1", 1);
    extract();
    EXPECT_TRUE(clipboardText().contains(QStringLiteral(R"(style="left:20px;top:0px)")));
}

TEST_F(Extraction, ConvertedHeightFollowsTheCustomAreaHeight)
{
    compose();
    setCombo("cbb2", 1);
    // 400 keeps its converted height of 400, while 401 gives 381.
    const std::pair<QString, QString> heights[] = {{"400", "400"}, {"401", "381"}};
    for (const auto &[height, converted] : heights) {
        child<QLineEdit>("edtzdygao")->setText(height);
        extract();
        // The height is the box's too: the design as it is now is composed first.
        EXPECT_EQ(window->composedCode(), composeSearchBoxCode(shownDesign(window.get())));
        EXPECT_EQ(clipboardText(),
            convertToBanner({ShopEdition::Professional, "950", height, converted, window->composedCode(), ""}))
            << height.toStdString();
    }
    // With no height there is no box to copy: the error is said, nothing copied.
    const QString before = clipboardText();
    // An empty height cannot compose, so the composing error is shown and the clipboard keeps the
    // banner from before.
    child<QLineEdit>("edtzdygao")->setText(QString());
    extract();
    EXPECT_EQ(informations(), QStringList {"error:高度: '' is not a valid integer value."});
    EXPECT_EQ(clipboardText(), before);
}

TEST_F(Extraction, ConversionErrorEndsTheExtraction)
{
    compose();
    setCombo("cbb2", 1);
    struct Case {
        QString width, height, error;
    } cases[] = {
        {"", "150", "宽度: '' is not a valid floating point value."},
        {"wide", "150", "宽度: 'wide' is not a valid floating point value."},
        {"wide", "1 50", "高度: '1 50' is not a valid integer value."},   // the height's error comes first
        {"-950", "150", "宽度: '-950' is not a positive size."},
        {"950", "10", "高度: '-10' is not a positive size."},
    };
    for (const Case &c : cases) {
        // The sentinel shows that each failed case copies nothing.
        QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
        child<QLineEdit>("edtzdykuan")->setText(c.width);
        child<QLineEdit>("edtzdygao")->setText(c.height);
        extract();
        EXPECT_EQ(informations(), QStringList {QStringLiteral("error:") + c.error});
        EXPECT_EQ(clipboardText(), QStringLiteral("untouched"));
    }
}

TEST_F(Extraction, NoSceneCopiesNothingAndSaysSo)
{
    compose();
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    // A typed scene name selects neither item, so extraction cannot tell shop sign from custom
    // area.
    child<QComboBox>("cbb2")->setEditText(QStringLiteral("首页"));
    extract();
    EXPECT_EQ(clipboardText(), QStringLiteral("untouched"));
    EXPECT_EQ(informations(), QStringList {"提示信息:请先在“应用场景”中选择店招或自定义，再提取代码！"});
}

}   // namespace
