#pragma once

#include "presets/presetstore.h"

#include "compose/searchboxsettings.h"
#include "compose/searchboxstyle.h"
#include "gui/designdocument.h"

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
class PreviewBoxDrag;
class PreviewGuard;
class PreviewPatcher;
class PreviewZoom;
class QLineEdit;
class QSlider;
class QWebEngineView;

// The main window: every design setting, "调试 " (compose and preview),
// "提取" (copy the code), the two browser views and the menu.
class Tfrmsearch : public QMainWindow {
    Q_OBJECT

public:
    explicit Tfrmsearch(QWidget *parent = nullptr);
    ~Tfrmsearch() override;

    // The last composed code, empty until the first: what 提取 copies.
    const QString &composedCode() const { return m_composedCode; }

    SearchBoxSettings readSettings() const;
    void writeSettings(const SearchBoxSettings &settings);

    // The design file that the window holds, or the empty text for a design
    // that never had one.
    const QString &designPath() const { return m_design->path(); }
    // Reads and checks the whole file, then shows its design; a bad file
    // raises FileError and changes no setting.
    void openDesign(const QString &path);
    // Opens a design from the 最近打开 list, after the question about unsaved
    // changes.
    void openRecentDesign(const QString &path);
    // The window's own preview page file, in the working directory; the
    // empty text until the first preview is written.
    const QString &previewPath() const;
    // The design's history of changes, for 撤销 and 重做.
    QUndoStack *history() { return m_design->history(); }
    // The live preview's status text, shown below the preview.
    QString liveStatusText() const;
    // How long the live preview waits after the last change.
    void setLivePreviewDelay(int milliseconds) { m_livePreviewTimer.setInterval(milliseconds); }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What the controls and menu commands do; wire() connects them.
    void composeAndPreview();   // 调试
    void extractCodeToClipboard();   // 提取
    void enterImageSpace();   // 进入空间
    void openMaterialsDownload();   // 下载 (the preset materials)
    void loadPreset();   // the preset chooser
    void followTopOffset();   // the top offset slider
    void followLeftOffset();   // the left offset slider
    void clearCustomHtml();   // the custom area's memo, double-clicked
    void clearHotWords();   // the hot words' memo, double-clicked
    void openHomePage();   // 官方网站
    void openUpdatePage();   // 检测更新
    void showAbout();   // 关于软件
    void openShop();   // 淘宝网店
    void openTutorialVideo();   // 使用教程
    void openTutorialDownload();   // 自学教程
    void newDesign();   // 新建
    void openDesignFromDialog();   // 打开...
    void saveDesign();   // 保存
    void saveDesignAs();   // 另存为...
    void toggleLivePreview();   // 实时预览
    void openConverter();   // 工具 > 通栏转换
    void undo();   // 撤销
    void redo();   // 重做
    void chooseZoom();   // 适合宽度 or 100 %, beside the preview
    // The seller moved the box on the preview to these offsets.
    void moveBox(int top, int left);
    // A design was opened: its preview shows at once.
    void showOpenedDesign();
    // The seven colour fields' double-clicks differ only in the field.
    void chooseColour(QLineEdit *field);

    // The style gallery and the seller's own styles: 样式库 beside the style
    // chooser and in the 设计 menu, 保存为样式... in the menu.
    void setUpStyleGallery();
    void openStyleGallery();   // 样式库
    void saveStyleOfDesign();   // 保存为样式...
    // Applies a style chosen in the gallery as loading a preset does: one step.
    void applyStyle(const NamedStyle &style);

    void wire();
    // The settings tabs' fields come from their own forms; the window's tab
    // order runs through them.
    void setUpSettingsPages();
    void setTabOrderThroughPages();
    void placeOnScreen();
    // The image-space view, made when its tab is first shown.
    QWebEngineView *imageSpaceView();
    // Deletes the preview page when the window closes.
    void removePreviewFile();
    QList<QLineEdit *> colourFields() const;
    // A setting changed: the title's "*" and, while on, the live preview follow.
    // `source` names the control that made the change, for the history.
    void settingChanged(const QString &source);
    // The slider handles, the box's limits on the preview and the fitted zoom
    // follow the numbers; a number itself is never changed here.
    void followNumbers();
    void showLiveStatus(const QString &text);
    void updateTitle();
    void fillRecentDesigns();
    // Recomposes and, when the code converts, writes and shows the preview;
    // an error goes to the status line and the last good preview stays.
    void refreshLivePreview();
    // Every live-preview refresh shows the page text just written to the
    // path through here: patched in place when only the box changed, else
    // reloaded, keeping its scroll position.
    void showPreview(const QString &pageText, const QString &path);

    std::unique_ptr<Ui::Tfrmsearch> ui;
    std::unique_ptr<Ui::ColourSettingsPage> m_colourPage;   // 颜色设置
    std::unique_ptr<Ui::BoxSettingsPage> m_boxPage;   // 搜索框设置
    std::unique_ptr<Ui::ExtraSettingsPage> m_extraPage;   // 其他设置
    QWebEngineView *m_imageSpace = nullptr;   // owned by its tab
    QString m_composedCode;
    PresetStore m_presets;
    // The last colour chosen in the colour dialog, shared by all seven fields.
    std::uint32_t m_lastColour = 0;
    bool m_placed = false;   // sized and centred at the first show

    QString m_caption;   // the window's own title
    DesignDocument *m_design = nullptr;   // owned by the window
    QTimer m_livePreviewTimer;
    PreviewGuard *m_previewGuard = nullptr;   // owned by the preview view
    PreviewPatcher *m_previewPatcher = nullptr;   // owned by the preview view
    QTimer m_titleTimer;   // one comparison for a burst of changes
    PreviewBoxDrag *m_boxDrag = nullptr;   // owned by the preview view
    PreviewZoom *m_zoom = nullptr;   // owned by the preview view
    QString m_sliderSource;   // the slider writing its number, if one is
};
