#pragma once

#include "presets/presetstore.h"

#include <QMainWindow>

#include <cstdint>
#include <memory>

namespace Ui {
class Tfrmsearch;
}
class QLineEdit;
class QSlider;
struct SearchBoxSettings;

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
    // The seven colour fields' double-clicks differ only in the field.
    void colourFieldDblClick(QLineEdit *field);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void wire();
    void placeOnScreen();
    void showPreview(const QString &code);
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
};
