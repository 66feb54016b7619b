#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window of the given size stands centred in the screen's free area.
// A window larger than the area keeps its top-left corner inside it, so that
// its caption and menu stay reachable.
QPoint centredPosition(const QRect &available, const QSize &window);

// The top-left corner of a window's frame, moved from where the frame stands
// as little as needed to lie inside the free area. A frame larger than the
// area keeps its top-left corner inside it.
QPoint keptInside(const QRect &available, const QRect &frame);

// The largest inner size a window can have whose frame (title bar and
// borders) fits the free area.
QSize roomWithin(const QRect &available, const QMargins &frame);

// The window's frame: what the window manager adds around it, or, before the
// window has been framed, room for a title bar.
QMargins frameMargins(const QWidget *window);

// The inner size that a top-level window can have on its screen's free area.
QSize roomOnScreen(const QWidget *window);

// Sizes a top-level window to what it wants, at most the room on its screen,
// and places it over the middle of the window that owns it (else of the
// screen's free area), its frame kept inside the free area.
void fitOnScreen(QWidget *window, const QSize &wanted);
