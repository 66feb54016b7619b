// 工具 > 通栏转换: the banner converter as a tool of its own, beside the main
// window, starting from the design the window shows and converting whatever
// code the seller gives it as banner-convert does.
#include "banner/extraction.h"
#include "compose/composer.h"
#include "compose/previewpage.h"
#include "gui/controls/controltext.h"
#include "gui/converter/converterpreview.h"
#include "gui/qttranslations.h"
#include "gui/tfrmsearch.h"
#include "gui/converter/tfrmtonglan3.h"
#include "tests/support/children.h"
#include "tests/support/qtprinters.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/shown.h"
#include "tests/support/toolrun.h"
#include "tests/support/translators.h"
#include "tests/support/workdir.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <memory>

namespace {

// Fixture that builds the main search window and opens converters from it through its actConverter
// action; dialogs records the message boxes that the tests inspect to check what the window said.
class ConverterTool : public WindowTest<Tfrmsearch> {
protected:
    ConverterTool() { window = std::make_unique<Tfrmsearch>(); }
    // The converters are found as children of the main window, so one that has been closed and
    // deleted drops out of this list.
    QList<Tfrmtonglan3 *> converters() const { return window->findChildren<Tfrmtonglan3 *>(); }
    Tfrmtonglan3 *openConverter()
    {
        child<QAction>("actConverter")->trigger();
        // Takes the last child found as the converter just opened; value() gives nullptr rather
        // than failing when the action opened none.
        return converters().value(converters().size() - 1);
    }
    // btn1 is the converter's convert button, the one that copies the banner code.
    void convert(Tfrmtonglan3 *converter) { childOf<QAbstractButton>(converter, "btn1")->click(); }

    ScriptedDialogs dialogs;
    WorkDir work;
};

TEST_F(ConverterTool, OpensAsOftenAsAskedAndCopiesWhatTheToolWrites)
{
    // Two triggers must give two distinct converters, each a top-level window that leaves the main
    // window usable.
    Tfrmtonglan3 *first = openConverter();
    Tfrmtonglan3 *second = openConverter();
    ASSERT_EQ(converters().size(), 2);
    ASSERT_NE(first, second);
    for (Tfrmtonglan3 *converter : {first, second}) {
        EXPECT_TRUE(converter->isVisible());
        EXPECT_TRUE(converter->isWindow());
        EXPECT_EQ(converter->windowModality(), Qt::NonModal);
    }

    // Typed into the second as a person would; the first keeps its own fields.
    const QByteArray code = "<p>店招</p>\n<img src=\"a.png\">\n";
    // Only the second converter is changed, so the first can later show that converters keep their
    // fields apart.
    childOf<QRadioButton>(second, "rb2")->click();   // 天猫店
    auto *height = childOf<QLineEdit>(second, "edt2");
    // Selecting first makes the typed "200" replace the height the converter started with,
    // keystroke by keystroke, as a person would.
    height->selectAll();
    QTest::keyClicks(height, QStringLiteral("200"));
    // The same bytes go to the clipboard for 贴入 and to the tool's standard input, so both convert
    // identical code.
    QGuiApplication::clipboard()->setText(QString::fromUtf8(code));
    childOf<QAction>(second, "N3")->trigger();   // 贴入
    convert(second);

    // The width 950 is not typed: it is the width the converter took from the window's design, and
    // the tool must be given the same value.
    const ToolRun tool = runTool("banner-convert", {"--edition", "tmall", "--width", "950", "--height", "200"}, code);
    ASSERT_EQ(tool.exitCode, 0) << tool.err.toStdString();
    // The comparison is on UTF-8 bytes, so the GUI conversion and banner-convert must agree byte
    // for byte, not just as text.
    EXPECT_EQ(QGuiApplication::clipboard()->text().toUtf8(), tool.out);
    EXPECT_TRUE(dialogs.messages.empty());   // said in the status line, not in a box
    EXPECT_EQ(second->status(), QStringLiteral("已复制天猫版通栏代码（950 × 200）"));
    // The first converter still holds the height it started with, 150, and has reported nothing.
    EXPECT_EQ(childOf<QLineEdit>(first, "edt2")->text(), QStringLiteral("150"));
    EXPECT_EQ(first->status(), QString());

    // Closing one leaves the other; the window takes the rest with it.
    QPointer<Tfrmtonglan3> gone = first;
    first->close();
    // Flushing the posted DeferredDelete events carries out the deletion that closing set off, so
    // the QPointer can be checked now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(converters(), QList<Tfrmtonglan3 *> {second});
}

TEST_F(ConverterTool, PreviewShowsTheConvertedCodeWithoutScriptsAndCopiesNothing)
{
    Tfrmtonglan3 *converter = openConverter();
    // Setting the edition and code through the converter's API skips the keystroke path, which
    // this test does not need.
    converter->selectEdition(ShopEdition::Basic);
    converter->setCode(QStringLiteral("<p>招牌</p><script>document.title='x'</script>"));
    // A sentinel on the clipboard proves that the preview copies nothing.
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    childOf<QAbstractButton>(converter, "btn2")->click();   // 预览一下

    ConverterPreview *preview = converter->preview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    // With JavaScript off, the script in the code stays in the page but cannot run and change it.
    EXPECT_FALSE(preview->view()->settings()->testAttribute(QWebEngineSettings::JavascriptEnabled));
    QFile page(preview->pagePath());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    // The inputs repeat what the converter holds: the basic edition with the width 950, height 150
    // and converted height 130 from the design, and the script left in.
    BannerInputs inputs {ShopEdition::Basic, "950", "150", "130", "<p>招牌</p><script>document.title='x'</script>", ""};
    // The page file written for the view must equal the preview page made from the same
    // conversion, compared as UTF-8 bytes.
    EXPECT_EQ(page.readAll(), previewPageText(convertToBanner(inputs)).toUtf8());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));

    // A second look reuses the window; a bad width is reported, the page stays.
    const QString path = preview->pagePath();
    // "wide" fails to parse as a floating point width, so this second preview must fail and report
    // it.
    childOf<QLineEdit>(converter, "edt1")->setText(QStringLiteral("wide"));
    childOf<QAbstractButton>(converter, "btn2")->click();
    // The failed preview keeps the same preview window and page path rather than making new ones.
    EXPECT_EQ(converter->preview(), preview);
    EXPECT_EQ(preview->pagePath(), path);
    EXPECT_EQ(dialogs.errors(), QStringList {"版块宽度: 'wide' is not a valid floating point value."});
}

