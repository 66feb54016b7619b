#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

// How the seller left the main window at its last close, kept in the user's
// settings and taken up again at the next start.
struct WindowMemory {
    std::optional<QPoint> place;   // the top-left corner of the window's frame
    std::optional<QSize> size;   // the window's inner size
    bool maximized = false;   // place and size are then those it had before
    bool livePreview = false;   // 实时预览
    bool actualSize = false;   // the preview's zoom at 100 % instead of fitted to its width
};

WindowMemory rememberedWindow();
// Keeps the memory; a place or size it does not give stays as it was.
void rememberWindow(const WindowMemory &memory);

// Whether the seller can reach a window whose frame stands there: a good part
// of its title bar lies in the free area of one of the screens.
bool isOnAScreen(const QRect &frame, const QList<QRect> &screens);

// The size a window takes up again: the remembered one, at most the room on
// its screen, or the size it starts with where that is larger.
QSize rememberedSizeWithin(const QSize &remembered, const QSize &room, const QSize &startSize);

// Sizes and places a top-level window, sized and placed as it starts, as
// remembered: the size as rememberedSizeWithin gives it, the place where it
// is on a screen today (else the window stays where it stands), and
// maximized again.
void placeAsRemembered(QWidget *window, const WindowMemory &memory);

// The window's place, size and whether it is maximized; a maximized window
// gives no place or size, so that the ones remembered before stay.
WindowMemory geometryOf(const QWidget *window);
