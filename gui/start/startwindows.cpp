/*
 * Shows the main window, after opening the design file named as the first argument, with any
 * failure reported through guarded. Recovered designs reuse the main window only for the first and
 * only when no file was named; each further one gets a new window, placed a step below and right
 * of the window before.
 */
#include "gui/start/startwindows.h"

#include "gui/apptitle.h"
#include "gui/tfrmsearch.h"
#include "gui/window/windowplacement.h"

#include <QScreen>

namespace {

// How far each further window stands from the one before, so that the seller
// sees that there are several.
constexpr int CascadeStep = 32;

void placeBelowAndRight(QWidget *window, const QWidget *before)
{
    // The new frame keeps its own size; with a screen known it is kept inside that screen's
    // available area.
    const QRect frame(before->pos() + QPoint(CascadeStep, CascadeStep), window->frameGeometry().size());
    if (const QScreen *screen = before->screen())
        window->move(keptInside(screen->availableGeometry(), frame));
    else
        window->move(frame.topLeft());
}

}   // namespace

QList<Tfrmsearch *> showStartWindows(
    Tfrmsearch &mainWindow, const QStringList &arguments, std::vector<RecoveredDesign> recovered)
{
    const bool fileNamed = arguments.size() > 1;
    if (fileNamed)
        guarded(&mainWindow, [&] { mainWindow.openDesign(arguments.at(1)); });
    mainWindow.show();

    QList<Tfrmsearch *> shown;
    QWidget *before = &mainWindow;
    for (RecoveredDesign &design : recovered) {
        Tfrmsearch *window = &mainWindow;
        // With a file named the main window is taken, so even the first recovered design opens in
        // a new window.
        if (fileNamed || !shown.isEmpty()) {
            window = new Tfrmsearch;
            window->setAttribute(Qt::WA_DeleteOnClose);
            window->show();
            placeBelowAndRight(window, before);
            before = window;
        }
        window->showRecoveredDesign(std::move(design));
        shown << window;
    }
    return shown;
}