// The converter opened from a window holds the design shown, composed at
// that moment (a change since the last 调试 included), with its edition and
// the custom area's sizes in either scene: 转换 then copies what 提取 copies
// for a custom area, and says so.
TEST_F(ConverterTool, StartsFromTheDesignShown)
{
    // One row per design: the main window's edition and scene, the custom area's sizes, and what
    // the converter must show and say for them.
    struct Case {
        int edition;   // cbb1's item, or -1 for a typed text that names none
        int scene;   // cbb2's item
        QString width, height, convertedHeight;
        const char *radio;
        ShopEdition banner;
        QString status;
    } cases[] = {
        {0, 0, "950", "150", "130", "rb1", ShopEdition::Professional, "已复制专业版通栏代码（950 × 150）"},
        {1, 0, "1920", "150", "130", "rb2", ShopEdition::Tmall, "已复制天猫版通栏代码（1920 × 150）"},
        {2, 0, "750", "400", "400", "rb3", ShopEdition::Basic, "已复制基础版通栏代码（750 × 400）"},
        {0, 1, "1920", "500", "480", "rb1", ShopEdition::Professional, "已复制专业版通栏代码（1920 × 500）"},
        {1, 1, "990", "120", "100", "rb2", ShopEdition::Tmall, "已复制天猫版通栏代码（990 × 120）"},
        {2, 1, "950", "150", "130", "rb3", ShopEdition::Basic, "已复制基础版通栏代码（950 × 150）"},
        {-1, 1, "950", "150", "130", "rb1", ShopEdition::Professional, "已复制专业版通栏代码（950 × 150）"},
    };
    // Composing once before the loop leaves an older composed code behind, so each converter must
    // compose the design as it stands when opened.
    child<QAbstractButton>("btn1")->click();   // 调试: a code composed before the change below
    for (const Case &c : cases) {
        // The row label names the radio and sizes so that a failure shows which case broke.
        const std::string row = c.radio + QString(u' ' + c.width + u" x " + c.height).toStdString();
        // A row with edition -1 types an edition name that no item of cbb1 has, so nothing is
        // selected.
        if (c.edition < 0)
            child<QComboBox>("cbb1")->setEditText(QStringLiteral("旗舰版"));
        else
            child<QComboBox>("cbb1")->setCurrentIndex(c.edition);
        child<QComboBox>("cbb2")->setCurrentIndex(c.scene);
        child<QLineEdit>("edtzdykuan")->setText(c.width);
        child<QLineEdit>("edtzdygao")->setText(c.height);
        // The button text changes with every row, so each row's code differs and a converter
        // holding a stale code would fail.
        child<QLineEdit>("edtanniuzi")->setText(QStringLiteral("找好货 ") + c.width);
        const QString code = composeSearchBoxCode(shownDesign(window.get()));

        Tfrmtonglan3 *converter = openConverter();
        EXPECT_EQ(memoText(childOf<QPlainTextEdit>(converter, "mmo1")), code) << row;
        EXPECT_TRUE(childOf<QRadioButton>(converter, c.radio)->isChecked()) << row;
        EXPECT_EQ(childOf<QLineEdit>(converter, "edt1")->text(), c.width) << row;
        EXPECT_EQ(childOf<QLineEdit>(converter, "edt2")->text(), c.height) << row;
        // The converted height follows the height in these rows: 150 gives 130, 500 gives 480 and
        // 120 gives 100, while 400 stays 400.
        EXPECT_EQ(childOf<QLineEdit>(converter, "edt3")->text(), c.convertedHeight) << row;
        EXPECT_EQ(converter->status(), QString()) << row;

        convert(converter);
        const QString banner = convertToBanner({c.banner, c.width, c.height, c.convertedHeight, code, ""});
        EXPECT_EQ(QGuiApplication::clipboard()->text(), banner) << row;
        // The converter's result must equal what extraction copies for a custom area with the same
        // edition and sizes.
        EXPECT_EQ(banner, extractedCode(code, ExtractionScene::CustomArea, c.banner, c.width, c.height)) << row;
        EXPECT_EQ(converter->status(), c.status) << row;
        // Each converter is closed before the next is opened from the changed design.
        converter->close();
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ConverterTool, DesignWithoutCodeOpensEmptyAndSaysWhy)
{
    child<QComboBox>("cbb1")->setCurrentIndex(1);
    child<QLineEdit>("edtzdykuan")->setText(QStringLiteral("1920"));
    // "15o" ends in a letter o, so the height cannot parse and the design cannot compose.
    child<QLineEdit>("edtzdygao")->setText(QStringLiteral("15o"));
    Tfrmtonglan3 *converter = openConverter();
    EXPECT_EQ(memoText(childOf<QPlainTextEdit>(converter, "mmo1")), QString());
    // With no code the converter keeps its own starting edition and heights (rb1, 400 and 400),
    // yet its width is the design's 1920.
    EXPECT_TRUE(childOf<QRadioButton>(converter, "rb1")->isChecked());
    EXPECT_EQ(childOf<QLineEdit>(converter, "edt1")->text(), QStringLiteral("1920"));
    EXPECT_EQ(childOf<QLineEdit>(converter, "edt2")->text(), QStringLiteral("400"));
    EXPECT_EQ(childOf<QLineEdit>(converter, "edt3")->text(), QStringLiteral("400"));
    // The status line gives the composing error after its own lead-in, and no dialog is shown.
    EXPECT_EQ(converter->status(),
        QStringLiteral("设计未能生成代码，转换器从空白开始：高度: '15o' is not a valid integer value."));
    EXPECT_TRUE(dialogs.messages.empty());

    // The next converter, from a design that composes again, starts from it.
    child<QLineEdit>("edtzdygao")->setText(QStringLiteral("150"));
    Tfrmtonglan3 *next = openConverter();
    EXPECT_TRUE(childOf<QRadioButton>(next, "rb2")->isChecked());
    EXPECT_EQ(next->status(), QString());
}

// In the English window the converter and 提取 say what they did in English;
// the stored edition names stay as they are.
TEST_F(ConverterTool, SaysWhatItDidInTheWindowsLanguage)
{
    // The translations go in before the window is built, so its texts are made in English.
    installWindowTranslations(QLocale(QLocale::English, QLocale::UnitedStates));
    window = std::make_unique<Tfrmsearch>();
    child<QComboBox>("cbb1")->setCurrentIndex(1);   // 天猫版
    child<QComboBox>("cbb2")->setCurrentIndex(1);   // 自定义
    child<QLineEdit>("edtzdykuan")->setText(QStringLiteral("1920"));
    Tfrmtonglan3 *converter = openConverter();
    convert(converter);
    EXPECT_EQ(
        converter->status(), QStringLiteral("Copied the full-width banner code for the Tmall edition (1920 × 150)"));

    // 调试 composes first, so that 提取 has a code to extract and shows a single confirmation.
    child<QAbstractButton>("btn1")->click();   // 调试
    child<QAbstractButton>("btntiqu")->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // The design check's note keeps the Chinese sample text, since it quotes what the design still
    // holds.
    EXPECT_EQ(dialogs.messages[0].text,
        QStringLiteral(
            "The code is composed, converted into a full-width banner for the Tmall edition (1920 × 150) "
            "and copied: paste it into the custom code area of your shop!\n\n"
            "But the check found 1 problem: the shop will not show everything as designed. The first — "
            "Custom code: Still holds the sample text \"双击清空，放置自定义html代码，图片代码……\", which the "
            "shop shows as page text. Clear it and paste your own code.\n"
            "See them all under the preview (Check)."));

    child<QLineEdit>("edtzdygao")->setText(QStringLiteral("15o"));
    EXPECT_EQ(openConverter()->status(),
        QStringLiteral(
            "The design gives no code, so the converter starts empty: Height: '15o' is not a valid integer value."));
    // The window is destroyed before its translators are removed, so later tests build their
    // windows without the English texts.
    window.reset();
    removeInstalledTranslators();
}

}   // namespace
