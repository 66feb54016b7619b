#include "gui/tfrmsearch.h"

#include "ui_tfrmsearch.h"

#include "gui/addresses.h"
#include "gui/apptitle.h"
#include "gui/bannerextraction.h"
#include "gui/combocompletion.h"
#include "compose/composer.h"
#include "gui/controltext.h"
#include "gui/dialogs.h"
#include "gui/windowplacement.h"
#include "compose/htmlcolor.h"
#include "compose/offsetslider.h"
#include "compose/previewpage.h"
#include "compose/searchboxsettings.h"

#include <algorithm>

#include <QCloseEvent>
#include <QShowEvent>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QScreen>
#include <QUrl>
#include <QWebEngineSettings>

namespace {

const QString PreviewFileName = QStringLiteral("yulan.html");

// The colour dialog's value: red in the lowest byte, then green, then blue.
std::uint32_t colourValue(const QColor &c)
{
    return std::uint32_t(c.red()) | std::uint32_t(c.green()) << 8 | std::uint32_t(c.blue()) << 16;
}

QColor colourOf(std::uint32_t value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace

Tfrmsearch::Tfrmsearch(QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::Tfrmsearch>())
{
    Q_INIT_RESOURCE(resources);   // the icons live in a static library
    ui->setupUi(this);
    setWindowTitle(mainWindowCaption());
    writeSettings(SearchBoxSettings{});   // every start shows the defaults
    completeToItems(ui->cbbsousuostyle);

    for (auto *view : {ui->ewbcr1, ui->ewbcr2}) {
        // The preview page declares no character set; it is written in UTF-8.
        view->settings()->setDefaultTextEncoding(QStringLiteral("utf-8"));
        view->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    }
    // The preview shows pasted code as a local page, and a local page may read
    // the seller's files: it runs none of the page's scripts, as the shop's
    // custom-code area drops them too. Its images still load. The image-space
    // view shows a marketplace page and keeps its scripts.
    ui->ewbcr2->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);

    wire();
    FormCreate();
}

Tfrmsearch::~Tfrmsearch() = default;

void Tfrmsearch::wire()
{
    auto on = [this](auto *sender, auto signal, void (Tfrmsearch::*handler)()) {
        connect(sender, signal, this, [this, handler] { guarded(this, [&] { (this->*handler)(); }); });
    };
    on(ui->btn1, &QToolButton::clicked, &Tfrmsearch::btn1Click);
    on(ui->btntiqu, &QToolButton::clicked, &Tfrmsearch::btntiquClick);
    on(ui->btn3, &QPushButton::clicked, &Tfrmsearch::btn3Click);
    on(ui->btn4, &QPushButton::clicked, &Tfrmsearch::btn4Click);
    on(ui->cbbsousuostyle, &QComboBox::currentTextChanged, &Tfrmsearch::cbbsousuostyleChange);
    ui->trckbrtop->onChange(this, [this] { trckbrtopChange(); });
    ui->trckbrleft->onChange(this, [this] { trckbrleftChange(); });
    on(ui->N1, &QAction::triggered, &Tfrmsearch::N1Click);
    on(ui->N2, &QMenu::aboutToShow, &Tfrmsearch::N2Click);
    on(ui->N3, &QAction::triggered, &Tfrmsearch::N3Click);
    on(ui->N4, &QAction::triggered, &Tfrmsearch::N4Click);
    on(ui->N6, &QAction::triggered, &Tfrmsearch::N6Click);
    on(ui->N7, &QAction::triggered, &Tfrmsearch::N7Click);
    on(ui->N8, &QAction::triggered, &Tfrmsearch::N8Click);

    onDoubleClick(ui->mmozidingyi, [this] { guarded(this, [this] { mmozidingyiDblClick(); }); });
    onDoubleClick(ui->mmoreci, [this] { guarded(this, [this] { mmoreciDblClick(); }); });
    for (QLineEdit *field : {ui->edtwenbenbgs, ui->edtwenbenzs, ui->edtanniubgs, ui->edtanniuwzs, ui->edtrecise,
                             ui->edtshoucangbgs, ui->edtshoucangwzs})
        onDoubleClick(field, [this, field] { guarded(this, [&] { colourFieldDblClick(field); }); });
}

SearchBoxSettings Tfrmsearch::readSettings() const
{
    SearchBoxSettings settings;
    for (const TextSettingField &f : textSettingFields())
        settings.*(f.member) = controlText(this, QLatin1String(f.name));
    for (const FlagSettingField &f : flagSettingFields())
        settings.*(f.member) = findChild<QAbstractButton *>(QLatin1String(f.name))->isChecked();
    return settings;
}

void Tfrmsearch::writeSettings(const SearchBoxSettings &settings)
{
    // A drop-down keeps the item position it has and shows the setting's text.
    for (const TextSettingField &f : textSettingFields())
        setControlText(this, QLatin1String(f.name), settings.*(f.member));
    for (const FlagSettingField &f : flagSettingFields())
        findChild<QAbstractButton *>(QLatin1String(f.name))->setChecked(settings.*(f.member));
}

void Tfrmsearch::placeOnScreen()
{
    // At the default font the area below the menu bar is 852 x 615; a larger
    // font can ask for more. The window stands centred on its screen.
    const QSize workingArea(852, 615);
    // The settings pages are 240 wide unless their fields or tabs need more.
    ui->rzpgcntrl1->setMinimumWidth(std::max(240, ui->rzpgcntrl1->minimumSizeHint().width()));
    resize(workingArea.width(), workingArea.height() + menuBar()->heightForWidth(workingArea.width()));
    if (const QScreen *s = screen())
        move(centredPosition(s->availableGeometry(), frameGeometry().size()));
}

void Tfrmsearch::FormCreate()
{
    // A database that cannot be opened is reported, and the start page is
    // still loaded: the seller can put search.db in place and choose again.
    guarded(this, [this] { m_presets.open(QDir::currentPath() + QStringLiteral("/search.db")); });
    ui->ewbcr2->load(QUrl(Addresses::homePage()));
    // A top-level Qt window owns its taskbar entry already; no window style to add.
}

void Tfrmsearch::showEvent(QShowEvent *event)
{
    // Sized and placed when first shown, for the font the window has then.
    if (!m_placed) {
        m_placed = true;
        placeOnScreen();
    }
    QMainWindow::showEvent(event);
}

void Tfrmsearch::closeEvent(QCloseEvent *event)
{
    guarded(this, [this] { FormClose(); });
    event->accept();
}

void Tfrmsearch::FormClose()
{
    // Relative to the working directory; nothing is said when it is missing.
    QFile::remove(PreviewFileName);
}

void Tfrmsearch::btn1Click()
{
    const QString code = ComposeSearchBoxCode(readSettings());
    m_mmoall = code;
    showPreview(code);
}

void Tfrmsearch::showPreview(const QString &code)
{
    const QString path = QDir::currentPath() + QLatin1Char('/') + PreviewFileName;
    writePreviewPage(path, previewPageText(code));
    ui->rzpgcntrl2->setCurrentWidget(ui->rztbshtyulan);
    ui->ewbcr2->load(QUrl::fromLocalFile(path));
}

namespace {

// The scene drop-down's items in order; a typed text selects none.
std::optional<ExtractionScene> sceneAt(int position)
{
    switch (position) {
    case 0: return ExtractionScene::ShopSign;
    case 1: return ExtractionScene::CustomArea;
    default: return std::nullopt;
    }
}

// The shop-type drop-down's items in order; a typed text selects none.
std::optional<ShopEdition> editionAt(int position)
{
    switch (position) {
    case 0: return ShopEdition::Professional;
    case 1: return ShopEdition::Tmall;
    case 2: return ShopEdition::Basic;
    default: return std::nullopt;
    }
}

} // namespace

void Tfrmsearch::btntiquClick()
{
    extractCode(this, m_mmoall, sceneAt(comboPosition(ui->cbb2)), editionAt(comboPosition(ui->cbb1)),
                ui->edtzdykuan->text(), ui->edtzdygao->text());
}

void Tfrmsearch::btn3Click()
{
    ui->ewbcr1->load(QUrl(Addresses::imageSpace()));
}

void Tfrmsearch::cbbsousuostyleChange()
{
    const StylePreset preset = m_presets.load(comboPosition(ui->cbbsousuostyle));
    ui->edtwenbenbg->setText(preset.mleft);
    ui->edtanniubg->setText(preset.mright);
    ui->edtwenbenkuan->setText(preset.mleftwidth);
    ui->edtanniukuan->setText(preset.mrightwidth);
    ui->edtsousuogao->setText(preset.mheight);
    ui->cbbxiankuan->setEditText(QStringLiteral("0"));   // every preset turns the border off
    ui->edtanniuzi->setText(preset.mzi);
    ui->edtzuosuojin->setText(preset.mzuo);
}

void Tfrmsearch::setSliderMaximum(QSlider *slider, std::int32_t maximum)
{
    if (maximum < slider->minimum())
        return;
    slider->setMaximum(maximum);
}

void Tfrmsearch::trckbrtopChange()
{
    setSliderMaximum(ui->trckbrtop, topOffsetMaximum(ui->edtzdygao->text()));
    ui->edttop->setText(QString::number(ui->trckbrtop->value()));
}

void Tfrmsearch::trckbrleftChange()
{
    setSliderMaximum(ui->trckbrleft, leftOffsetMaximum(ui->edtzdykuan->text(), ui->edtwenbenkuan->text(),
                                                       ui->edtanniukuan->text(), ui->edtzuosuojin->text()));
    ui->edtleft->setText(QString::number(ui->trckbrleft->value()));
}

void Tfrmsearch::colourFieldDblClick(QLineEdit *field)
{
    const auto chosen = Dialogs::current().chooseColor(this, colourOf(m_lastColour));
    if (!chosen)
        return;   // Cancel leaves the field and the last colour as they were
    m_lastColour = colourValue(*chosen);
    const QString html = HexColorToHtmlColor(m_lastColour);
    field->setText(html);
    field->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; }").arg(html));
}

