/*
 * Shows a dialog listing the shipped styles read from search.db, then the seller's own from the
 * styles store, each as a tile with a picture of a sample of the gallery's design in that style.
 * showStyles rebuilds m_entries and the list together, and each list item holds its entry's index
 * under EntryRow. A picture comes from memory (m_pictures), else from the disk cache, else is
 * queued on the StylePainter, whose drawn, failed and idle signals update the tiles and emit
 * picturesFinished. Errors met before the first showEvent wait in m_pendingReports until the
 * gallery is on screen. Each command that changes the own styles calls showStyles again, which
 * reads the store again.
 */
#include "gui/gallery/stylegallery.h"

#include "ui_stylegallery.h"

#include "compose/storedvalues.h"
#include "gui/apptitle.h"
#include "gui/gallery/ownstylecommands.h"
#include "gui/gallery/stylepainter.h"
#include "gui/gallery/stylesample.h"
#include "presets/presetstyle.h"

#include <QDir>
#include <QKeySequence>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

// A picture's place in its tile, in the window's pixels.
constexpr QSize PictureSize(200, 60);
constexpr int TileTextHeight = 40;
constexpr int TileMargin = 12;

// Items keep their index into m_entries here, so a list item can be mapped back to its Entry after
// any re-sort or lookup.
enum ItemRole { EntryRow = Qt::UserRole };

QString galleryText(const char *source)
{
    return QCoreApplication::translate("StyleGallery", source);
}

// The picture scaled into the tile (never enlarged), centred; without a
// picture, a frame saying why.
QPixmap tilePicture(const QImage &picture, const QString &note, qreal ratio)
{
    // The pixmap is sized in device pixels and marked with the ratio: at ratio 2 it holds 400x120
    // pixels but paints as 200x60.
    QPixmap tile(PictureSize * ratio);
    tile.setDevicePixelRatio(ratio);
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF area(QPointF(0, 0), QSizeF(PictureSize));
    if (!picture.isNull()) {
        // Converts the picture to window pixels: a 300x80 image at ratio 2 is 150x40 and is drawn
        // as is, while a 500x200 image at ratio 1 is scaled down to 150x60.
        QSizeF size = QSizeF(picture.size()) / ratio;
        if (size.width() > area.width() || size.height() > area.height())
            size.scale(area.size(), Qt::KeepAspectRatio);
        QRectF place(QPointF(0, 0), size);
        place.moveCenter(area.center());
        painter.drawImage(place, picture);
    } else {
        painter.setPen(QColor(0xc8, 0xc8, 0xc8));
        // The half-pixel inset keeps the one-pixel frame lines inside the tile instead of half cut
        // off at its edges.
        painter.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
        painter.setPen(QColor(0x80, 0x80, 0x80));
        painter.drawText(area, Qt::AlignCenter, note);
    }
    return tile;
}

}   // namespace

