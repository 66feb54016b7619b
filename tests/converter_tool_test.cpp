// 工具 > 通栏转换: the banner converter as a tool of its own, beside the main
// window, converting whatever code the seller gives it as banner-convert does.
#include "compose/previewpage.h"
#include "gui/converter/converterpreview.h"
#include "gui/tfrmsearch.h"
#include "gui/converter/tfrmtonglan3.h"
#include "tests/support/children.h"
#include "tests/support/qtprinters.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/toolrun.h"
#include "tests/support/workdir.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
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

class ConverterTool : public WindowTest<Tfrmsearch> {
protected:
    ConverterTool() { window = std::make_unique<Tfrmsearch>(); }
    QList<Tfrmtonglan3 *> converters() const { return window->findChildren<Tfrmtonglan3 *>(); }
    Tfrmtonglan3 *openConverter()
    {
        child<QAction>("actConverter")->trigger();
        return converters().value(converters().size() - 1);
    }

    ScriptedDialogs dialogs;
    WorkDir work;
};

TEST_F(ConverterTool, OpensAsOftenAsAskedAndCopiesWhatTheToolWrites)
{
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
    childOf<QRadioButton>(second, "rb2")->click();   // 天猫店
    auto *height = childOf<QLineEdit>(second, "edt2");
    height->selectAll();
    QTest::keyClicks(height, QStringLiteral("150"));
    QGuiApplication::clipboard()->setText(QString::fromUtf8(code));
    childOf<QAction>(second, "N3")->trigger();   // 贴入
    childOf<QAbstractButton>(second, "btn1")->click();

    const ToolRun tool = runTool("banner-convert", {"--edition", "tmall", "--height", "150"}, code);
    ASSERT_EQ(tool.exitCode, 0) << tool.err.toStdString();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toUtf8(), tool.out);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(childOf<QLineEdit>(first, "edt2")->text(), QStringLiteral("400"));

    // Closing one leaves the other; the window takes the rest with it.
    QPointer<Tfrmtonglan3> gone = first;
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(converters(), QList<Tfrmtonglan3 *> {second});
}

TEST_F(ConverterTool, PreviewShowsTheConvertedCodeWithoutScriptsAndCopiesNothing)
{
    Tfrmtonglan3 *converter = openConverter();
    converter->selectEdition(ShopEdition::Basic);
    converter->setCode(QStringLiteral("<p>招牌</p><script>document.title='x'</script>"));
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    childOf<QAbstractButton>(converter, "btn2")->click();   // 预览一下

    ConverterPreview *preview = converter->preview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_FALSE(preview->view()->settings()->testAttribute(QWebEngineSettings::JavascriptEnabled));
    QFile page(preview->pagePath());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    BannerInputs inputs;
    inputs.edition = ShopEdition::Basic;
    inputs.code = QStringLiteral("<p>招牌</p><script>document.title='x'</script>");
    EXPECT_EQ(page.readAll(), previewPageText(convertToBanner(inputs)).toUtf8());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));

    // A second look reuses the window; a bad width is reported, the page stays.
    const QString path = preview->pagePath();
    childOf<QLineEdit>(converter, "edt1")->setText(QStringLiteral("wide"));
    childOf<QAbstractButton>(converter, "btn2")->click();
    EXPECT_EQ(converter->preview(), preview);
    EXPECT_EQ(preview->pagePath(), path);
    EXPECT_EQ(dialogs.errors(), QStringList {"版块宽度: 'wide' is not a valid floating point value."});
}

}   // namespace
