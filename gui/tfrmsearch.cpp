#include "gui/tfrmsearch.h"

#include "ui_tfrmsearch.h"

#include "gui/addresses.h"
#include "gui/apptitle.h"
#include "gui/bannerextraction.h"
#include "gui/combocompletion.h"
#include "compose/composer.h"
#include "gui/controltext.h"
#include "gui/dialogs.h"
#include "gui/previewguard.h"
#include "gui/previewpatcher.h"
#include "gui/windowplacement.h"
#include "compose/htmlcolor.h"
#include "compose/offsetslider.h"
#include "compose/designfile.h"
#include "compose/previewpage.h"
#include "compose/searchboxsettings.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QUrl>
#include <QWebEngineSettings>

#include <algorithm>
#include <limits>

namespace {

const QString DesignFilter = QStringLiteral("设计文件 (*.json);;所有文件 (*)");
constexpr int RecentDesignCount = 8;
constexpr int LivePreviewDelay = 300;   // milliseconds after the last change

// The 最近打开 list, most recent first, kept in the user's settings.
QStringList recentDesigns()
{
    const QSettings store(QStringLiteral("searchbox-designer"), QStringLiteral("searchbox-designer"));
    return store.value(QStringLiteral("recentDesigns")).toStringList().mid(0, RecentDesignCount);
}

void setRecentDesigns(const QStringList &paths)
{
    QSettings store(QStringLiteral("searchbox-designer"), QStringLiteral("searchbox-designer"));
    store.setValue(QStringLiteral("recentDesigns"), paths);
}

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
    m_caption = mainWindowCaption();
    m_livePreviewTimer.setSingleShot(true);
    m_livePreviewTimer.setInterval(LivePreviewDelay);
    m_titleTimer.setSingleShot(true);
    m_titleTimer.setInterval(0);

    // A design may hold a longer text than an edit field takes by default.
    for (const TextSettingField &f : textSettingFields()) {
        QWidget *control = findChild<QWidget *>(QLatin1String(f.name));
        if (auto *combo = qobject_cast<QComboBox *>(control))
            control = combo->lineEdit();
        if (auto *edit = qobject_cast<QLineEdit *>(control))
            edit->setMaxLength(std::numeric_limits<int>::max());
    }
    // The shop types and scenes are the ones the extraction and the tools know.
    ui->cbb1->addItems(shopTypeItems());
    ui->cbb2->addItems(sceneItems());
    writeSettings(SearchBoxSettings{});   // every start shows the defaults
    completeToItems(ui->cbbsousuostyle);

    // Before the preview's settings: the guard gives the view its page.
    m_previewGuard = new PreviewGuard(ui->ewbcr2, QUrl(Addresses::homePage()));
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
    m_previewPatcher = new PreviewPatcher(ui->ewbcr2);

    // The status line shows the live preview's errors; it is there while the
    // live preview is on.
    auto *status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("stbzhuangtai"));
    setStatusBar(status);
    status->hide();
    fillRecentDesigns();
    updateTitle();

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
    on(ui->N10, &QAction::triggered, &Tfrmsearch::N10Click);
    on(ui->N11, &QAction::triggered, &Tfrmsearch::N11Click);
    on(ui->N12, &QAction::triggered, &Tfrmsearch::N12Click);
    on(ui->N13, &QAction::triggered, &Tfrmsearch::N13Click);
    on(ui->N15, &QAction::toggled, &Tfrmsearch::N15Click);
    // The menu command and the check box are one switch.
    connect(ui->chkshishi, &QCheckBox::toggled, ui->N15, &QAction::setChecked);
    connect(ui->N15, &QAction::toggled, ui->chkshishi, &QCheckBox::setChecked);
    on(&m_livePreviewTimer, &QTimer::timeout, &Tfrmsearch::refreshLivePreview);
    on(&m_titleTimer, &QTimer::timeout, &Tfrmsearch::updateTitle);
    for (const TextSettingField &f : textSettingFields())
        onChange(findChild<QWidget *>(QLatin1String(f.name)), [this] { guarded(this, [this] { settingChanged(); }); });
    for (const FlagSettingField &f : flagSettingFields())
        onChange(findChild<QWidget *>(QLatin1String(f.name)), [this] { guarded(this, [this] { settingChanged(); }); });

    onDoubleClick(ui->mmozidingyi, [this] { guarded(this, [this] { mmozidingyiDblClick(); }); });
    onDoubleClick(ui->mmoreci, [this] { guarded(this, [this] { mmoreciDblClick(); }); });
    for (QLineEdit *field : colourFields())
        onDoubleClick(field, [this, field] { guarded(this, [&] { colourFieldDblClick(field); }); });
}