StyleGallery::StyleGallery(const SearchBoxSettings &design, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::StyleGallery>()), m_design(design),
      m_ownStyles(QDir::currentPath() + QStringLiteral("/styles.db")),
      m_cache(QDir::currentPath() + QStringLiteral("/gallery-cache")), m_painter(new StylePainter(this))
{
    ui->setupUi(this);
    ui->lstStyles->setIconSize(PictureSize);
    // Each grid cell is 212x100: the picture's width plus the margin, and its height plus room for
    // two lines of name.
    ui->lstStyles->setGridSize(QSize(PictureSize.width() + TileMargin, PictureSize.height() + TileTextHeight));
    // Enter belongs to the list (it chooses the style there), and Escape
    // closes: no button takes them for itself.
    for (QPushButton *button : findChildren<QPushButton *>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    // Keys on the list for the seller's own style chosen there.
    auto *renameKey = new QShortcut(QKeySequence(Qt::Key_F2), ui->lstStyles, nullptr, nullptr, Qt::WidgetShortcut);
    auto *deleteKey =
        new QShortcut(QKeySequence(QKeySequence::Delete), ui->lstStyles, nullptr, nullptr, Qt::WidgetShortcut);

    // Wraps a member command into a slot that runs it inside guarded with the gallery.
    const auto run = [this](void (StyleGallery::*command)()) {
        return [this, command] { guarded(this, [&] { (this->*command)(); }); };
    };
    connect(ui->lstStyles, &QListWidget::itemActivated, this, run(&StyleGallery::chooseCurrent));
    connect(ui->btnApply, &QPushButton::clicked, this, run(&StyleGallery::chooseCurrent));
    connect(ui->btnSaveStyle, &QPushButton::clicked, this, run(&StyleGallery::saveStyle));
    connect(ui->btnRename, &QPushButton::clicked, this, run(&StyleGallery::renameStyle));
    connect(renameKey, &QShortcut::activated, this, run(&StyleGallery::renameStyle));
    connect(ui->btnDelete, &QPushButton::clicked, this, run(&StyleGallery::deleteStyle));
    connect(deleteKey, &QShortcut::activated, this, run(&StyleGallery::deleteStyle));
    connect(ui->btnImport, &QPushButton::clicked, this, run(&StyleGallery::importStyles));
    connect(ui->btnExport, &QPushButton::clicked, this, run(&StyleGallery::exportStyles));
    connect(ui->btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->lstStyles, &QListWidget::currentRowChanged, this, &StyleGallery::followSelection);
    connect(m_painter, &StylePainter::drawn, this, &StyleGallery::showPicture);
    connect(m_painter, &StylePainter::failed, this, &StyleGallery::pictureFailed);
    connect(m_painter, &StylePainter::idle, this, &StyleGallery::picturesFinished);

    loadShippedStyles();
    // Selects the style the design currently uses; when no entry has that name, the fallback row
    // is 0, since the empty list's current row is -1.
    showStyles(design.cbbsousuostyle);
}

StyleGallery::~StyleGallery() = default;

void StyleGallery::loadShippedStyles()
{
    // Without search.db the seller's own styles still show.
    try {
        m_presets.open(QDir::currentPath() + QStringLiteral("/search.db"));
        for (int position = 0; position < int(presetStyles().size()); ++position)
            m_shipped.append({shippedStyle(m_presets, position), false, {}});
    } catch (const DatabaseError &e) {
        // Drops any shipped styles appended before the failure, and queues the message because the
        // dialog is not shown yet.
        m_shipped.clear();
        reportLater(e.message());
    }
}

void StyleGallery::showStyles(const QString &selected)
{
    // Read before the list is cleared, to keep the selection near its old place: deleting the last
    // of 10 styles (row 9) leaves 9, and clamp picks row 8.
    const int row = ui->lstStyles->currentRow();
    // Starts from the shipped copy each time, so own styles renamed, deleted or imported are read
    // fresh from the store.
    m_entries = m_shipped;
    try {
        for (const NamedStyle &style : m_ownStyles.styles())
            m_entries.append({style, true, {}});
    } catch (const DatabaseError &e) {
        // A broken styles.db was set aside (the message names both files):
        // the shipped styles still show.
        reportLater(e.message());
    }

    // Pending drawings of the old entries are dropped; askForPicture queues again those still
    // needed, and a key being drawn is not queued twice.
    m_painter->clearQueue();
    ui->lstStyles->clear();
    int selectedRow = -1;
    for (int i = 0; i < m_entries.size(); ++i) {
        // Runs before decorate so the entry has its key and a picture already in memory or cache
        // shows at once.
        askForPicture(m_entries[i]);
        auto *item = new QListWidgetItem(shownName(m_entries[i]), ui->lstStyles);
        item->setData(EntryRow, i);
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        decorate(item, m_entries[i]);
        // Matches the stored name, not the shown one; when a shipped and an own style share it,
        // the later own entry wins.
        if (m_entries[i].style.name == selected)
            selectedRow = i;
    }
    if (selectedRow < 0 && !m_entries.isEmpty())
        selectedRow = std::clamp(row, 0, int(m_entries.size()) - 1);
    ui->lstStyles->setCurrentRow(selectedRow);
    // Called directly because setCurrentRow emits nothing when the row does not change, as with -1
    // on an empty list.
    followSelection();
    // When nothing was queued the painter never emits idle, so picturesFinished is sent from the
    // event loop instead, after the constructor has returned and its signals can be connected.
    if (m_painter->isIdle())
        QTimer::singleShot(0, this, &StyleGallery::picturesFinished);
}

void StyleGallery::askForPicture(Entry &entry)
{
    const SearchBoxSettings sample = styleSampleDesign(m_design, entry.style);
    QString page;
    try {
        page = styleSamplePage(sample);
    } catch (const AppError &) {
        return;   // sizes that are no numbers: the style shows its name only
    }
    const QSize viewSize = styleSampleViewSize(sample);
    // The key depends on the page, view size and pixel density, so a change to any of them gives a
    // new key and a new picture.
    entry.key = stylePictureKey(page, viewSize, devicePixelRatioF());
    // A failed key is not tried again while this gallery lives; failures are not written to disk.
    if (m_pictures.contains(entry.key) || m_failed.contains(entry.key))
        return;
    if (const QImage kept = m_cache.find(entry.key); !kept.isNull()) {
        // A cache hit goes to memory only and is not counted by picturesDrawn.
        m_pictures.insert(entry.key, kept);
        return;
    }
    m_painter->draw(entry.key, page, viewSize);
}

void StyleGallery::showPicture(const QString &key, const QImage &picture)
{
    // Every row is checked because several entries can render the same page and share one key.
    m_pictures.insert(key, picture);
    m_cache.keep(key, picture);
    for (int row = 0; row < ui->lstStyles->count(); ++row) {
        QListWidgetItem *item = ui->lstStyles->item(row);
        if (m_entries[item->data(EntryRow).toInt()].key == key)
            decorate(item, m_entries[item->data(EntryRow).toInt()]);
    }
}

void StyleGallery::pictureFailed(const QString &key)
{
    m_failed.insert(key);
    for (int row = 0; row < ui->lstStyles->count(); ++row) {
        QListWidgetItem *item = ui->lstStyles->item(row);
        if (m_entries[item->data(EntryRow).toInt()].key == key)
            decorate(item, m_entries[item->data(EntryRow).toInt()]);
    }
}

void StyleGallery::decorate(QListWidgetItem *item, const Entry &entry) const
{
    const QImage picture = m_pictures.value(entry.key);
    // Waiting for the painter is when the entry has a key with neither picture nor failure;
    // otherwise a missing picture means no key or a failed drawing.
    const bool drawing = !entry.key.isEmpty() && picture.isNull() && !m_failed.contains(entry.key);
    const QString note = drawing ? galleryText(QT_TRANSLATE_NOOP("StyleGallery", "正在绘制…"))
                                 : galleryText(QT_TRANSLATE_NOOP("StyleGallery", "没有图片"));
    // The chosen tile shows the style in its own colours: the list's
    // selection is its name's highlight, not a tint over the picture.
    QIcon icon;
    const QPixmap tile = tilePicture(picture, note, devicePixelRatioF());
    icon.addPixmap(tile, QIcon::Normal);
    icon.addPixmap(tile, QIcon::Selected);
    item->setIcon(icon);
    const QString kind = entry.own ? galleryText(QT_TRANSLATE_NOOP("StyleGallery", "我的样式"))
                                   : galleryText(QT_TRANSLATE_NOOP("StyleGallery", "自带样式"));
    item->setToolTip(QStringLiteral("%1\n%2").arg(shownName(entry), kind));
    item->setData(Qt::AccessibleTextRole, shownName(entry));
    // The description names the note only when the tile has no picture.
    item->setData(Qt::AccessibleDescriptionRole,
        picture.isNull() ? galleryText(QT_TRANSLATE_NOOP("StyleGallery", "%1，%2")).arg(kind, note) : kind);
}

QString StyleGallery::shownName(const Entry &entry)
{
    // A shipped style by its display name; the seller's own as they named it.
    return entry.own ? entry.style.name : displayName(entry.style.name);
}

const StyleGallery::Entry *StyleGallery::currentEntry() const
{
    const QListWidgetItem *item = ui->lstStyles->currentItem();
    // The pointer stays valid only until showStyles rebuilds m_entries, so callers read the name
    // before refreshing.
    return item ? &m_entries[item->data(EntryRow).toInt()] : nullptr;
}

void StyleGallery::followSelection()
{
    const Entry *entry = currentEntry();
    ui->btnApply->setEnabled(entry != nullptr);
    ui->btnRename->setEnabled(entry && entry->own);
    ui->btnDelete->setEnabled(entry && entry->own);
    // Export needs no selection, only at least one own style.
    ui->btnExport->setEnabled(std::any_of(m_entries.begin(), m_entries.end(), [](const Entry &e) { return e.own; }));
}

QStringList StyleGallery::styleNames() const
{
    QStringList names;
    for (const Entry &entry : m_entries)
        names.append(entry.style.name);
    return names;
}

QImage StyleGallery::pictureOf(const QString &name) const
{
    for (const Entry &entry : m_entries) {
        if (entry.style.name == name)
            return m_pictures.value(entry.key);
    }
    return {};
}

bool StyleGallery::picturesDone() const
{
    return std::all_of(m_entries.begin(), m_entries.end(),
        [this](const Entry &e) { return e.key.isEmpty() || m_pictures.contains(e.key) || m_failed.contains(e.key); });
}

int StyleGallery::picturesDrawn() const
{
    return m_painter->drawnCount();
}

void StyleGallery::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_shown) {
        // Only the first showing focuses the list and flushes the reports queued during
        // construction; the zero timer lets the report open over the gallery once it is on screen.
        m_shown = true;
        ui->lstStyles->setFocus();
        // Shown once the gallery stands, over it.
        QTimer::singleShot(0, this, &StyleGallery::reportPending);
    }
}

