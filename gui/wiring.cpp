#include "gui/wiring.h"

#include "gui/apptitle.h"
#include "gui/controls/controltext.h"
#include "gui/controls/trackbar.h"

#include <QAbstractButton>
#include <QAction>

#include <utility>

namespace {

bool connectEvent(QWidget *window, QObject *control, WiredEvent event, std::function<void()> handler)
{
    auto guardedHandler = [window, handler] { guarded(window, handler); };
    auto *widget = qobject_cast<QWidget *>(control);
    auto *action = qobject_cast<QAction *>(control);
    switch (event) {
    case WiredEvent::Click:
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            return QObject::connect(button, &QAbstractButton::clicked, window, guardedHandler);
        if (widget)
            onClick(widget, guardedHandler);
        return widget != nullptr;
    case WiredEvent::Trigger: return action && QObject::connect(action, &QAction::triggered, window, guardedHandler);
    case WiredEvent::Toggle: return action && QObject::connect(action, &QAction::toggled, window, guardedHandler);
    case WiredEvent::Change:
        // A track bar guards its handler itself: a failure also ends its movement.
        if (auto *trackBar = dynamic_cast<TrackBar *>(control)) {
            trackBar->onChange(window, std::move(handler));
            return true;
        }
        if (widget)
            onChange(widget, guardedHandler);
        return widget != nullptr;
    case WiredEvent::DoubleClick:
        if (widget)
            onDoubleClick(widget, guardedHandler);
        return widget != nullptr;
    }
    return false;
}

}   // namespace

void connectWired(QWidget *window, QObject *control, WiredEvent event, std::function<void()> handler)
{
    // A row naming a missing control, or an event the control does not have,
    // is a mistake in the table: it stops the program at the window's start.
    if (!control || !connectEvent(window, control, event, std::move(handler)))
        qFatal("the wiring table names %s with an event that it does not have",
            control ? qPrintable(control->objectName()) : "a control that the window does not hold");
}

void wireAll(QWidget *window, std::initializer_list<Wire> table)
{
    for (const Wire &row : table)
        connectWired(window, window->findChild<QObject *>(QLatin1String(row.object)), row.event, row.handler);
}
