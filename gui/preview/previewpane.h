#pragma once

#include "compose/composer.h"
#include "compose/previewpagewriter.h"
#include "gui/preview/previewzoom.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <optional>

class PreviewBoxDrag;
class PreviewGuard;
class PreviewPatcher;
class QWebEngineView;

// The preview of a design in its browser view: one object that owns what the
// view needs and makes each in its order. The guard comes first (it gives the
// view its page and settings), then the patcher and the zoom; the box drag,
// with its script world and web channel, is made once the start page has
// loaded, or with the first preview page if that comes first, so that the
// start page shows without it.
//
// load() shows a code whole (调试): its page is written now and loaded.
// show() shows it as the live preview does: a change of the box is patched
// into the loaded page at once, while the page file is written off the GUI
// thread; anything else loads the file once it holds the page.
//
// When the view's renderer ends on a page given here (a page too large for
// the browser's memory, say), the live preview pauses: loading a like page
// after every keystroke would end the renderer again each time, and the
// seller would be asked again and again. While paused, show() writes and
// loads nothing. It goes on when the seller asks for the page (load(), or
// 是 to the guard's question: the newest page given is written and loaded),
// or by itself once a page is materially smaller than the one that ended
// the renderer.
class PreviewPane : public QObject {
    Q_OBJECT

public:
    // How the seller moved the box on the preview.
    enum class Move { Drag, Nudge };

    PreviewPane(QWebEngineView *view, const QUrl &startPage);
    ~PreviewPane() override;

    QWebEngineView *view() const { return m_view; }
    void loadStartPage();

    // Writes the code's page now and loads it whole. Throws FileError when
    // the page cannot be written; the view keeps what it shows then.
    void load(const SearchBoxCode &code);
    // Shows the code's page, patched in when only the box changed. Its file
    // is written in the background, and a page that cannot be written is
    // reported by writeFailed(); with `writeNow` it is written first, and
    // FileError thrown as load() does. The view keeps its page on a failure.
    void show(const SearchBoxCode &code, bool writeNow = false);

    // The window's own preview page file, or the empty text before the first.
    const QString &pagePath() const;
    // Stops writing and removes the page file; nothing is said when it is missing.
    void removePage();

    // The design's offsets and the largest ones the box may take, for the drag.
    void setOffsets(int top, int left, int topMaximum, int leftMaximum);
    void setZoomMode(PreviewZoom::Mode mode);
    // The custom area's width; 0 or less fits nothing.
    void setAreaWidth(int width);

    bool isPaused() const { return m_pausedAtSize >= 0; }
    // Why the live preview is paused, for the line below the preview; the
    // empty text while it is not.
    QString pauseNotice() const;

Q_SIGNALS:
    // The seller dropped or nudged the box: its new offsets, within their limits.
    void moved(int top, int left, PreviewPane::Move how);
    // The view shows a page given: patched in place, or loaded.
    void updated(bool patched);
    void writeFailed(const QString &message);
    void pausedChanged(bool paused);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PreviewBoxDrag *boxDrag();
    QString claimPagePath();
    void watchInput(QObject *widget);
    void pause();
    void resume();
    // The seller asked for the page again after its renderer ended.
    void reloadAsked();

    QWebEngineView *m_view;
    QUrl m_startPage;
    PreviewGuard *m_guard;   // owned by the view, as the others
    PreviewPatcher *m_patcher;
    PreviewZoom *m_zoom;
    PreviewBoxDrag *m_drag = nullptr;
    PreviewPageWriter m_writer;
    struct Offsets {
        int top = 0, left = 0, topMaximum = 0, leftMaximum = 0;
    } m_offsets;
    Move m_lastInput = Move::Drag;   // what the seller last did on the page
    std::optional<SearchBoxCode> m_given;   // the newest code given to show
    qint64 m_pausedAtSize = -1;   // the size of the code that ended the renderer; -1: not paused
};
