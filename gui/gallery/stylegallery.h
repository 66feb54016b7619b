#pragma once

#include "compose/searchboxsettings.h"
#include "compose/searchboxstyle.h"
#include "gui/gallery/stylepicturecache.h"
#include "presets/presetstore.h"
#include "presets/userstylestore.h"

#include <QDialog>
#include <QHash>
#include <QImage>
#include <QList>
#include <QSet>
#include <QStringList>

#include <memory>

namespace Ui {
class StyleGallery;
}
class StylePainter;
class QListWidgetItem;

// 样式库: a picture of every style as it renders, the eight shipped ones and
// the seller's own, on a sample of the design the gallery was opened for (its
// custom-area size, sample hot words). The pictures are drawn in the
// background and kept in gallery-cache in the working directory; a style
// whose picture is not drawn yet shows its name. Choosing a style (Enter, a
// double-click, 应用) announces it and closes the gallery; the window applies
// it. The seller's own styles can be saved from the design, renamed,
// deleted, exported and imported here. search.db, styles.db and the cache are
// those of the working directory.
//
// The main window opens it with:
//
//     auto *gallery = new StyleGallery(design, this);
//     gallery->setAttribute(Qt::WA_DeleteOnClose);
//     connect(gallery, &StyleGallery::styleChosen, this, &Window::applyStyle);
//     gallery->open();
class StyleGallery : public QDialog {
    Q_OBJECT

public:
    explicit StyleGallery(const SearchBoxSettings &design, QWidget *parent = nullptr);
    ~StyleGallery() override;

    // The styles shown, in order: the shipped ones, then the seller's own,
    // by the names a design stores (a shipped one shows its display name).
    QStringList styleNames() const;
    // The picture of the style shown under the name, or a null image while
    // it is not drawn.
    QImage pictureOf(const QString &name) const;
    // Whether every style that can be drawn has its picture or was given up.
    bool picturesDone() const;
    // How many pictures the browser engine drew for this gallery; pictures
    // found in the cache are not drawn.
    int picturesDrawn() const;

Q_SIGNALS:
    // The seller chose the style, to be applied to the design as one step.
    void styleChosen(const NamedStyle &style);
    // The last picture waiting was drawn or given up.
    void picturesFinished();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // One style shown: its name and fields, whether it is one of the
    // seller's own, and its picture's key (empty when the design's sizes are
    // no numbers, so nothing can be drawn).
    struct Entry {
        NamedStyle style;
        bool own = false;
        QString key;
    };

    void loadShippedStyles();
    // Reads the seller's styles again and shows every style, selecting the
    // one named, else the one at the current row.
    void showStyles(const QString &selected = QString());
    void askForPicture(Entry &entry);
    void showPicture(const QString &key, const QImage &picture);
    void pictureFailed(const QString &key);
    void decorate(QListWidgetItem *item, const Entry &entry) const;
    static QString shownName(const Entry &entry);
    const Entry *currentEntry() const;
    void followSelection();
    void reportLater(const QString &message);
    void reportPending();

    // The commands: choose (Enter, double-click, 应用), 保存为样式...,
    // 重命名..., 删除, 导入..., 导出....
    void chooseCurrent();
    void saveStyle();
    void renameStyle();
    void deleteStyle();
    void importStyles();
    void exportStyles();

    std::unique_ptr<Ui::StyleGallery> ui;
    SearchBoxSettings m_design;
    PresetStore m_presets;
    UserStyleStore m_ownStyles;
    StylePictureCache m_cache;
    StylePainter *m_painter;   // a child of the gallery
    QList<Entry> m_shipped;
    QList<Entry> m_entries;   // as shown, one per row
    QHash<QString, QImage> m_pictures;   // by key
    QSet<QString> m_failed;   // keys that could not be drawn
    QStringList m_pendingReports;   // errors met before the gallery was shown
    bool m_shown = false;
};
