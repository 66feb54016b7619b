/*
 * Runs the banner converter window. It gathers the edition, sizes and code from its fields into
 * BannerInputs, converts them, and either copies the result or shows it in a preview window made
 * on first use. The height field drives the converted height, which each height change re-derives
 * from the previous height kept in m_height. The last copied output goes into the next conversion.
 * Conversion errors are re-tagged with a field's object name, so the error message can show that
 * field's caption.
 */
#include "gui/converter/tfrmtonglan3.h"

#include "ui_tfrmtonglan3.h"

#include "gui/apptitle.h"
#include "banner/codeimport.h"
#include "gui/bannerextraction.h"
#include "gui/codefiledialog.h"
#include "gui/controls/controltext.h"
#include "gui/converter/converterpreview.h"
#include "gui/window/windowplacement.h"
#include "gui/wiring.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>
#include <utility>

Tfrmtonglan3::Tfrmtonglan3(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::Tfrmtonglan3>())
{
    ui->setupUi(this);
    // The fields open with the converter's initial texts.
    const BannerInputs initial;
    ui->edt1->setText(initial.width);
    ui->edt2->setText(initial.height);
    ui->edt3->setText(initial.convertedHeight);
    // m_height starts equal to the height field, so the first followHeight derives from the value
    // actually shown.
    m_height = initial.height;
    // One exclusive group keeps exactly one of the three editions checked once any is chosen.
    auto *editions = new QButtonGroup(this);
    for (QRadioButton *rb : {ui->rb1, ui->rb2, ui->rb3})
        editions->addButton(rb);
    // The status line lines up with the fields above it.
    ui->lblzhuangtai->setContentsMargins(16, 0, 17, 0);
    // The handlers are wired by the object names that setupUi set, so wire has to run after it.
    wire();
}

Tfrmtonglan3::~Tfrmtonglan3() = default;

void Tfrmtonglan3::wire()
{
    using E = WiredEvent;
    wireAll(this, {
                      {"btn1", E::Click, [this] { convertAndCopy(); }},   // 【重要】转化并提取代码
                      {"btn2", E::Click, [this] { previewConvertedCode(); }},   // 预览一下
                      {"btn3", E::Click, [this] { importCodeFromFile(); }},   // 导入代码
                      {"edt2", E::Change, [this] { followHeight(); }},   // 版块高度
                      {"edt3", E::Click, [this] { explainConvertedHeight(); }},   // 转化后高度为
                      {"lbl7", E::Click, [this] { explainGarbledCode(); }},   // 帮助
                      {"N3", E::Trigger, [this] { pasteCode(); }},   // 贴入
                      {"N2", E::Trigger, [this] { clearCode(); }},   // 清空
                  });

    // The code field's context menu: 贴入, a separator, 清空.
    auto *pm1 = new QMenu(ui->mmo1);
    pm1->setObjectName(QStringLiteral("pm1"));
    pm1->addActions({ui->N3, ui->N4, ui->N2});
    // The menu pops up where it was requested, mapped from field to screen coordinates.
    connect(ui->mmo1, &QWidget::customContextMenuRequested, pm1,
        [this, pm1](const QPoint &at) { pm1->popup(ui->mmo1->mapToGlobal(at)); });
}

std::optional<ShopEdition> Tfrmtonglan3::selectedEdition() const
{
    if (ui->rb2->isChecked())
        return ShopEdition::Tmall;
    if (ui->rb1->isChecked())
        return ShopEdition::Professional;
    if (ui->rb3->isChecked())
        return ShopEdition::Basic;
    // With no edition checked there is none; convertAndCopy then shows an empty status.
    return std::nullopt;
}

void Tfrmtonglan3::selectEdition(ShopEdition edition)
{
    switch (edition) {
    case ShopEdition::Professional: ui->rb1->setChecked(true); break;
    case ShopEdition::Tmall: ui->rb2->setChecked(true); break;
    case ShopEdition::Basic: ui->rb3->setChecked(true); break;
    }
}

void Tfrmtonglan3::setCode(const QString &code)
{
    setMemoText(ui->mmo1, code);
}

void Tfrmtonglan3::setWidthText(const QString &width)
{
    ui->edt1->setText(width);
}

void Tfrmtonglan3::showStatus(const QString &text)
{
    ui->lblzhuangtai->setText(text);
    ui->lblzhuangtai->setToolTip(text);
}

QString Tfrmtonglan3::status() const
{
    return ui->lblzhuangtai->text();
}

void Tfrmtonglan3::showEvent(QShowEvent *event)
{
    // Sized and placed when first shown, for the font the window has then.
    if (!m_placed) {
        m_placed = true;
        placeOnScreen();
    }
    QWidget::showEvent(event);
}

