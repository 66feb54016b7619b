/*
 * Drives the banner converter window. The constructor fills width and heights from a default
 * BannerInputs, groups the three edition buttons, then connects every handler through guarded; the
 * code box's context menu pops up N3, N4 and N2. btn1Click gathers the fields, the code and the
 * last output into BannerInputs, keeps BannerConverter's result in m_mmo2 and copies it to the
 * clipboard. edt2Change keeps the converted height in step with the height.
 */
#include "gui/tfrmtonglan3.h"

#include "ui_tfrmtonglan3.h"

#include "gui/apptitle.h"
#include "banner/codeimport.h"
#include "gui/controltext.h"
#include "gui/dialogs.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QSignalBlocker>

namespace {

const QString Caption = QStringLiteral("提示信息");

} // namespace

Tfrmtonglan3::Tfrmtonglan3(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::Tfrmtonglan3>())
{
    ui->setupUi(this);
    const BannerInputs initial;   // the converter's starting width and heights
    ui->edt1->setText(initial.width);
    ui->edt2->setText(initial.height);
    ui->edt3->setText(initial.convertedHeight);
    // The group makes rb1 to rb3 exclusive, so selectedEdition sees at most one checked; with none
    // checked it returns no edition.
    auto *editions = new QButtonGroup(this);
    for (QRadioButton *rb : {ui->rb1, ui->rb2, ui->rb3})
        editions->addButton(rb);
    wire();
    FormCreate();
}

Tfrmtonglan3::~Tfrmtonglan3() = default;

void Tfrmtonglan3::wire()
{
    // Wraps a member handler so that each signal runs it inside guarded, rather than calling it
    // bare from the event loop.
    auto guard = [this](void (Tfrmtonglan3::*handler)()) {
        return [this, handler] { guarded(this, [&] { (this->*handler)(); }); };
    };
    connect(ui->btn1, &QPushButton::clicked, this, guard(&Tfrmtonglan3::btn1Click));
    connect(ui->btn3, &QPushButton::clicked, this, guard(&Tfrmtonglan3::btn3Click));
    connect(ui->edt2, &QLineEdit::textChanged, this, guard(&Tfrmtonglan3::edt2Change));
    connect(ui->N2, &QAction::triggered, this, guard(&Tfrmtonglan3::N2Click));
    connect(ui->N3, &QAction::triggered, this, guard(&Tfrmtonglan3::N3Click));
    onClick(ui->edt3, guard(&Tfrmtonglan3::edt3Click));
    onClick(ui->lbl7, guard(&Tfrmtonglan3::lbl7Click));

    auto *pm1 = new QMenu(ui->mmo1);
    pm1->setObjectName(QStringLiteral("pm1"));
    pm1->addActions({ui->N3, ui->N4, ui->N2});
    // customContextMenuRequested gives a point in mmo1's coordinates, while popup needs a global
    // one.
    connect(ui->mmo1, &QWidget::customContextMenuRequested, pm1,
            [this, pm1](const QPoint &at) { pm1->popup(ui->mmo1->mapToGlobal(at)); });
}

void Tfrmtonglan3::FormCreate()
{
    // A top-level Qt window owns its taskbar entry already; no window style to add.
}

std::optional<ShopEdition> Tfrmtonglan3::selectedEdition() const
{
    if (ui->rb2->isChecked())
        return ShopEdition::Tmall;
    if (ui->rb1->isChecked())
        return ShopEdition::Professional;
    if (ui->rb3->isChecked())
        return ShopEdition::Basic;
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

void Tfrmtonglan3::setHeightText(const QString &height)
{
    // Returning here skips edt2Change, so a converted height typed by hand survives writing the
    // same height again.
    if (ui->edt2->text() == height)
        return;   // no change, so the converted height stays
    {
        // Blocking stops textChanged from running edt2Change through guard; the direct call below
        // then lets its errors reach the caller.
        const QSignalBlocker blocker(ui->edt2);
        ui->edt2->setText(height);
    }
    edt2Change();
}

void Tfrmtonglan3::btn1Click()
{
    BannerInputs in;
    in.edition = selectedEdition();
    in.width = ui->edt1->text();
    in.height = ui->edt2->text();
    in.convertedHeight = ui->edt3->text();
    in.code = memoText(ui->mmo1);
    // Before the first conversion this passes the starting text of m_mmo2.
    in.previousOutput = m_mmo2;
    m_mmo2 = BannerConverter(in);
    QGuiApplication::clipboard()->setText(m_mmo2);
}

void Tfrmtonglan3::edt2Change()
{
    // When convertedHeightFor gives no value, edt3 keeps its current text.
    if (const auto converted = convertedHeightFor(ui->edt2->text()))
        ui->edt3->setText(*converted);
}

void Tfrmtonglan3::edt3Click()
{
    showInformation(this, Caption, QStringLiteral("这里是自动数据，一般不作修改！"));
}

void Tfrmtonglan3::lbl7Click()
{
    showInformation(this, Caption,
                    QStringLiteral("如果DW代码复制进来显示乱码，别紧张，将DW的代码复制到任意TXT文档后，在从TXT复制出来粘贴在下面的编辑框，"
                                   "就木有问题了，或者将dw编辑的html文件保存，点击软件的导入代码！"));
}

void Tfrmtonglan3::N3Click()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    // Without text on the clipboard the code box is left as it was.
    if (data && data->hasText())
        setMemoText(ui->mmo1, data->text());
}

void Tfrmtonglan3::N2Click()
{
    ui->mmo1->clear();
}

void Tfrmtonglan3::btn3Click()
{
    const QString file = Dialogs::current().chooseFileToOpen(this, QStringLiteral("文本文档 (*.txt);;html文件 (*.html)"));
    // An empty name means the dialog was cancelled, and the code box stays unchanged.
    if (file.isEmpty())
        return;
    setMemoText(ui->mmo1, importCodeFile(file));
}
