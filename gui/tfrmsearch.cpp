#include "gui/tfrmsearch.h"

#include "ui_boxsettingspage.h"
#include "ui_coloursettingspage.h"
#include "ui_extrasettingspage.h"
#include "ui_tfrmsearch.h"

#include "gui/addresses.h"
#include "gui/apptitle.h"
#include "gui/bannerextraction.h"
#include "gui/controls/colourfield.h"
#include "gui/controls/combocompletion.h"
#include "compose/composer.h"
#include "gui/controls/controltext.h"
#include "gui/converter/convertertool.h"
#include "gui/dialogs.h"
#include "gui/controls/fieldcaption.h"
#include "gui/preview/previewboxdrag.h"
#include "gui/preview/previewguard.h"
#include "gui/preview/previewpatcher.h"
#include "gui/preview/previewzoom.h"
#include "gui/windowplacement.h"
#include "gui/wiring.h"
#include "compose/htmlcolor.h"
#include "compose/offsetslider.h"
#include "compose/designfile.h"
#include "compose/previewpage.h"
#include "compose/searchboxsettings.h"
#include "base/errors.h"
#include "base/integertext.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QUrl>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

constexpr int LivePreviewDelay = 300;   // milliseconds after the last change

// The colour dialog's value: red in the lowest byte, then green, then blue.
std::uint32_t colourValue(const QColor &c)
{
    return std::uint32_t(c.red()) | std::uint32_t(c.green()) << 8 | std::uint32_t(c.blue()) << 16;
}

QColor colourOf(std::uint32_t value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// The image-space view, as the preview: pages in UTF-8 where they declare no
// character set; a local page may load remote images.
void setUpBrowserView(QWebEngineView *view)
{
    view->settings()->setDefaultTextEncoding(QStringLiteral("utf-8"));
    view->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
}

// The number a field holds, or nothing for a text that is no number.
std::optional<std::int32_t> numberIn(const QString &text)
{
    try {
        return textToInt(text);
    } catch (const ConversionError &) {
        return std::nullopt;
    }
}

// Sets a slider's maximum the way a track bar does: a maximum below the
// minimum is ignored; a lower one clamps the position, which runs the
// slider's change handler again at once.
void setSliderMaximum(QSlider *slider, std::int32_t maximum)
{
    if (maximum >= slider->minimum())
        slider->setMaximum(maximum);
}

// A slider's maximum as the slider itself takes it, from a rule that may find
// no number.
template<typename Rule> void followMaximum(QSlider *slider, Rule rule)
{
    try {
        setSliderMaximum(slider, rule());
    } catch (const ConversionError &) {
        // the handle keeps its range until the sizes are numbers again
    }
}

// Keys of the window's own commands that an edit field would take for
// itself: 撤销 and 重做 and the fields' own undo, which the window's history
// replaces, and 提取's Ctrl+E, which a field under X11 reads as "to the end
// of the line".
bool isWindowCommandKey(const QKeyEvent *key)
{
    return key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)
        || key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y)
        || key->keyCombination() == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)
        || key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_E);
}

// The window's colours: one style sheet, set once on the whole window.
QString mainWindowStyleSheet()
{
    QFile sheet(QStringLiteral(":/styles/mainwindow.qss"));
    sheet.open(QIODevice::ReadOnly);
    return QString::fromUtf8(sheet.readAll());
}

// The order in which Tab moves through the window: its top strip, the three
// settings tabs, then the strip below them.
const char *const TabOrder[] = {
    "edtshop",
    "trckbrtop",
    "trckbrleft",
    "edttop",
    "edtleft",
    "btn1",
    "chkshishi",
    "btntiqu",
    "cbbxiankuan",
    "edtsousuogao",
    "cbbfontsize",
    "cbbfont",
    "edtrecise",
    "edtwenbenbgs",
    "edtwenbenzs",
    "edtanniubgs",
    "edtanniuwzs",
    "edtwenbenkuan",
    "edtwenbenzi",
    "edtwenbenbg",
    "edtzuosuojin",
    "edtanniukuan",
    "edtanniuzi",
    "edtanniubg",
    "cbbsousuostyle",
    "btn4",
    "rb1",
    "rb2",
    "mmoreci",
    "edtshoucangbgs",
    "edtshoucangwzs",
    "edtshoucangbg",
    "chk2",
    "edtshoucangzi",
    "edtshoucangkuan",
    "edtchaolianjie",
    "edtzdykuan",
    "edtzdygao",
    "cbb1",
    "cbb2",
    "mmozidingyi",
};

}   // namespace

