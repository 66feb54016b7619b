#include "gui/tfrmsearch.h"

#include "ui_boxsettingspage.h"
#include "ui_coloursettingspage.h"
#include "ui_extrasettingspage.h"
#include "ui_tfrmsearch.h"

#include "base/errors.h"
#include "base/integertext.h"
#include "compose/htmlcolor.h"
#include "compose/offsetslider.h"
#include "compose/recoverykeeper.h"
#include "gui/addresses.h"
#include "gui/apptitle.h"
#include "gui/bannerextraction.h"
#include "gui/check/checkview.h"
#include "gui/controls/colourfield.h"
#include "gui/controls/combocompletion.h"
#include "gui/controls/controltext.h"
#include "gui/gallery/ownstylecommands.h"
#include "gui/imagespace.h"
#include "gui/gallery/stylegallery.h"
#include "gui/controls/fieldcaption.h"
#include "gui/converter/convertertool.h"
#include "gui/design/designdocument.h"
#include "gui/design/designhistory.h"
#include "gui/design/fieldbindings.h"
#include "gui/design/newdesignfromcode.h"
#include "gui/dialogs.h"
#include "gui/window/windowcolours.h"
#include "gui/window/windowmemory.h"
#include "gui/window/windowplacement.h"
#include "gui/wiring.h"
#include "presets/presetstyle.h"
#include "presets/userstylestore.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QUndoStack>
#include <QUrl>
#include <QWebEngineView>

#include <algorithm>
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

// The fields whose numbers the slider handles, the drag's limits and the zoom follow.
bool touchesNumbers(const QList<FieldChange> &changes)
{
    static const QStringList numbers = {QStringLiteral("edttop"), QStringLiteral("edtleft"),
        QStringLiteral("edtzdygao"), QStringLiteral("edtzdykuan"), QStringLiteral("edtwenbenkuan"),
        QStringLiteral("edtanniukuan"), QStringLiteral("edtzuosuojin")};
    return changes.isEmpty()
        || std::any_of(changes.begin(), changes.end(), [](const FieldChange &c) { return numbers.contains(c.key); });
}

}   // namespace

Tfrmsearch::Tfrmsearch(QWidget *parent) : QMainWindow(parent), ui(std::make_unique<Ui::Tfrmsearch>())
{
    Q_INIT_RESOURCE(resources);   // the icons and page scripts live in a static library
    ui->setupUi(this);
    // The preview's guard gives the view its page and its settings, page
    // scripts off. The start page is asked for first: the browser starts its
    // renderer while the rest of the window is made.
    m_preview = new PreviewPane(ui->ewbcr2, QUrl(Addresses::homePage()));
    m_preview->loadStartPage();
    setUpSettingsPages();
    colourMainWindow(this);
    m_caption = mainWindowCaption();
    m_livePreviewTimer.setSingleShot(true);
    m_livePreviewTimer.setInterval(LivePreviewDelay);

    // Every start shows the defaults: the model's, written into the controls;
    // the bindings list the presets, editions and scenes by their display names.
    m_model = new DesignModel(this);
    m_history = new DesignHistory(m_model, this);
    m_document = new DesignDocument(this, m_model);
    m_fields = new FieldBindings(this, m_model);
    completeToItems(m_boxPage->cbbsousuostyle);
    // A style chosen loads its settings with its caption, as one step.
    m_fields->setTextHandler(QStringLiteral("cbbsousuostyle"), [this](const QString &caption) { loadPreset(caption); });

    // The image-space view shows a marketplace page and keeps its scripts;
    // its view is made when its tab is first shown.
    m_imageSpace = new ImageSpace(ui->rztbshtTabSheet5, ui->lblkongjian);
    followNumbers();

    fillRecentDesigns();
    updateTitle();

    wire();
    setUpStyleGallery();
    setUpDesignCheck();
    // The preset database is opened, and a problem with it reported, right
    // after the first paint (finishStart()).
    m_presetPath = QDir::currentPath() + QStringLiteral("/search.db");
}

