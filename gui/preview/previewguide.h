#pragma once

#include "compose/designcheck.h"
#include "compose/searchboxsettings.h"
#include "gui/preview/previewcheckscript.h"

#include <QObject>

#include <optional>

class PreviewPatcher;
class QWebEngineView;

// The design check's guide on the preview: the custom area's outline and, for
// a 150 px shop sign (店招), the line at 120 px with the shop's navigation bar
// below it shaded. It is drawn by the program's own script (previewcheck.js)
// over the page, never in the page's markup: it is not in the preview file nor
// in the copied code, the page's style sheets cannot hide or move it, and it
// takes no pointer events, so dragging the box and following links work as
// before. It follows loads, patches, the view's size and its zoom.
//
// It also shows where a finding lies on the preview: the part of the box (or
// the custom area) the finding is about is outlined for a moment.
class PreviewGuide : public QObject {
    Q_OBJECT
public:
    // Make it after the view's PreviewGuard, which gives the view its page.
    PreviewGuide(QWebEngineView *view, PreviewPatcher *patcher);

    // The guide is shown unless switched off.
    void setShown(bool shown);
    // The design the preview shows: its scene and its area's height decide
    // whether the navigation bar is marked.
    void setDesign(const SearchBoxSettings &settings);

    // The part of the preview a finding is about, by its setting; nothing
    // for a finding the preview cannot show (a link address, say).
    static std::optional<PreviewPart> placeOf(const DesignFinding &finding);
    // Outlines the finding's part on the preview for a moment and scrolls it
    // into the view; false when the finding has no place there.
    bool showPlace(const DesignFinding &finding);

private:
    void draw();

    QWebEngineView *m_view;
    bool m_shown = true;
    std::optional<NavigationBar> m_navigationBar;
    bool m_pageGiven = false;   // the patcher has shown a page since the guide was made
};
