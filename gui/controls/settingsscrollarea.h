#pragma once

#include <QScrollArea>

// The scroll area of a settings tab: it scrolls up and down when the window is
// lower than the tab's fields, and asks for the width that its fields need
// (with room for the scroll bar), so that the settings pages widen for a large
// font instead of cutting a field or scrolling sideways.
class SettingsScrollArea : public QScrollArea {
public:
    explicit SettingsScrollArea(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int widthFor(int fieldsWidth) const;
};