void Tfrmsearch::paintEvent(QPaintEvent *event)
{
    QMainWindow::paintEvent(event);
    if (!m_startFinishing) {
        m_startFinishing = true;
        QTimer::singleShot(0, this, &Tfrmsearch::finishStart);
    }
}

void Tfrmsearch::finishStart()
{
    // A database that cannot be opened is reported, and the start page is
    // still loaded: the seller can put search.db in place and choose again.
    guarded(this, [this] { openPresetsOnce(); });
    Q_EMIT startFinished();
}

void Tfrmsearch::openPresetsOnce()
{
    if (m_presetsOpened)
        return;
    m_presetsOpened = true;
    m_presets.open(m_presetPath);
}

Tfrmsearch::~Tfrmsearch()
{
    // Controls taken down may still report changes (a drop-down losing its
    // items): nothing of the window may follow them then.
    delete m_fields;
    delete m_history;   // its stack tells the edit menu as it clears
    delete m_document;
    for (QObject *child : findChildren<QObject *>())
        QObject::disconnect(child, nullptr, this, nullptr);
    m_livePreviewTimer.stop();
    // A page still being written would come back after the guard removed it.
    m_preview->removePage();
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

void Tfrmsearch::wire()
{
    using E = WiredEvent;
    const auto openAddress = [](QString (*address)()) {
        return [address] { Dialogs::current().openAddress(address()); };
    };
    // A design made from a shop's code shows its preview, as an opened one does.
    const auto newFromCode = [this](bool (*make)(QWidget *, DesignDocument &, DesignModel &)) {
        return [this, make] {
            if (make(this, *m_document, *m_model))
                showOpenedDesign();
        };
    };
    wireAll(this,
        {
            {"btn1", E::Click, [this] { composeAndPreview(); }},   // 调试
            {"btntiqu", E::Click, [this] { extractCodeToClipboard(); }},   // 提取
            {"btn3", E::Click, [this] { m_imageSpace->enter(); }},   // 进入空间
            {"btn4", E::Click, openAddress(&Addresses::materialsDownload)},   // 下载 (the preset materials)
            {"trckbrtop", E::Change, [this] { followTopOffset(); }},   // 距顶
            {"trckbrleft", E::Change, [this] { followLeftOffset(); }},   // 距左
            {"mmozidingyi", E::DoubleClick, [this] { ui->mmozidingyi->clear(); }},   // the custom HTML (双击清空)
            {"mmoreci", E::DoubleClick, [this] { m_extraPage->mmoreci->clear(); }},   // 热词相关 (双击清空)
            {"N1", E::Trigger, openAddress(&Addresses::homePage)},   // 官方网站(&W)
            {"N3", E::Trigger, openAddress(&Addresses::updatePage)},   // 检测更新(&N)
            {"N4", E::Trigger, [this] { showAbout(); }},   // 关于软件(&A)
            {"N6", E::Trigger, openAddress(&Addresses::shop)},   // 淘宝网店(&T)
            {"N7", E::Trigger, openAddress(&Addresses::tutorialVideo)},   // 使用教程
            {"N8", E::Trigger, [this] { openTutorialDownload(); }},   // 自学教程
            {"N10", E::Trigger, [this] { m_document->newDesign(); }},   // 新建
            {"actNewFromCode", E::Trigger, newFromCode(&newDesignFromCodeFile)},   // 从代码新建...
            {"actNewFromClipboard", E::Trigger, newFromCode(&newDesignFromClipboard)},   // 从剪贴板新建
            {"N11", E::Trigger, [this] { m_document->open(); }},   // 打开...
            {"N12", E::Trigger, [this] { m_document->save(); }},   // 保存
            {"N13", E::Trigger, [this] { m_document->saveAs(); }},   // 另存为...
            {"N15", E::Toggle, [this] { toggleLivePreview(); }},   // 实时预览
            {"actConverter", E::Trigger,
                [this] { openConverterTool(this, converterStartFor(m_model->settings())); }},   // 工具 > 通栏转换
            {"N31", E::Trigger, [this] { m_history->undo(); }},   // 撤销
            {"N32", E::Trigger, [this] { m_history->redo(); }},   // 重做
            {"N33", E::Trigger, [this] { composeAndPreview(); }},   // 调试 (F5)
            {"N34", E::Trigger, [this] { extractCodeToClipboard(); }},   // 提取 (Ctrl+E)
            {"cbbsuofang", E::Change,
                [this] {
                    m_preview->setZoomMode(
                        ui->cbbsuofang->currentIndex() == 1 ? PreviewZoom::Mode::Actual : PreviewZoom::Mode::FitWidth);
                }},   // 适合宽度 / 100 %
        });
    // The seven colour fields: a double-click chooses the field's colour.
    for (QLineEdit *field : colourFields()) {
        connectWired(this, field, E::DoubleClick, [this, field] { chooseColour(field); });
        showNamedColour(field);
    }

    // The design's changes: the title, the numbers that follow them, the live preview.
    connect(
        m_model, &DesignModel::changed, this, [this](const QList<FieldChange> &changes) { designChanged(changes); });
    connect(m_model, &DesignModel::modifiedChanged, this, &Tfrmsearch::updateTitle);
    connect(m_model, &DesignModel::pathChanged, this, &Tfrmsearch::updateTitle);
    connect(m_document, &DesignDocument::recentFilesChanged, this, &Tfrmsearch::fillRecentDesigns);
    connect(m_document, &DesignDocument::opened, this, [this] { guarded(this, [this] { showOpenedDesign(); }); });

    // The menu command 实时预览 and the check box beside 调试 are one switch.
    connect(ui->chkshishi, &QCheckBox::toggled, ui->N15, &QAction::setChecked);
    connect(ui->N15, &QAction::toggled, ui->chkshishi, &QCheckBox::setChecked);
    // The image-space view is made when its tab is first shown.
    connect(ui->rzpgcntrl2, &QTabWidget::currentChanged, this, [this] {
        if (ui->rzpgcntrl2->currentWidget() == ui->rztbshtTabSheet5)
            m_imageSpace->view();
    });
    connect(&m_livePreviewTimer, &QTimer::timeout, this, [this] { guarded(this, [this] { refreshLivePreview(); }); });
    connect(m_preview, &PreviewPane::writeFailed, this,
        [this](const QString &message) { showLiveStatus(withFullStop(message)); });
    // A recovery copy that cannot be written (a full disk, say) is said where
    // the seller sees it: the design is then not safe from a crash. The keeper
    // tries again with the next change.
    connect(m_document->recovery(), &RecoveryKeeper::writeFailed, this,
        [this](const QString &message) { showLiveStatus(withFullStop(message)); });
    // A page that ended the preview's renderer pauses the live preview: the line below the preview says so.
    connect(m_preview, &PreviewPane::pausedChanged, this, [this] {
        if (ui->N15->isChecked())
            showLiveStatus(m_preview->pauseNotice());
    });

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
    connect(qApp, &QApplication::focusChanged, m_history, &DesignHistory::endBurst);
    for (QSlider *slider : {static_cast<QSlider *>(ui->trckbrtop), static_cast<QSlider *>(ui->trckbrleft)})
        connect(slider, &QSlider::sliderReleased, m_history, &DesignHistory::endBurst);
    connect(m_preview, &PreviewPane::moved, this,
        [this](int top, int left, PreviewPane::Move how) { guarded(this, [&] { moveBox(top, left, how); }); });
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
        restoreHowItWasLeft();
    }
    QMainWindow::showEvent(event);
}

