#pragma once

#include "compose/composer.h"

#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>

class QWebEngineView;

// Why a page was loaded whole instead of patched: one line for each load, and
// one when the page shown can no longer be patched. Off by default; on with
// QT_LOGGING_RULES="searchbox.preview.reload.info=true".
Q_DECLARE_LOGGING_CATEGORY(lcPreviewReload)

// Keeps the preview view in step with the preview page file, whose page is
// the notice followed by a code given in its parts. When the page the view
// shows is the last one this patcher brought there (same file, no navigation
// since) and the new page has the same custom HTML, the loaded page is
// patched: the custom area's opening tag and the overlay block with the search
// box are replaced by their new markup, parsed by the browser as a load of the
// file parses it. Any other page, and any patch that cannot be shown to give
// what a fresh load gives, loads the file instead. A large custom HTML then
// loads once, and later changes of the box show within a frame or two.
//
// A page may be given before its file is written (the file is written off the
// GUI thread): it carries the writer's number for it, and a load of the file
// waits until pageWritten() says the file holds that page or a newer one, so
// that the view never loads a file older than the page it showed.
//
// The patch runs in the application's own script world. The view's pages
// should run no script of their own; while they may, every page is loaded,
// since a page's scripts could have changed what the view shows.
class PreviewPatcher : public QObject {
    Q_OBJECT
public:
    explicit PreviewPatcher(QWebEngineView *view);

    // Shows the preview page of the code, written to the path as the
    // writer's page `page` (0: on the disk already): patches the page the view
    // shows when it can, else loads the file once it holds the page. While a
    // patch runs, or the view loads an earlier page with the same custom HTML,
    // the page waits; only the newest waiting page is shown when that is done.
    void show(const SearchBoxCode &code, const QString &path, quint64 page = 0);

    // Loads the page file once it holds the page, and keeps it as the page
    // later ones may patch.
    void load(const SearchBoxCode &code, const QString &path, quint64 page = 0);

    // The file holds the writer's page numbered so, or a newer one.
    void pageWritten(quint64 page);

    // Forgets the pages given and not yet shown: none of them loads later.
    void dropWaiting();

Q_SIGNALS:
    // The view shows a page given: patched in place, or loaded.
    void updated(bool patched);

private:
    struct Page {
        QUrl url;
        SearchBoxCode code;
        quint64 number;   // the writer's; 0: on the disk already
    };

    static bool sameCustomHtml(const Page &a, const Page &b);
    // Why the page cannot be patched into the view, or nullptr when it can.
    const char *whyNotPatch(const Page &page) const;
    static void logLoad(const Page &page, const QString &why);
    void update(const Page &page);
    void startLoad(const Page &page);
    void startPatch(const Page &page);
    void patchDone(const QVariant &result, Page page, quint64 patch);
    void showWaiting();
    void forgetShownPage(const char *why);

    void onLoadStarted();
    void onUrlChanged(const QUrl &url);
    void onLoadFinished(bool ok);

    QWebEngineView *m_view;
    std::optional<Page> m_shown;   // the page the view shows, as loaded or patched by us
    std::optional<Page> m_loading;   // the page our last load is bringing
    std::optional<Page> m_waiting;   // the newest page given while busy
    std::optional<Page> m_unwritten;   // a page to load once its file holds it
    quint64 m_written = 0;   // the newest page the file holds
    bool m_expectStart = false;   // our load has not been reported as started yet
    // Numbers the patches started. Only the answer of the latest one, while it
    // runs, counts: a load or a navigation stops it from running, since its
    // answer may come late, for a page no longer shown, or never.
    quint64 m_patch = 0;
    bool m_patchRunning = false;
};