QList<QLineEdit *> Tfrmsearch::colourFields() const
{
    return {ui->edtwenbenbgs, ui->edtwenbenzs, ui->edtanniubgs, ui->edtanniuwzs, ui->edtrecise,
            ui->edtshoucangbgs, ui->edtshoucangwzs};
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

void Tfrmsearch::FormCreate()
{
    // A database that cannot be opened is reported, and the start page is
    // still loaded: the seller can put search.db in place and choose again.
    guarded(this, [this] { m_presets.open(QDir::currentPath() + QStringLiteral("/search.db")); });
    ui->ewbcr2->load(QUrl(Addresses::homePage()));
    // A top-level Qt window owns its taskbar entry already; no window style to add.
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

void Tfrmsearch::showEvent(QShowEvent *event)
{
    // Sized and placed when first shown, for the font the window has then.
    if (!m_placed) {
        m_placed = true;
        placeOnScreen();
    }
    QMainWindow::showEvent(event);
}

void Tfrmsearch::writeSettings(const SearchBoxSettings &settings)
{
    {
        // A drop-down keeps the item position it has and shows the setting's
        // text. The preset chooser's text would load a preset over the design.
        const QSignalBlocker presetChooser(ui->cbbsousuostyle);
        for (const TextSettingField &f : textSettingFields())
            setControlText(this, QLatin1String(f.name), settings.*(f.member));
    }
    // A design may select neither radio button, the state at start that no
    // click brings back. With both set, the hot words go above, as the
    // composer reads them.
    const QList<QAbstractButton *> hotWordPlaces = {ui->rb1, ui->rb2};
    for (QAbstractButton *rb : hotWordPlaces)
        rb->setAutoExclusive(false);
    ui->rb1->setChecked(settings.rb1);
    ui->rb2->setChecked(settings.rb2 && !settings.rb1);
    for (QAbstractButton *rb : hotWordPlaces)
        rb->setAutoExclusive(true);
    ui->chk2->setChecked(settings.chk2);
    // A colour picked before no longer shows the field's value.
    for (QLineEdit *field : colourFields())
        field->setStyleSheet(QString());
    settingChanged();
}

void Tfrmsearch::settingChanged()
{
    m_titleTimer.start();
    if (ui->N15->isChecked())
        m_livePreviewTimer.start();
}

void Tfrmsearch::updateTitle()
{
    if (m_designPath.isEmpty()) {
        setWindowTitle(m_caption);
        setWindowModified(false);
        return;
    }
    setWindowTitle(m_caption + QStringLiteral(" - ") + QFileInfo(m_designPath).fileName() + QStringLiteral("[*]"));
    setWindowModified(readSettings() != m_designInFile);
}

void Tfrmsearch::openDesign(const QString &path)
{
    const SearchBoxSettings design = readDesignFile(path);   // a bad file stops here, nothing changed
    writeSettings(design);
    m_designPath = QFileInfo(path).absoluteFilePath();
    // The window's memos keep CR LF line ends; the design is what it shows.
    m_designInFile = readSettings();
    rememberRecentDesign(m_designPath);
    updateTitle();
}

void Tfrmsearch::openRecentDesign(const QString &path)
{
    if (mayDiscardDesign())
        openDesign(path);
}

void Tfrmsearch::saveDesign(const QString &path)
{
    const SearchBoxSettings design = readSettings();
    writeDesignFile(path, design);
    m_designPath = QFileInfo(path).absoluteFilePath();
    m_designInFile = design;
    rememberRecentDesign(m_designPath);
    updateTitle();
}

bool Tfrmsearch::mayDiscardDesign()
{
    // A design that never had a file goes without a question, as it always has.
    if (m_designPath.isEmpty() || readSettings() == m_designInFile)
        return true;
    const QString question =
        QStringLiteral("设计“%1”已修改，是否保存？").arg(QFileInfo(m_designPath).fileName());
    switch (Dialogs::current().askToSave(this, AppTitle::get(), question)) {
    case Dialogs::SaveAnswer::Save:
        saveDesign(m_designPath);   // a failure is reported and nothing is discarded
        return true;
    case Dialogs::SaveAnswer::Discard:
        return true;
    case Dialogs::SaveAnswer::Cancel:
        break;
    }
    return false;
}

QString Tfrmsearch::designDirectory() const
{
    const QString recent = m_designPath.isEmpty() ? recentDesigns().value(0) : m_designPath;
    return recent.isEmpty() ? QDir::homePath() : QFileInfo(recent).absolutePath();
}

void Tfrmsearch::rememberRecentDesign(const QString &path)
{
    QStringList paths = recentDesigns();
    paths.removeAll(path);
    paths.prepend(path);
    setRecentDesigns(paths.mid(0, RecentDesignCount));
    fillRecentDesigns();
}

void Tfrmsearch::fillRecentDesigns()
{
    ui->N14->clear();
    const QStringList paths = recentDesigns();
    for (qsizetype i = 0; i < paths.size(); ++i) {
        QString shown = paths[i];
        shown.replace(QLatin1Char('&'), QLatin1String("&&"));   // a "&" in a path is no access key
        QAction *entry = ui->N14->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        connect(entry, &QAction::triggered, this,
                [this, path = paths[i]] { guarded(this, [&] { openRecentDesign(path); }); });
    }
    ui->N14->menuAction()->setEnabled(!paths.isEmpty());
}

void Tfrmsearch::closeEvent(QCloseEvent *event)
{
    bool mayClose = false;
    guarded(this, [&] { mayClose = mayDiscardDesign(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    m_livePreviewTimer.stop();   // no refresh may write the page again after it is deleted
    guarded(this, [this] { FormClose(); });
    event->accept();
}

void Tfrmsearch::FormClose()
{
    // The window's own preview file only; nothing is said when it is missing.
    m_previewGuard->removePage();
}

const QString &Tfrmsearch::previewPath() const
{
    return m_previewGuard->pagePath();
}

void Tfrmsearch::btn1Click()
{
    const QString code = ComposeSearchBoxCode(readSettings());
    m_mmoall = code;
    const QString page = previewPageText(code);
    const QString path = m_previewGuard->writePage(page);
    ui->rzpgcntrl2->setCurrentWidget(ui->rztbshtyulan);
    // Always a full load; the live preview may then patch this page.
    m_previewPatcher->load(page, path);
}

void Tfrmsearch::N15Click()
{
    const bool on = ui->N15->isChecked();
    statusBar()->setVisible(on);
    if (on) {
        refreshLivePreview();
    } else {
        m_livePreviewTimer.stop();
        statusBar()->clearMessage();
    }
}

void Tfrmsearch::refreshLivePreview()
{
    // Mid-typing a size is often not a number yet: no box, the last good
    // preview stays, and the status line says why until the next good compose.
    QString page;
    QString path;
    try {
        m_mmoall = ComposeSearchBoxCode(readSettings());
        page = previewPageText(m_mmoall);
        path = m_previewGuard->writePage(page);
    } catch (const AppError &e) {
        statusBar()->showMessage(withFullStop(e.message()));
        return;
    }
    statusBar()->clearMessage();
    showPreview(page, path);
}

void Tfrmsearch::showPreview(const QString &pageText, const QString &path)
{
    // A change of the box alone is patched into the loaded page; anything else
    // reloads the file, and the engine keeps the seller's place in the page.
    m_previewPatcher->show(pageText, path);
}

void Tfrmsearch::N10Click()
{
    if (!mayDiscardDesign())
        return;
    writeSettings(SearchBoxSettings{});
    m_designPath.clear();
    updateTitle();
}

void Tfrmsearch::N11Click()
{
    if (!mayDiscardDesign())
        return;
    const QString path = Dialogs::current().chooseFileToOpen(this, DesignFilter, designDirectory());
    if (!path.isEmpty())
        openDesign(path);
}

void Tfrmsearch::N12Click()
{
    if (m_designPath.isEmpty())
        N13Click();
    else
        saveDesign(m_designPath);
}

void Tfrmsearch::N13Click()
{
    const QString suggested =
        m_designPath.isEmpty() ? designDirectory() + QStringLiteral("/搜索框.json") : m_designPath;
    const QString path = Dialogs::current().chooseFileToSave(this, DesignFilter, suggested, QStringLiteral("json"));
    if (!path.isEmpty())
        saveDesign(path);
}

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