void StyleGallery::reportLater(const QString &message)
{
    m_pendingReports.append(message);
    // Before the first showing messages only accumulate; afterwards each one schedules a flush,
    // and the extra flushes find the list empty.
    if (m_shown)
        QTimer::singleShot(0, this, &StyleGallery::reportPending);
}

void StyleGallery::reportPending()
{
    // The list is emptied before reporting, so each message is reported once.
    const QStringList reports = std::exchange(m_pendingReports, {});
    for (const QString &message : reports)
        reportError(this, message);
}

void StyleGallery::chooseCurrent()
{
    const Entry *entry = currentEntry();
    if (!entry)
        return;
    // Emitted before accept, while the gallery still exists, so the receiver gets the style first.
    Q_EMIT styleChosen(entry->style);
    accept();
}

void StyleGallery::saveStyle()
{
    // Saves the design the gallery was opened with, copied at construction, and selects the new
    // style.
    if (const auto name = saveDesignStyle(this, m_ownStyles, m_design))
        showStyles(*name);
}

void StyleGallery::renameStyle()
{
    const Entry *entry = currentEntry();
    if (!entry || !entry->own)
        return;
    if (const auto name = renameOwnStyle(this, m_ownStyles, entry->style.name))
        showStyles(*name);
}

void StyleGallery::deleteStyle()
{
    const Entry *entry = currentEntry();
    if (!entry || !entry->own)
        return;
    // With no name the selection falls back to the deleted style's row, clamped to the shorter
    // list.
    if (deleteOwnStyle(this, m_ownStyles, entry->style.name))
        showStyles();
}

void StyleGallery::importStyles()
{
    const QStringList stored = importOwnStyles(this, m_ownStyles);
    // An empty list means the seller cancelled or nothing was stored, and the list stays as it is.
    if (!stored.isEmpty())
        showStyles(stored.first());
}

void StyleGallery::exportStyles()
{
    // Exporting changes no style, so the list is not refreshed.
    exportOwnStyles(this, m_ownStyles);
}