Tfrmsearch::Tfrmsearch(QWidget *parent) : QMainWindow(parent), ui(std::make_unique<Ui::Tfrmsearch>())
{
    Q_INIT_RESOURCE(resources);   // the icons and styles live in a static library
    ui->setupUi(this);
    setUpSettingsPages();
    setStyleSheet(mainWindowStyleSheet());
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
    writeSettings(SearchBoxSettings {});   // every start shows the defaults
    completeToItems(m_boxPage->cbbsousuostyle);
    m_design = new DesignDocument(
        this, [this] { return readSettings(); }, [this](const SearchBoxSettings &s) { writeSettings(s); });
    connect(m_design, &DesignDocument::fileChanged, this, &Tfrmsearch::updateTitle);
    connect(m_design, &DesignDocument::recentFilesChanged, this, &Tfrmsearch::fillRecentDesigns);
    connect(m_design, &DesignDocument::opened, this, &Tfrmsearch::showOpenedDesign);

    // The guard gives the preview its page and its settings, page scripts off;
    // the image-space view shows a marketplace page and keeps its scripts.
    m_previewGuard = new PreviewGuard(ui->ewbcr2, QUrl(Addresses::homePage()));
    m_previewPatcher = new PreviewPatcher(ui->ewbcr2);
    m_boxDrag = new PreviewBoxDrag(ui->ewbcr2);
    m_zoom = new PreviewZoom(ui->ewbcr2);
    followNumbers();

    fillRecentDesigns();
    updateTitle();

    wire();
    // A database that cannot be opened is reported, and the start page is
    // still loaded: the seller can put search.db in place and choose again.
    guarded(this, [this] { m_presets.open(QDir::currentPath() + QStringLiteral("/search.db")); });
    ui->ewbcr2->load(QUrl(Addresses::homePage()));
}

Tfrmsearch::~Tfrmsearch()
{
    // Controls taken down may still report changes (a drop-down losing its
    // items): nothing of the window may follow them then.
    for (QObject *child : findChildren<QObject *>())
        QObject::disconnect(child, nullptr, this, nullptr);
    QObject::disconnect(history(), nullptr, this, nullptr);   // its clear as it ends
    m_design = nullptr;
    m_boxDrag = nullptr;
}

void Tfrmsearch::setUpSettingsPages()
{
    m_colourPage = std::make_unique<Ui::ColourSettingsPage>();
    m_colourPage->setupUi(ui->rztbshtTabSheet1);
    m_boxPage = std::make_unique<Ui::BoxSettingsPage>();
    m_boxPage->setupUi(ui->rztbshtTabSheet2);
    m_extraPage = std::make_unique<Ui::ExtraSettingsPage>();
    m_extraPage->setupUi(ui->rztbshtTabSheet3);
    setTabOrderThroughPages();
}

void Tfrmsearch::setTabOrderThroughPages()
{
    QWidget *previous = nullptr;
    for (const char *name : TabOrder) {
        auto *control = findChild<QWidget *>(QLatin1String(name));
        if (previous)
            setTabOrder(previous, control);
        previous = control;
    }
}

QWebEngineView *Tfrmsearch::imageSpaceView()
{
    if (!m_imageSpace) {
        m_imageSpace = new QWebEngineView(ui->rztbshtTabSheet5);
        m_imageSpace->setObjectName(QStringLiteral("ewbcr1"));
        setUpBrowserView(m_imageSpace);
        ui->spaceLayout->addWidget(m_imageSpace);
    }
    return m_imageSpace;
}