void Tfrmsearch::restoreHowItWasLeft()
{
    const WindowMemory memory = rememberedWindow();
    placeAsRemembered(this, memory);
    ui->cbbsuofang->setCurrentIndex(memory.actualSize ? 1 : 0);
    // The switch only: the start page stays until the design changes.
    const QSignalBlocker menuEntry(ui->N15);
    const QSignalBlocker checkBox(ui->chkshishi);
    ui->N15->setChecked(memory.livePreview);
    ui->chkshishi->setChecked(memory.livePreview);
}

void Tfrmsearch::rememberHowItIsLeft() const
{
    WindowMemory memory = geometryOf(this);
    memory.livePreview = ui->N15->isChecked();
    memory.actualSize = ui->cbbsuofang->currentIndex() == 1;
    rememberWindow(memory);
}

void Tfrmsearch::designChanged(const QList<FieldChange> &changes)
{
    if (touchesNumbers(changes))
        followNumbers();
    if (ui->N15->isChecked())
        m_livePreviewTimer.start();
}

void Tfrmsearch::followNumbers()
{
    const SearchBoxSettings &design = m_model->settings();
    const std::optional<std::int32_t> topOffset = readIntText(design.edttop);
    const std::optional<std::int32_t> leftOffset = readIntText(design.edtleft);
    {
        // The handles move without writing their numbers back.
        const QSignalBlocker top(ui->trckbrtop);
        const QSignalBlocker left(ui->trckbrleft);
        followMaximum(ui->trckbrtop, [&] { return topOffsetMaximum(design.edtzdygao); });
        followMaximum(ui->trckbrleft, [&] {
            return leftOffsetMaximum(design.edtzdykuan, design.edtwenbenkuan, design.edtanniukuan, design.edtzuosuojin);
        });
        if (topOffset)
            ui->trckbrtop->setValue(*topOffset);
        if (leftOffset)
            ui->trckbrleft->setValue(*leftOffset);
    }
    m_preview->setOffsets(
        topOffset.value_or(0), leftOffset.value_or(0), ui->trckbrtop->maximum(), ui->trckbrleft->maximum());
    m_preview->setAreaWidth(readIntText(design.edtzdykuan).value_or(0));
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
    setWindowTitle(m_caption + QStringLiteral(" - ") + m_document->name() + QStringLiteral("[*]"));
    setWindowModified(m_model->isModified());
}

