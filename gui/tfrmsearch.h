#pragma once

#include "presets/presetstore.h"

#include "compose/searchboxsettings.h"

#include <QMainWindow>
#include <QTimer>

#include <cstdint>
#include <memory>

namespace Ui {
class Tfrmsearch;
}
class PreviewGuard;
class PreviewPatcher;
class QLineEdit;
class QSlider;

// The main window: every design setting, "调试 " (compose and preview),
// "提取" (copy the code), the two browser views and the menu.
class Tfrmsearch : public QMainWindow {
    Q_OBJECT

public:
    explicit Tfrmsearch(QWidget *parent = nullptr);
    ~Tfrmsearch() override;

    // The hidden code field: the last composed code, empty until the first.
    const QString &mmoall() const { return m_mmoall; }

    SearchBoxSettings readSettings() const;
    void writeSettings(const SearchBoxSettings &settings);

    // The design file that the window holds, or the empty text for a design
    // that never had one.
    const QString &designPath() const { return m_designPath; }
    // Reads and checks the whole file, then shows its design; a bad file
    // raises FileError and changes no setting.
    void openDesign(const QString &path);
    // Opens a design from the 最近打开 list, after the question about unsaved
    // changes.
    void openRecentDesign(const QString &path);
    // The window's own preview page file, in the working directory; the
    // empty text until the first preview is written.
    const QString &previewPath() const;
    // How long the live preview waits after the last change.
    void setLivePreviewDelay(int milliseconds) { m_livePreviewTimer.setInterval(milliseconds); }

    // Handlers, named after their control and event.
    void FormCreate();
    void FormClose();
    void btn1Click();
    void btntiquClick();
    void btn3Click();
    void btn4Click();
    void cbbsousuostyleChange();
    void trckbrtopChange();
    void trckbrleftChange();
    void mmozidingyiDblClick();
    void mmoreciDblClick();
    void N1Click();
    void N2Click();
    void N3Click();
    void N4Click();
    void N6Click();
    void N7Click();
    void N8Click();
    // The menu 设计(&D): 新建, 打开..., 保存, 另存为..., 实时预览 switched.
    void N10Click();
    void N11Click();
    void N12Click();
    void N13Click();
    void N15Click();
    // The seven colour fields' double-clicks differ only in the field.
    void colourFieldDblClick(QLineEdit *field);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void wire();
    void placeOnScreen();
    QList<QLineEdit *> colourFields() const;
    // Where the design dialogs start: the design's folder, else the last
    // design's, else the home folder.
    QString designDirectory() const;
    // A setting changed: the title's "*" and, while on, the live preview follow.
    void settingChanged();
    void saveDesign(const QString &path);
    // Whether the design in the window may be replaced or closed: asks
    // 保存 / 不保存 / 取消 when a design that has a file has changes.
    bool mayDiscardDesign();
    void updateTitle();
    void rememberRecentDesign(const QString &path);
    void fillRecentDesigns();
    // Recomposes and, when the code converts, writes and shows the preview;
    // an error goes to the status line and the last good preview stays.
    void refreshLivePreview();
    // Every live-preview refresh shows the page text just written to the
    // path through here: patched in place when only the box changed, else
    // reloaded, keeping its scroll position.
    void showPreview(const QString &pageText, const QString &path);
    // Sets a slider's maximum the way a track bar does: a maximum below the
    // minimum is ignored; a lower one clamps the position, which runs the
    // slider's change handler again at once.
    static void setSliderMaximum(QSlider *slider, std::int32_t maximum);

    std::unique_ptr<Ui::Tfrmsearch> ui;
    QString m_mmoall;
    PresetStore m_presets;
    // The last colour chosen in the colour dialog, shared by all seven fields.
    std::uint32_t m_lastColour = 0;
    bool m_placed = false;   // sized and centred at the first show

    QString m_caption;                    // the window's own title
    QString m_designPath;
    SearchBoxSettings m_designInFile;     // as the window showed it when opened or saved
    QTimer m_livePreviewTimer;
    PreviewGuard *m_previewGuard = nullptr;       // owned by the preview view
    PreviewPatcher *m_previewPatcher = nullptr;   // owned by the preview view
    QTimer m_titleTimer;                  // one comparison for a burst of changes
};
