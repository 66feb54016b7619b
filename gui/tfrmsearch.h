#pragma once

#include "presets/presetstore.h"

#include "compose/composer.h"
#include "compose/designmodel.h"
#include "compose/searchboxstyle.h"
#include "gui/preview/previewpane.h"

#include <QMainWindow>
#include <QTimer>
#include <QUndoStack>

#include <cstdint>
#include <memory>

namespace Ui {
class Tfrmsearch;
class ColourSettingsPage;
class BoxSettingsPage;
class ExtraSettingsPage;
}   // namespace Ui
class CheckView;
class DesignDocument;
struct RecoveredDesign;
class DesignHistory;
class FieldBindings;
class ImageSpace;
class QLineEdit;
class QWebEngineView;

// The main window: every design setting, "调试 " (compose and preview),
// "提取" (copy the code), the two browser views and the menu. The design is
// its model's; the controls show it through their bindings.
class Tfrmsearch : public QMainWindow {
    Q_OBJECT

public:
    explicit Tfrmsearch(QWidget *parent = nullptr);
    ~Tfrmsearch() override;

    // The design the window shows.
    const DesignModel &model() const { return *m_model; }
    DesignModel &model() { return *m_model; }
    // The last composed code, empty until the first: what 提取 copies.
    QString composedCode() const { return m_code.text(); }

    // The design file that the window holds, or the empty text for a design
    // that never had one.
    const QString &designPath() const { return m_model->path(); }
    // Reads and checks the whole file, then shows its design; a bad file
    // raises FileError and changes no setting.
    void openDesign(const QString &path);
    // Shows a design recovered at start: changed, belonging to its file if it
    // had one, its recovery copy now this window's.
    void showRecoveredDesign(RecoveredDesign recovered);
    // The window's own preview page file, in the working directory; the
    // empty text until the first preview is written.
    const QString &previewPath() const { return m_preview->pagePath(); }
    // The design's history of changes, for 撤销 and 重做.
    QUndoStack *history();
    // The live preview's status text, shown below the preview.
    QString liveStatusText() const;
    // How long the live preview waits after the last change.
    void setLivePreviewDelay(int milliseconds) { m_livePreviewTimer.setInterval(milliseconds); }
    // The design check: its findings, the line under the preview and its list.
    CheckView *designCheck() const { return m_check; }

Q_SIGNALS:
    // What the first paint did not need is done, right after it: the preset
    // database is open, or its problem has been reported.
    void startFinished();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class PreviewMode {
        Load,   // written now and loaded whole (调试)
        Live,   // patched in when only the box changed, written in the background
        LiveNow,   // as Live, written first (the live preview turned on)
    };

    // What the controls and menu commands do that holds logic of the window;
    // wire() connects them, and the rest straight to the objects that do it.
    void composeAndPreview();   // 调试
    void extractCodeToClipboard();   // 提取
    void loadPreset(const QString &caption);   // the preset chooser
    void followTopOffset();   // the top offset slider
    void followLeftOffset();   // the left offset slider
    void chooseColour(QLineEdit *field);   // a colour field, double-clicked
    void showAbout();   // 关于软件
    void openTutorialDownload();   // 自学教程
    void toggleLivePreview();   // 实时预览
    // The seller moved the box on the preview to these offsets.
    void moveBox(int top, int left, PreviewPane::Move how);
    // A design was opened: its preview shows at once.
    void showOpenedDesign();

    // Composes the design and shows it on the preview: compose, page, write.
    // Throws the composer's errors, and FileError for a page written now.
    void previewDesign(PreviewMode mode);
    // The live preview's refresh: an error goes to the status line and the
    // last good preview stays.
    void refreshLivePreview(PreviewMode mode = PreviewMode::Live);

    // The style gallery and the seller's own styles: 样式库 beside the style
    // chooser and in the 设计 menu, 保存为样式... in the menu.
    void setUpStyleGallery();
    void openStyleGallery();   // 样式库
    void saveStyleOfDesign();   // 保存为样式...
    // Applies a style chosen in the gallery as loading a preset does: one step.
    void applyStyle(const NamedStyle &style);

    // The design check: a line under the preview beside the status text.
    void setUpDesignCheck();
    // What the window's first paint does not need, done right after it.
    void finishStart();
    // Opens the preset database, once: after the first paint, or at the
    // first preset chosen if that comes first.
    void openPresetsOnce();

    void wire();
    // The settings tabs' fields come from their own forms; the window's tab
    // order runs through them.
    void setUpSettingsPages();
    void setTabOrderThroughPages();
    void placeOnScreen();
    // The window's place and size, 实时预览 and the preview's zoom as the
    // seller left them at the last close.
    void restoreHowItWasLeft();
    void rememberHowItIsLeft() const;
    QList<QLineEdit *> colourFields() const;
    // A change of the design: the slider handles, the drag and the zoom
    // follow the numbers it touched, and the live preview, while on.
    void designChanged(const QList<FieldChange> &changes);
    // The slider handles, the box's limits on the preview and the fitted zoom
    // follow the numbers; a number itself is never changed here.
    void followNumbers();
    void showLiveStatus(const QString &text);
    void updateTitle();
    void fillRecentDesigns();

    std::unique_ptr<Ui::Tfrmsearch> ui;
    std::unique_ptr<Ui::ColourSettingsPage> m_colourPage;   // 颜色设置
    std::unique_ptr<Ui::BoxSettingsPage> m_boxPage;   // 搜索框设置
    std::unique_ptr<Ui::ExtraSettingsPage> m_extraPage;   // 其他设置
    ImageSpace *m_imageSpace = nullptr;   // the image-space tab, its view made when first shown
    PresetStore m_presets;
    QString m_presetPath;   // search.db in the working directory the window started in
    bool m_presetsOpened = false;
    bool m_startFinishing = false;   // finishStart() is on its way
    // The last colour chosen in the colour dialog, shared by all seven fields.
    std::uint32_t m_lastColour = 0;
    bool m_placed = false;   // sized and centred at the first show
    QString m_caption;   // the window's own title

    // The design, its history and life, the controls' bindings: children of the window.
    DesignModel *m_model = nullptr;
    DesignHistory *m_history = nullptr;
    DesignDocument *m_document = nullptr;
    FieldBindings *m_fields = nullptr;
    PreviewPane *m_preview = nullptr;   // owned by the preview view
    CheckView *m_check = nullptr;

    SearchBoxComposer m_composer;
    SearchBoxCode m_code;   // the last composed code
    quint64 m_codeRevision = 0;   // the design's revision it was composed from
    QTimer m_livePreviewTimer;
};
