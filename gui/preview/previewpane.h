#pragma once

#include "compose/composer.h"
#include "compose/designcheck.h"
#include "compose/previewpagewriter.h"
#include "gui/preview/previewzoom.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <optional>

class PreviewBoxDrag;
class PreviewGuard;
class PreviewGuide;
class PreviewMeasure;
class PreviewPatcher;
class QWebEngineView;

// The preview of a design in its browser view: one object that owns what the
// view needs and makes each in its order. The guard comes first (it gives the
// view its page and settings), then the patcher and the zoom; the box drag,
// with its script world and web channel, is made once the start page has
// loaded, or with the first preview page if that comes first, so that the
// start page shows without it. The design check's parts, the measure of the
// box and the guide, come with the first preview page (the start page has
// nothing to measure or guide), and their findings are passed on.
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

    // The design the next page shows, for the guide: its scene and its
    // area's height decide whether the shop sign's navigation bar is marked.
    void setDesign(const SearchBoxSettings &settings);
    // The guide over the preview, shown unless switched off.
    void setGuideShown(bool shown);
    bool isGuideShown() const { return m_guideShown; }
    // A measurement runs, or its pictures are still loading.
    bool isMeasuring() const;
    // Outlines a finding's part of the preview for a moment; false for a
    // finding without a place there, or before the first preview page.
    bool showPlace(const DesignFinding &finding);
    // Selects the box as a click on it does, so that the arrow keys move it
    // once the view has the focus; false when the page given last has no box.
    bool selectBox();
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
    // The box shown was measured: the design check's findings that need
    // the laid-out box, in place of the earlier ones.
    void measured(const QList<DesignFinding> &findings);
    void pausedChanged(bool paused);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PreviewBoxDrag *boxDrag();
    void makeCheckParts();
    QString claimPagePath();
    // A page of the design takes the place of the how-to page: the zoom fits
    // the custom area again.
    void leaveStartPage();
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
    PreviewMeasure *m_measure = nullptr;   // the check's parts, with the first preview page
    PreviewGuide *m_guide = nullptr;
    bool m_guideShown = true;
    std::optional<SearchBoxSettings> m_design;   // for the guide, until it is made
    PreviewPageWriter m_writer;
    struct Offsets {
        int top = 0, left = 0, topMaximum = 0, leftMaximum = 0;
    } m_offsets;
    Move m_lastInput = Move::Drag;   // what the seller last did on the page
    std::optional<SearchBoxCode> m_given;   // the newest code given to show
    int m_areaWidth = 0;   // the custom area's width, for the zoom of the design's pages
    bool m_startPageShown = false;   // the how-to page, read at 100 %
    qint64 m_pausedAtSize = -1;   // the size of the code that ended the renderer; -1: not paused
};