void Tfrmsearch::wire()
{
    using E = WiredEvent;
    static const Wire<Tfrmsearch> Wiring[] = {
        {"btn1", E::Click, &Tfrmsearch::composeAndPreview},   // 调试
        {"btntiqu", E::Click, &Tfrmsearch::extractCodeToClipboard},   // 提取
        {"btn3", E::Click, &Tfrmsearch::enterImageSpace},   // 进入空间
        {"btn4", E::Click, &Tfrmsearch::openMaterialsDownload},   // 下载
        {"cbbsousuostyle", E::Change, &Tfrmsearch::loadPreset},   // 选择默认样式 (the preset styles)
        {"trckbrtop", E::Change, &Tfrmsearch::followTopOffset},   // 距顶
        {"trckbrleft", E::Change, &Tfrmsearch::followLeftOffset},   // 距左
        {"mmozidingyi", E::DoubleClick, &Tfrmsearch::clearCustomHtml},   // the custom HTML (双击清空)
        {"mmoreci", E::DoubleClick, &Tfrmsearch::clearHotWords},   // 热词相关 (双击清空)
        {"N1", E::Trigger, &Tfrmsearch::openHomePage},   // 官方网站(&W)
        {"N3", E::Trigger, &Tfrmsearch::openUpdatePage},   // 检测更新(&N)
        {"N4", E::Trigger, &Tfrmsearch::showAbout},   // 关于软件(&A)
        {"N6", E::Trigger, &Tfrmsearch::openShop},   // 淘宝网店(&T)
        {"N7", E::Trigger, &Tfrmsearch::openTutorialVideo},   // 使用教程
        {"N8", E::Trigger, &Tfrmsearch::openTutorialDownload},   // 自学教程
        {"N10", E::Trigger, &Tfrmsearch::newDesign},   // 新建
        {"N11", E::Trigger, &Tfrmsearch::openDesignFromDialog},   // 打开...
        {"N12", E::Trigger, &Tfrmsearch::saveDesign},   // 保存
        {"N13", E::Trigger, &Tfrmsearch::saveDesignAs},   // 另存为...
        {"N15", E::Toggle, &Tfrmsearch::toggleLivePreview},   // 实时预览
        {"actConverter", E::Trigger, &Tfrmsearch::openConverter},   // 工具 > 通栏转换
        {"N31", E::Trigger, &Tfrmsearch::undo},   // 撤销
        {"N32", E::Trigger, &Tfrmsearch::redo},   // 重做
        {"N33", E::Trigger, &Tfrmsearch::composeAndPreview},   // 调试 (F5)
        {"N34", E::Trigger, &Tfrmsearch::extractCodeToClipboard},   // 提取 (Ctrl+E)
        {"cbbsuofang", E::Change, &Tfrmsearch::chooseZoom},   // 适合宽度 / 100 %
    };
    wireAll(this, Wiring);
    // The seven colour fields: a double-click chooses the field's colour.
    for (QLineEdit *field : colourFields()) {
        connectWired(this, field, E::DoubleClick, [this, field] { chooseColour(field); });
        showNamedColour(field);
    }

    // The menu command 实时预览 and the check box beside 调试 are one switch.
    connect(ui->chkshishi, &QCheckBox::toggled, ui->N15, &QAction::setChecked);
    connect(ui->N15, &QAction::toggled, ui->chkshishi, &QCheckBox::setChecked);
    // The image-space view is made when its tab is first shown.
    connect(ui->rzpgcntrl2, &QTabWidget::currentChanged, this, [this] {
        if (ui->rzpgcntrl2->currentWidget() == ui->rztbshtTabSheet5)
            imageSpaceView();
    });
    connect(&m_livePreviewTimer, &QTimer::timeout, this, [this] { guarded(this, [this] { refreshLivePreview(); }); });
    connect(&m_titleTimer, &QTimer::timeout, this, [this] { guarded(this, [this] { updateTitle(); }); });
    // Typing in one field continues its step of the history; a check box or
    // radio button switched is a step of its own.
    for (const TextSettingField &f : textSettingFields()) {
        const QString source = QLatin1String(f.name);
        onChange(findChild<QWidget *>(source), [this, source] { guarded(this, [&] { settingChanged(source); }); });
    }
    for (const FlagSettingField &f : flagSettingFields())
        onChange(
            findChild<QWidget *>(QLatin1String(f.name)), [this] { guarded(this, [this] { settingChanged({}); }); });

    // 撤销 and 重做, from anywhere in the window, also while an edit field has
    // the focus: the fields' own undo gives way to the design's history.
    ui->N31->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    ui->N32->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction *action : {ui->N31, ui->N32, ui->N33, ui->N34})
        action->setShortcutContext(Qt::WindowShortcut);
    for (QWidget *field : findChildren<QWidget *>()) {
        if (qobject_cast<QLineEdit *>(field) || qobject_cast<QPlainTextEdit *>(field))
            field->installEventFilter(this);
        if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
            memo->setUndoRedoEnabled(false);
    }
    const auto followHistory = [this] {
        ui->N31->setEnabled(history()->canUndo());
        ui->N32->setEnabled(history()->canRedo());
    };
    connect(history(), &QUndoStack::canUndoChanged, this, followHistory);
    connect(history(), &QUndoStack::canRedoChanged, this, followHistory);
    followHistory();
    // A burst of typing ends where the focus leaves its field; a slider
    // movement ends where its handle is let go.
    connect(qApp, &QApplication::focusChanged, m_design, &DesignDocument::endBurst);
    for (QSlider *slider : {static_cast<QSlider *>(ui->trckbrtop), static_cast<QSlider *>(ui->trckbrleft)})
        connect(slider, &QSlider::sliderReleased, m_design, &DesignDocument::endBurst);
    connect(m_boxDrag, &PreviewBoxDrag::moved, this,
        [this](int top, int left) { guarded(this, [&] { moveBox(top, left); }); });
}