QUndoStack *Tfrmsearch::history()
{
    return m_history->stack();
}

void Tfrmsearch::showRecoveredDesign(RecoveredDesign recovered)
{
    m_document->takeRecovered(std::move(recovered));
}

void Tfrmsearch::openDesign(const QString &path)
{
    m_document->openFile(path);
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
            [this, path = paths[i]] { guarded(this, [&] { m_document->openRecent(path); }); });
    }
    ui->N14->menuAction()->setEnabled(!paths.isEmpty());
}

void Tfrmsearch::closeEvent(QCloseEvent *event)
{
    bool mayClose = false;
    guarded(this, [&] { mayClose = m_document->mayDiscard(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    m_livePreviewTimer.stop();   // no refresh may write the page again after it is deleted
    // The window's own preview file only; nothing is said when it is missing.
    guarded(this, [this] { m_preview->removePage(); });
    rememberHowItIsLeft();
    event->accept();
}

void Tfrmsearch::previewDesign(PreviewMode mode)
{
    const SearchBoxCode code = m_composer.compose(m_model->settings());
    m_code = code;
    m_codeRevision = m_model->revision();
    m_preview->setDesign(m_model->settings());
    if (mode == PreviewMode::Load)
        m_preview->load(code);   // always whole; the live preview may then patch this page
    else
        m_preview->show(code, mode == PreviewMode::LiveNow);   // patched when only the box changed, else reloaded
}

void Tfrmsearch::composeAndPreview()
{
    previewDesign(PreviewMode::Load);
    ui->rzpgcntrl2->setCurrentWidget(ui->rztbshtyulan);
}

void Tfrmsearch::toggleLivePreview()
{
    if (ui->N15->isChecked()) {
        refreshLivePreview(PreviewMode::LiveNow);   // the design shows at once
    } else {
        m_livePreviewTimer.stop();
        showLiveStatus(QString());
    }
}

void Tfrmsearch::refreshLivePreview(PreviewMode mode)
{
    // Mid-typing a size is often not a number yet: no box, the last good
    // preview stays, and the line below the preview says why until the next good compose.
    try {
        previewDesign(mode);
    } catch (const AppError &e) {
        showLiveStatus(withFullStop(errorMessage(this, e)));
        return;
    }
    showLiveStatus(m_preview->pauseNotice());
}

void Tfrmsearch::showOpenedDesign()
{
    try {
        composeAndPreview();
        showLiveStatus(QString());
        return;
    } catch (const AppError &e) {
        showLiveStatus(withFullStop(errorMessage(this, e)));
    }
    // A design whose sizes are no numbers yet opens all the same: the line
    // below the preview says why, and its own custom area shows without a
    // box, never the box of the design shown before.
    try {
        m_preview->setDesign(m_model->settings());
        m_preview->load(m_composer.composeCustomArea(m_model->settings()));
        ui->rzpgcntrl2->setCurrentWidget(ui->rztbshtyulan);
    } catch (const AppError &) {
        // a page that cannot be written: the line below the preview says so already
    }
}

void Tfrmsearch::moveBox(int top, int left, PreviewPane::Move how)
{
    // Both offsets make one step, and the live preview patches the page;
    // nudges within a second of each other make one step together.
    m_model->apply(
        {{QStringLiteral("edttop"), QString::number(top)}, {QStringLiteral("edtleft"), QString::number(left)}},
        how == PreviewPane::Move::Nudge ? ChangeOrigin::nudge() : ChangeOrigin::step());
}

void Tfrmsearch::extractCodeToClipboard()
{
    // The code copied is the design the window shows now: a design changed
    // since it was last composed is composed and previewed first, as 调试 does.
    if (m_code.size() > 0 && m_codeRevision != m_model->revision())
        composeAndPreview();
    const SearchBoxSettings &design = m_model->settings();
    extractCode(this, m_code.text(), sceneAt(int(sceneItems().indexOf(design.cbb2))),
        editionAt(int(shopTypeItems().indexOf(design.cbb1))), design.edtzdykuan, design.edtzdygao,
        m_check->findingTexts());
}

void Tfrmsearch::loadPreset(const QString &caption)
{
    const QString chooser = QStringLiteral("cbbsousuostyle");
    NamedStyle preset;
    try {
        // A database that cannot be opened is reported once, by the load that follows.
        try {
            openPresetsOnce();
        } catch (const AppError &) { }
        preset = shippedStyle(m_presets, comboPosition(m_boxPage->cbbsousuostyle));
    } catch (...) {
        // The chooser shows the caption all the same; no setting comes with it.
        m_model->setText(chooser, caption, ChangeOrigin::typing(chooser));
        throw;
    }
    // The caption and the style's settings make one step, as a style chosen
    // in the gallery does.
    applyStyle(preset);
}

void Tfrmsearch::followTopOffset()
{
    setSliderMaximum(ui->trckbrtop, topOffsetMaximum(m_model->settings().edtzdygao));
    m_model->setText(QStringLiteral("edttop"), QString::number(ui->trckbrtop->value()),
        ChangeOrigin::typing(QStringLiteral("trckbrtop")));
}

void Tfrmsearch::followLeftOffset()
{
    const SearchBoxSettings &design = m_model->settings();
    setSliderMaximum(ui->trckbrleft,
        leftOffsetMaximum(design.edtzdykuan, design.edtwenbenkuan, design.edtanniukuan, design.edtzuosuojin));
    m_model->setText(QStringLiteral("edtleft"), QString::number(ui->trckbrleft->value()),
        ChangeOrigin::typing(QStringLiteral("trckbrleft")));
}

void Tfrmsearch::chooseColour(QLineEdit *field)
{
    const auto chosen = Dialogs::current().chooseColor(this, dialogStartColour(field->text(), colourOf(m_lastColour)));
    if (!chosen)
        return;   // Cancel leaves the field and the last colour as they were
    m_lastColour = colourValue(*chosen);
    // A step of its own; the field shows its colour itself.
    m_model->setText(field->objectName(), htmlColorText(m_lastColour), ChangeOrigin::step());
}

void Tfrmsearch::showAbout()
{
    // The preset styles that the database gives; without a readable database,
    // those the chooser lists.
    int presets = int(presetStyles().size());
    try {
        openPresetsOnce();   // About asked for before the first paint
        presets = m_presets.shippedStyleCount();
    } catch (const AppError &) {
        // the chooser's own count; the database's problem is reported when a
        // preset is loaded
    }
    showInformation(this, tr("友情提示"),
        tr("软件不仅针对店招部分添加搜索框，还支持店铺（淘宝、天猫）首页任意自定义中添加:\r\n"
           "1、软件增加自动通栏转化！\r\n"
           "2、软件%n种默认搜索框样式及素材！\r\n"
           "3、增加版本选择（方便转化通栏代码）及应用场景（店招或者自定义）！",
            nullptr, presets));
}

void Tfrmsearch::openTutorialDownload()
{
    showInformation(this, tr("下载密码"), tr("密码﹝%1﹞").arg(Addresses::TutorialAccessCode));
    Dialogs::current().openAddress(Addresses::tutorialDownload());
}

// The style gallery, opened from the button beside the style chooser and
// from the 设计 menu; a style chosen there is applied to the design.
void Tfrmsearch::setUpStyleGallery()
{
    // On a row of its own below the chooser's, which leaves the chooser its width.
    auto *galleryButton = new QPushButton(tr("样式库(&G)..."), m_boxPage->cbbsousuostyle->parentWidget());
    galleryButton->setObjectName(QStringLiteral("btnStyleGallery"));
    galleryButton->setToolTip(tr("看看每种样式的效果，选一种应用到设计"));
    QBoxLayout *fields = m_boxPage->rztbshtTabSheet2FieldsLayout;
    for (int i = 0; i < fields->count(); ++i) {
        if (fields->itemAt(i)->layout() == m_boxPage->styleRow)
            fields->insertWidget(i + 1, galleryButton);
    }
    setTabOrder(m_boxPage->btn4, galleryButton);

    auto *galleryEntry = new QAction(tr("样式库(&G)..."), this);
    galleryEntry->setObjectName(QStringLiteral("actStyleGallery"));
    auto *saveStyleEntry = new QAction(tr("保存为样式(&Y)..."), this);
    saveStyleEntry->setObjectName(QStringLiteral("actSaveStyle"));
    QAction *beforeLivePreview = ui->N9->actions().at(ui->N9->actions().indexOf(ui->N15) - 1);
    ui->N9->insertSeparator(beforeLivePreview);
    ui->N9->insertActions(beforeLivePreview, {galleryEntry, saveStyleEntry});

    using E = WiredEvent;
    connectWired(this, galleryButton, E::Click, [this] { openStyleGallery(); });
    connectWired(this, galleryEntry, E::Trigger, [this] { openStyleGallery(); });
    connectWired(this, saveStyleEntry, E::Trigger, [this] { saveStyleOfDesign(); });
}

void Tfrmsearch::openStyleGallery()
{
    auto *gallery = new StyleGallery(m_model->settings(), this);
    gallery->setAttribute(Qt::WA_DeleteOnClose);
    connect(gallery, &StyleGallery::styleChosen, this,
        [this](const NamedStyle &style) { guarded(this, [&] { applyStyle(style); }); });
    gallery->open();
}

void Tfrmsearch::saveStyleOfDesign()
{
    UserStyleStore ownStyles(QDir::currentPath() + QStringLiteral("/styles.db"));
    saveDesignStyle(this, ownStyles, m_model->settings());
}

void Tfrmsearch::applyStyle(const NamedStyle &style)
{
    // The design's fields change together and make one step, as a preset's
    // do; the chooser shows the style's name without loading a preset.
    m_model->apply(withStyle(m_model->settings(), style), ChangeOrigin::step(style.name));
}

void Tfrmsearch::setUpDesignCheck()
{
    // The line's button stands between the status text, which keeps the
    // compose errors, and the zoom.
    m_check = new CheckView(
        this, m_model, m_fields, m_preview, ui->pnlyulanLayout, ui->pnlyulanLayout->indexOf(ui->cbbsuofang));
}
