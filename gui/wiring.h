#pragma once

#include <QLatin1String>
#include <QWidget>

#include <functional>

// The event of a control that a window's wiring table connects to a function.
enum class WiredEvent {
    Click,   // a button's click; on any other widget a left click
    Trigger,   // a menu command chosen
    Toggle,   // a checkable menu command switched
    Change,   // an edit field's or drop-down's text, a track bar's position
    DoubleClick,   // a left double-click
};

// Connects the control's event to the handler, run inside the window's guard
// so that its errors are reported on the window.
void connectWired(QWidget *window, QObject *control, WiredEvent event, std::function<void()> handler);

// One row of a window's wiring table: a control by its object name, its event
// and what it calls: a handler of the window that holds logic, or the object
// that does the work.
struct Wire {
    const char *object;
    WiredEvent event;
    std::function<void()> handler;
};

// Connects every row of the table; a name that the window does not hold is a
// programming error and stops the program.
void wireAll(QWidget *window, std::initializer_list<Wire> table);
