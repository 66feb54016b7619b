#pragma once

#include "compose/previewfile.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QWebEngineView;

// Keeps the preview view to the pages the program puts there, and owns the
// window's own preview page file.
//
// - The view shows only its start page and the window's preview file. Every
//   other top-level navigation (a meta refresh, a link, a form, a dropped
//   file) is refused: with no address bar the seller could not tell a page
//   that pasted code brought there from the preview. A link the seller clicks
//   opens in the system's browser instead, as the hot words and buttons would
//   in a shop; only web addresses (http, https) are handed on.
// - Frames, objects and embeds load no page at all, whatever their address
//   (web, file, inline data) or their own text (srcdoc): they keep their place
//   and size and show nothing. A remote page could otherwise fill the whole
//   preview and take what the seller types into it, a local one could show the
//   seller's files. Images load from anywhere, as before: local, remote and
//   inline.
// - No form is sent from the preview, from any frame, whatever it targets.
// - When the page's renderer ends abnormally (a page too large for its memory,
//   say), the preview goes blank: the window says so, once for a burst of
//   ends, and offers to load the page again. The design is not touched.
class PreviewGuard : public QObject {
    Q_OBJECT
public:
    // Gives the view a page of its own that applies the rules above, and the
    // preview's settings (UTF-8, remote images, no page scripts). Make it
    // before anything connects to the view's page.
    PreviewGuard(QWebEngineView *view, const QUrl &startPage);

    // Writes the page text to the window's own preview file and answers the
    // file's path; throws FileError as PreviewFile::write does.
    QString writePage(const QString &pageText);
    // The preview file's path, or the empty text before the first write.
    const QString &pagePath() const { return m_file.path(); }
    // Removes the preview file this window wrote, and nothing else.
    void removePage() { m_file.remove(); }
    // What answering 是 to the question about an ended renderer does; the
    // view reloads its page unless its owner knows better.
    void setReload(std::function<void()> reload) { m_reload = std::move(reload); }

Q_SIGNALS:
    // The page's renderer ended abnormally and the view is blank: said at
    // once, before the seller is asked about it.
    void rendererEnded();

private:
    bool isProgramPage(const QUrl &url) const;
    void offerReload();

    QWebEngineView *m_view;
    QUrl m_startPage;
    PreviewFile m_file;
    std::function<void()> m_reload;
    bool m_asking = false;   // the question about an ended renderer is open
};
