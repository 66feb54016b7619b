/*
 * Stores and restores the main window's geometry, live-preview switch and zoom under fixed keys in
 * the user settings. geometryOf captures the window at close and rememberWindow writes it. At the
 * next start, rememberedWindow reads it back and placeAsRemembered applies it: first the size,
 * bounded by the screen's room, then the place, but only if its title bar would be reachable, then
 * the maximized state.
 */
#include "gui/window/windowmemory.h"

#include "gui/window/usersettings.h"
#include "gui/window/windowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

const QString PlaceKey = QStringLiteral("mainWindow/place");
const QString SizeKey = QStringLiteral("mainWindow/size");
const QString MaximizedKey = QStringLiteral("mainWindow/maximized");
const QString LivePreviewKey = QStringLiteral("mainWindow/livePreview");
const QString ZoomKey = QStringLiteral("mainWindow/zoom");
const QString ActualSize = QStringLiteral("actualSize");
const QString FitWidth = QStringLiteral("fitWidth");

// The part of the title bar that must lie on a screen: enough to grab the
// window by it.
constexpr int TitleBarHeight = 20;
constexpr int GrabWidth = 100;

}   // namespace

WindowMemory rememberedWindow()
{
    const QSettings settings = userSettings();
    WindowMemory memory;
    // The place is read only when its key exists, so a first start leaves it unset rather than at
    // (0,0).
    if (settings.contains(PlaceKey))
        memory.place = settings.value(PlaceKey).toPoint();
    const QSize size = settings.value(SizeKey).toSize();
    // An absent or zero size stays unset, and the window keeps its start size.
    if (size.isValid() && !size.isEmpty())
        memory.size = size;
    memory.maximized = settings.value(MaximizedKey).toBool();
    memory.livePreview = settings.value(LivePreviewKey).toBool();
    // Any stored zoom other than actualSize, including none, means fitted to width.
    memory.actualSize = settings.value(ZoomKey).toString() == ActualSize;
    return memory;
}

void rememberWindow(const WindowMemory &memory)
{
    QSettings settings = userSettings();
    if (memory.place)
        settings.setValue(PlaceKey, *memory.place);
    if (memory.size)
        settings.setValue(SizeKey, *memory.size);
    settings.setValue(MaximizedKey, memory.maximized);
    settings.setValue(LivePreviewKey, memory.livePreview);
    settings.setValue(ZoomKey, memory.actualSize ? ActualSize : FitWidth);
}

bool isOnAScreen(const QRect &frame, const QList<QRect> &screens)
{
    // Frame at (-50,0), 800 wide, on screen (0,0,1920,1080): the strip shows 750x20, which is at
    // least 20 high and 100 wide, so it counts.
    const QRect titleBar(frame.topLeft(), QSize(frame.width(), TitleBarHeight));
    return std::any_of(screens.begin(), screens.end(), [&](const QRect &screen) {
        const QRect shown = screen.intersected(titleBar);
        // A title bar narrower than GrabWidth must show in full.
        return shown.height() >= TitleBarHeight && shown.width() >= std::min(GrabWidth, titleBar.width());
    });
}

QSize rememberedSizeWithin(const QSize &remembered, const QSize &room, const QSize &startSize)
{
    // Remembered 1600x1000, room 1200x800, start size 1000x900: the room grows to 1200x900, which
    // bounds the result to 1200x900.
    return remembered.boundedTo(room.expandedTo(startSize));
}

void placeAsRemembered(QWidget *window, const WindowMemory &memory)
{
    // The size is set first, so the frame size checked below is the resized one.
    if (memory.size)
        window->resize(rememberedSizeWithin(*memory.size, roomOnScreen(window), window->size()));
    if (memory.place) {
        QList<QRect> screens;
        for (const QScreen *screen : QGuiApplication::screens())
            screens << screen->availableGeometry();
        const QRect frame(*memory.place, window->frameGeometry().size());
        if (isOnAScreen(frame, screens))
            window->move(*memory.place);
    }
    if (memory.maximized)
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

WindowMemory geometryOf(const QWidget *window)
{
    WindowMemory memory;
    memory.maximized = window->isMaximized();
    if (!memory.maximized) {
        memory.place = window->pos();
        memory.size = window->size();
    }
    return memory;
}
