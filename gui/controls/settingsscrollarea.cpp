#include "gui/controls/settingsscrollarea.h"

#include <QEvent>
#include <QScrollBar>

SettingsScrollArea::SettingsScrollArea(QWidget *parent) : QScrollArea(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
}

int SettingsScrollArea::widthFor(int fieldsWidth) const
{
    return fieldsWidth + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
}

QSize SettingsScrollArea::sizeHint() const
{
    // The width the fields need is also the width they ask for: the pages
    // keep their design width unless a larger font needs more.
    QSize s = QScrollArea::sizeHint();
    if (widget())
        s.setWidth(widthFor(widget()->minimumSizeHint().width()));
    return s;
}

QSize SettingsScrollArea::minimumSizeHint() const
{
    QSize s = QScrollArea::minimumSizeHint();
    if (widget())
        s.setWidth(widthFor(widget()->minimumSizeHint().width()));
    return s;
}

bool SettingsScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    // The fields' needs change with the font: let the pages ask again.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}