bool Tfrmsearch::eventFilter(QObject *watched, QEvent *event)
{
    // Claimed by no field, the keys reach the window's 撤销, 重做 and 提取.
    if (event->type() == QEvent::ShortcutOverride && isWindowCommandKey(static_cast<QKeyEvent *>(event)))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

QList<QLineEdit *> Tfrmsearch::colourFields() const
{
    return {m_colourPage->edtwenbenbgs, m_colourPage->edtwenbenzs, m_colourPage->edtanniubgs, m_colourPage->edtanniuwzs,
        m_colourPage->edtrecise, m_extraPage->edtshoucangbgs, m_extraPage->edtshoucangwzs};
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
        const QSignalBlocker presetChooser(m_boxPage->cbbsousuostyle);
        for (const TextSettingField &f : textSettingFields())
            setControlText(this, QLatin1String(f.name), settings.*(f.member));
    }
    // A design may select neither radio button, the state at start that no
    // click brings back. With both set, the hot words go above, as the
    // composer reads them.
    const QList<QAbstractButton *> hotWordPlaces = {m_extraPage->rb1, m_extraPage->rb2};
    for (QAbstractButton *rb : hotWordPlaces)
        rb->setAutoExclusive(false);
    m_extraPage->rb1->setChecked(settings.rb1);
    m_extraPage->rb2->setChecked(settings.rb2 && !settings.rb1);
    for (QAbstractButton *rb : hotWordPlaces)
        rb->setAutoExclusive(true);
    m_extraPage->chk2->setChecked(settings.chk2);
    settingChanged({});
}

void Tfrmsearch::settingChanged(const QString &source)
{
    if (m_design)
        m_design->noteChange(m_sliderSource.isEmpty() ? source : m_sliderSource);
    followNumbers();
    m_titleTimer.start();
    if (ui->N15->isChecked())
        m_livePreviewTimer.start();
}

void Tfrmsearch::followNumbers()
{
    if (!m_boxDrag)
        return;   // still being built
    {
        // The handles move without writing their numbers back.
        const QSignalBlocker top(ui->trckbrtop);
        const QSignalBlocker left(ui->trckbrleft);
        followMaximum(ui->trckbrtop, [this] { return topOffsetMaximum(ui->edtzdygao->text()); });
        followMaximum(ui->trckbrleft, [this] {
            return leftOffsetMaximum(ui->edtzdykuan->text(), m_boxPage->edtwenbenkuan->text(),
                m_boxPage->edtanniukuan->text(), m_boxPage->edtzuosuojin->text());
        });
        if (const auto n = numberIn(ui->edttop->text()))
            ui->trckbrtop->setValue(*n);
        if (const auto n = numberIn(ui->edtleft->text()))
            ui->trckbrleft->setValue(*n);
    }
    m_boxDrag->setOffsets(numberIn(ui->edttop->text()).value_or(0), numberIn(ui->edtleft->text()).value_or(0),
        ui->trckbrtop->maximum(), ui->trckbrleft->maximum());
    m_zoom->setAreaWidth(numberIn(ui->edtzdykuan->text()).value_or(0));
}

QString Tfrmsearch::liveStatusText() const
{
    return ui->lblzhuangtai->text();
}

