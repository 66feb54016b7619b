#pragma once

#include <QObject>
#include <QString>

class QWebChannel;
class QWebEngineView;

// Lets the seller move the search box on the preview (gui/preview/boxdrag.js): drag
// it with the mouse, or click it and nudge it with the arrow keys. The script
// runs in the application's script world of every page the view loads, so the
// pages' own scripts stay off, and talks to this object through a web channel
// set for that world, where it is called "box".
//
// The window tells it the design's offsets and their limits, and each preview
// page it writes: the script moves only the box whose markup that page's
// overlay block holds, found by its place in the page. A move of the seller's
// comes back as moved() with the new offsets, already within them.
class PreviewBoxDrag : public QObject {
    Q_OBJECT
    Q_PROPERTY(int top READ top NOTIFY offsetsChanged)
    Q_PROPERTY(int left READ left NOTIFY offsetsChanged)
    Q_PROPERTY(int topMaximum READ topMaximum NOTIFY offsetsChanged)
    Q_PROPERTY(int leftMaximum READ leftMaximum NOTIFY offsetsChanged)

public:
    explicit PreviewBoxDrag(QWebEngineView *view);

    int top() const { return m_top; }
    int left() const { return m_left; }
    int topMaximum() const { return m_topMaximum; }
    int leftMaximum() const { return m_leftMaximum; }
    // The design's offsets (0 for one that is no number) and the largest ones
    // the box may take; the smallest is 0.
    void setOffsets(int top, int left, int topMaximum, int leftMaximum);

    // The overlay block of the preview page the window wrote last: the box
    // the script may move. The empty text (a page without a box) leaves no
    // box to move.
    void setOverlay(const QString &overlay);

    // Selects the box the page shows, as a click on it does (a finding
    // about the box's place leads the seller there); nothing without a box.
    void selectBox() { Q_EMIT selectionAsked(); }

    // Called by the script when the seller dropped or nudged the box.
    Q_INVOKABLE void moveTo(int top, int left);
    // Asked by the script: the overlay block's markup of that page, or the
    // empty text.
    Q_INVOKABLE QString composedOverlay() const { return m_overlay; }

Q_SIGNALS:
    // The offsets or their limits changed other than by the seller's move on
    // the page, which knows those already.
    void offsetsChanged();
    void moved(int top, int left);
    // The page written has another overlay block (sent to the script at once,
    // ahead of the live preview's patch that shows it).
    void overlayChanged(const QString &overlay);
    // The window asks the script to select the box.
    void selectionAsked();

private:
    int m_top = 0;
    int m_left = 0;
    int m_topMaximum = 0;
    int m_leftMaximum = 0;
    bool m_moving = false;   // the window is taking the page's move
    QString m_overlay;
};