void Tfrmtonglan3::placeOnScreen()
{
    // The fields keep their size; on a screen too small for them the window
    // is as large as the screen allows and they scroll, the status line
    // staying in view below them.
    QSize wanted = ui->pnlcontent->sizeHint();
    // The status line may wrap, so its height is taken for the content's width, but never below
    // its minimum height.
    wanted.rheight() += std::max(ui->lblzhuangtai->minimumHeight(), ui->lblzhuangtai->heightForWidth(wanted.width()));
    const QSize room = roomOnScreen(this);
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ui->scrollArea);
    // A vertical scroll bar takes width and a horizontal one takes height. For example, content of
    // 500x900 in room of 800x700 adds only the bar's width, because 500 plus the bar still fits
    // within 800.
    if (wanted.height() > room.height())
        wanted.rwidth() += scrollBar;
    if (wanted.width() > room.width())
        wanted.rheight() += scrollBar;
    fitOnScreen(this, wanted);
}

void Tfrmtonglan3::setHeightText(const QString &height)
{
    {
        // Blocking the signal means followHeight runs exactly once, just below, and its error
        // reaches this method's caller.
        const QSignalBlocker blocker(ui->edt2);
        ui->edt2->setText(height);
    }
    followHeight();
}

QString Tfrmtonglan3::convertedCode() const
{
    BannerInputs in;
    in.edition = selectedEdition();
    in.width = ui->edt1->text();
    in.height = ui->edt2->text();
    in.convertedHeight = ui->edt3->text();
    in.code = memoText(ui->mmo1);
    // m_output is the code last copied, or empty before the first copy; previews never change it.
    in.previousOutput = m_output;
    try {
        return convertToBanner(in);
    } catch (const SizeError &e) {
        const QString name = e.name();
        // Any size name other than height or converted height is taken as the width. e.of rebinds
        // the error to the field's object name, which conversionMessage looks up.
        const QLineEdit *field = name == QLatin1String(SizeNames::Height)          ? ui->edt2
                               : name == QLatin1String(SizeNames::ConvertedHeight) ? ui->edt3
                                                                                   : ui->edt1;
        throw e.of(field->objectName());
    } catch (const ConversionError &e) {
        throw ConversionError(e.message(), ui->edt1->objectName());   // only the width is read as a number
    }
}

void Tfrmtonglan3::convertAndCopy()
{
    // Set only when conversion succeeds; a throw leaves both the clipboard and the last output as
    // they were.
    m_output = convertedCode();
    QGuiApplication::clipboard()->setText(m_output);
    const std::optional<ShopEdition> edition = selectedEdition();
    showStatus(edition ? bannerCopiedMessage(*edition, ui->edt1->text(), ui->edt2->text()) : QString());
}

void Tfrmtonglan3::previewConvertedCode()
{
    const QString code = convertedCode();
    // Made on first use and kept, parented to the converter, for every later preview.
    if (!m_preview)
        m_preview = new ConverterPreview(this);
    m_preview->showCode(code);
    m_preview->show();
    m_preview->raise();
}

void Tfrmtonglan3::followHeight()
{
    // The height the converted height was last derived from moves on even when
    // the new one fails: the field holds it all the same.
    const QString before = std::exchange(m_height, ui->edt2->text());
    try {
        // The old height, the new height and the current converted height give the new converted
        // height. A failure is pinned to the height field, the text that was just changed.
        ui->edt3->setText(convertedHeightAfter(before, m_height, ui->edt3->text()));
    } catch (const ConversionError &e) {
        throw ConversionError(e.message(), ui->edt2->objectName());
    }
}

void Tfrmtonglan3::explainConvertedHeight()
{
    showInformation(this, tr("提示信息"), tr("这里是自动数据，一般不作修改！"));
}

void Tfrmtonglan3::explainGarbledCode()
{
    showInformation(this, tr("提示信息"),
        tr("如果DW代码复制进来显示乱码，别紧张，将DW的代码复制到任意TXT文档后，"
           "在从TXT复制出来粘贴到“导入代码”下方的代码框，就木有问题了，"
           "或者将dw编辑的html文件保存，点击软件的导入代码！"));
}

void Tfrmtonglan3::pasteCode()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    // Clipboard content without text leaves the code field as it was.
    if (data && data->hasText())
        setMemoText(ui->mmo1, data->text());
}

void Tfrmtonglan3::clearCode()
{
    ui->mmo1->clear();
}

void Tfrmtonglan3::importCodeFromFile()
{
    const QString file = chooseCodeFileToImport(this);
    // A cancelled dialog gives an empty name and keeps the code; errors from importCodeFile go to
    // the caller.
    if (!file.isEmpty())
        setMemoText(ui->mmo1, importCodeFile(file));
}