void Tfrmsearch::showLiveStatus(const QString &text)
{
    ui->lblzhuangtai->setText(text);
    ui->lblzhuangtai->setToolTip(text);
}

void Tfrmsearch::updateTitle()
{
    setWindowTitle(m_caption + QStringLiteral(" - ") + m_design->name() + QStringLiteral("[*]"));
    setWindowModified(m_design->isModified());
}

void Tfrmsearch::openDesign(const QString &path)
{
    m_design->openFile(path);
}

void Tfrmsearch::openRecentDesign(const QString &path)
{
    m_design->openRecent(path);
}

void Tfrmsearch::fillRecentDesigns()
{
    // The list changes while one of its entries may still be running (a save
    // before 最近打开 opens a design): old entries go once it has returned.
    for (QAction *entry : ui->N14->actions()) {
        ui->N14->removeAction(entry);
        entry->deleteLater();
    }
    const QStringList paths = DesignDocument::recentFiles();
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
    guarded(this, [&] { mayClose = m_design->mayDiscard(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    m_livePreviewTimer.stop();   // no refresh may write the page again after it is deleted
    guarded(this, [this] { removePreviewFile(); });
    event->accept();
}

void Tfrmsearch::removePreviewFile()
{
    // The window's own preview file only; nothing is said when it is missing.
    m_previewGuard->removePage();
}

const QString &Tfrmsearch::previewPath() const
{
    return m_previewGuard->pagePath();
}

void Tfrmsearch::composeAndPreview()
{
    const QString code = composeSearchBoxCode(readSettings());
    m_composedCode = code;
    const QString page = previewPageText(code);
    const QString path = m_previewGuard->writePage(page);
    ui->rzpgcntrl2->setCurrentWidget(ui->rztbshtyulan);
    // Always a full load; the live preview may then patch this page.
    m_previewPatcher->load(page, path);
}

void Tfrmsearch::toggleLivePreview()
{
    if (ui->N15->isChecked()) {
        refreshLivePreview();
    } else {
        m_livePreviewTimer.stop();
        showLiveStatus(QString());
    }
}

void Tfrmsearch::refreshLivePreview()
{
    // Mid-typing a size is often not a number yet: no box, the last good
    // preview stays, and the line below the preview says why until the next good compose.
    QString page;
    QString path;
    try {
        m_composedCode = composeSearchBoxCode(readSettings());
        page = previewPageText(m_composedCode);
        path = m_previewGuard->writePage(page);
    } catch (const AppError &e) {
        showLiveStatus(withFullStop(errorMessage(this, e)));
        return;
    }
    showLiveStatus(QString());
    showPreview(page, path);
}

void Tfrmsearch::showPreview(const QString &pageText, const QString &path)
{
    // A change of the box alone is patched into the loaded page; anything else
    // reloads the file, and the engine keeps the seller's place in the page.
    m_previewPatcher->show(pageText, path);
}

void Tfrmsearch::openConverter()
{
    openConverterTool(this);
}

void Tfrmsearch::showOpenedDesign()
{
    // A design whose sizes are no numbers yet opens all the same; the line
    // below the preview says why it shows no box.
    try {
        composeAndPreview();
        showLiveStatus(QString());
    } catch (const AppError &e) {
        showLiveStatus(withFullStop(errorMessage(this, e)));
    }
}

void Tfrmsearch::undo()
{
    m_design->undo();
}

void Tfrmsearch::redo()
{
    m_design->redo();
}

void Tfrmsearch::chooseZoom()
{
    m_zoom->setMode(ui->cbbsuofang->currentIndex() == 1 ? PreviewZoom::Mode::Actual : PreviewZoom::Mode::FitWidth);
}

void Tfrmsearch::moveBox(int top, int left)
{
    // Both offsets make one step, and the live preview patches the page.
    ui->edttop->setText(QString::number(top));
    ui->edtleft->setText(QString::number(left));
    m_design->noteChange({});
}

void Tfrmsearch::newDesign()
{
    m_design->newDesign();
}

void Tfrmsearch::openDesignFromDialog()
{
    m_design->open();
}

void Tfrmsearch::saveDesign()
{
    m_design->save();
}

void Tfrmsearch::saveDesignAs()
{
    m_design->saveAs();
}

void Tfrmsearch::extractCodeToClipboard()
{
    // The code copied is the design the window shows now: a design changed
    // since it was last composed is composed and previewed first, as 调试 does.
    if (!m_composedCode.isEmpty() && composeSearchBoxCode(readSettings()) != m_composedCode)
        composeAndPreview();
    extractCode(this, m_composedCode, sceneAt(comboPosition(ui->cbb2)), editionAt(comboPosition(ui->cbb1)),
        ui->edtzdykuan->text(), ui->edtzdygao->text());
}

void Tfrmsearch::enterImageSpace()
{
    imageSpaceView()->load(QUrl(Addresses::imageSpace()));
}

void Tfrmsearch::loadPreset()
{
    const StylePreset preset = m_presets.load(comboPosition(m_boxPage->cbbsousuostyle));
    m_boxPage->edtwenbenbg->setText(preset.textInputImage);
    m_boxPage->edtanniubg->setText(preset.buttonImage);
    m_boxPage->edtwenbenkuan->setText(preset.textInputWidth);
    m_boxPage->edtanniukuan->setText(preset.buttonWidth);
    m_colourPage->edtsousuogao->setText(preset.boxHeight);
    m_colourPage->cbbxiankuan->setEditText(QStringLiteral("0"));   // every preset turns the border off
    m_boxPage->edtanniuzi->setText(preset.buttonCaption);
    m_boxPage->edtzuosuojin->setText(preset.textIndent);
    m_design->noteChange({});   // all the fields of a preset make one step
}

void Tfrmsearch::followTopOffset()
{
    setSliderMaximum(ui->trckbrtop, topOffsetMaximum(ui->edtzdygao->text()));
    m_sliderSource = QStringLiteral("trckbrtop");
    ui->edttop->setText(QString::number(ui->trckbrtop->value()));
    m_sliderSource.clear();
}

void Tfrmsearch::followLeftOffset()
{
    setSliderMaximum(ui->trckbrleft, leftOffsetMaximum(ui->edtzdykuan->text(), m_boxPage->edtwenbenkuan->text(),
                                         m_boxPage->edtanniukuan->text(), m_boxPage->edtzuosuojin->text()));
    m_sliderSource = QStringLiteral("trckbrleft");
    ui->edtleft->setText(QString::number(ui->trckbrleft->value()));
    m_sliderSource.clear();
}

void Tfrmsearch::chooseColour(QLineEdit *field)
{
    const auto chosen = Dialogs::current().chooseColor(this, dialogStartColour(field->text(), colourOf(m_lastColour)));
    if (!chosen)
        return;   // Cancel leaves the field and the last colour as they were
    m_lastColour = colourValue(*chosen);
    field->setText(htmlColorText(m_lastColour));   // the field shows its colour itself
    m_design->noteChange({});   // a step of its own
}

void Tfrmsearch::clearCustomHtml()
{
    ui->mmozidingyi->clear();
}

void Tfrmsearch::clearHotWords()
{
    m_extraPage->mmoreci->clear();
}

void Tfrmsearch::openHomePage()
{
    Dialogs::current().openAddress(Addresses::homePage());
}

void Tfrmsearch::openUpdatePage()
{
    Dialogs::current().openAddress(Addresses::updatePage());
}

void Tfrmsearch::showAbout()
{
    showInformation(this, tr("友情提示"),
        tr("软件不仅针对店招部分添加搜索框，还支持店铺（淘宝、天猫）首页任意自定义中添加:\r\n"
           "1、软件增加自动通栏转化！\r\n"
           "2、软件7种默认搜索框样式及素材！\r\n"
           "3、增加版本选择（方便转化通栏代码）及应用场景（店招或者自定义）！"));
}

void Tfrmsearch::openShop()
{
    Dialogs::current().openAddress(Addresses::shop());
}

void Tfrmsearch::openTutorialVideo()
{
    Dialogs::current().openAddress(Addresses::tutorialVideo());
}

void Tfrmsearch::openTutorialDownload()
{
    showInformation(this, tr("下载密码"), tr("密码﹝%1﹞").arg(Addresses::TutorialAccessCode));
    Dialogs::current().openAddress(Addresses::tutorialDownload());
}

void Tfrmsearch::openMaterialsDownload()
{
    Dialogs::current().openAddress(Addresses::materialsDownload());
}