void Tfrmsearch::mmozidingyiDblClick()
{
    ui->mmozidingyi->clear();
}

void Tfrmsearch::mmoreciDblClick()
{
    ui->mmoreci->clear();
}

void Tfrmsearch::N1Click()
{
    Dialogs::current().openAddress(Addresses::homePage());
}

void Tfrmsearch::N2Click()
{
    // Opening the tutorials submenu only shows its two commands.
}

void Tfrmsearch::N3Click()
{
    Dialogs::current().openAddress(Addresses::updatePage());
}

void Tfrmsearch::N4Click()
{
    showInformation(this, QStringLiteral("友情提示"),
                    QStringLiteral("软件不仅针对店招部分添加搜索框，还支持店铺（淘宝、天猫）首页任意自定义中添加:\r\n"
                                   "1、软件增加自动通栏转化！\r\n"
                                   "2、软件7种默认搜索框样式及素材！\r\n"
                                   "3、增加版本选择（方便转化通栏代码）及应用场景（店招或者自定义）！"));
}

void Tfrmsearch::N6Click()
{
    Dialogs::current().openAddress(Addresses::shop());
}

void Tfrmsearch::N7Click()
{
    Dialogs::current().openAddress(Addresses::tutorialVideo());
}

void Tfrmsearch::N8Click()
{
    showInformation(this, QStringLiteral("下载密码"),
                    QStringLiteral("密码\uFE5D") + Addresses::TutorialAccessCode + QStringLiteral("\uFE5E"));
    Dialogs::current().openAddress(Addresses::tutorialDownload());
}

void Tfrmsearch::btn4Click()
{
    Dialogs::current().openAddress(Addresses::materialsDownload());
}
