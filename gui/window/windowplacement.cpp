/*
 * Works out where and how large a top-level window may stand in its screen's free area, allowing
 * for the window manager's frame. frameMargins measures the frame, or assumes a title bar before
 * the window is framed. roomWithin subtracts the frame from the free area, and fitOnScreen
 * combines both to size the window, centre it over its owner or the screen, and keep the frame
 * inside.
 */
#include "gui/window/windowplacement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// A window manager frames a window only once it is mapped; until then its
// frame is taken to be a title bar of this height.
constexpr int TitleBarAllowance = 40;

}   // namespace

QPoint centredPosition(const QRect &available, const QSize &window)
{
    const int x = available.x() + (available.width() - window.width()) / 2;
    const int y = available.y() + (available.height() - window.height()) / 2;
    // Area (0,0,1000,800) and window 1200x600: x is -100 and is clamped to 0, while y is 100.
    return {std::max(x, available.x()), std::max(y, available.y())};
}

QPoint keptInside(const QRect &available, const QRect &frame)
{
    const int x = std::min(frame.x(), available.x() + available.width() - frame.width());
    const int y = std::min(frame.y(), available.y() + available.height() - frame.height());
    // min pulls the frame back left or up as far as needed; max is applied last, so it wins for a
    // frame larger than the area.
    return {std::max(x, available.x()), std::max(y, available.y())};
}

QSize roomWithin(const QRect &available, const QMargins &frame)
{
    // expandedTo stops a frame larger than the area from giving a negative size.
    return available.size().shrunkBy(frame).expandedTo(QSize(0, 0));
}

QMargins frameMargins(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    // Equal rectangles mean the window manager has not framed the window yet.
    if (frame == inner)
        return QMargins(0, TitleBarAllowance, 0, 0);
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
        frame.bottom() - inner.bottom());
}

QSize roomOnScreen(const QWidget *window)
{
    const QScreen *screen = window->screen();
    // Without a screen the room is unlimited, so a bounded size stays as it is.
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return roomWithin(screen->availableGeometry(), frameMargins(window));
}

void fitOnScreen(QWidget *window, const QSize &wanted)
{
    const QScreen *screen = window->screen();
    if (!screen) {
        window->resize(wanted);
        return;
    }
    const QRect available = screen->availableGeometry();
    const QWidget *owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    const QPoint centre = owner ? owner->frameGeometry().center() : available.center();
    const QMargins frame = frameMargins(window);
    const QSize size = wanted.boundedTo(roomWithin(available, frame));
    window->resize(size);
    // The frame is added back so that the centred rectangle is the outer frame.
    const QSize outer = size.grownBy(frame);
    const QRect wantedFrame(centre - QPoint(outer.width() / 2, outer.height() / 2), outer);
    window->move(keptInside(available, wantedFrame));
}
