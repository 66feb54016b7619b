#include "gui/preview/previewpatcher.h"

#include "compose/previewpage.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <utility>

// The script lives in the gui library's resources, which a program that
// links the library statically registers by this call.
static void initPreviewScripts()
{
    Q_INIT_RESOURCE(resources);
}

Q_LOGGING_CATEGORY(lcPreviewReload, "searchbox.preview.reload", QtWarningMsg)

namespace {

// The patch function, an expression (see previewpatch.js): run in the
// application's script world of the loaded preview with the notice and the
// custom area's tag and overlay block of the shown and of the new page, it
// answers "patched" or why it left the page alone or may have left it half
// patched.
const QString &patchFunction()
{
    static const QString function = [] {
        initPreviewScripts();
        QFile file(QStringLiteral(":/scripts/previewpatch.js"));
        if (!file.open(QIODevice::ReadOnly))
            return QString();   // every patch then fails, and the page file loads
        return QString::fromUtf8(file.readAll()).trimmed();
    }();
    return function;
}

const QString Patched = QStringLiteral("patched");

QString patchScript(const QString &pageHead, const QString &oldTag, const QString &oldOverlay, const QString &newTag,
    const QString &newOverlay)
{
    const QJsonArray arguments {pageHead, oldTag, oldOverlay, newTag, newOverlay};
    return patchFunction() + QStringLiteral(".apply(null, ")
         + QString::fromUtf8(QJsonDocument(arguments).toJson(QJsonDocument::Compact)) + QStringLiteral(");");
}

}   // namespace

PreviewPatcher::PreviewPatcher(QWebEngineView *view) : QObject(view), m_view(view)
{
    QWebEnginePage *page = view->page();
    connect(page, &QWebEnginePage::loadStarted, this, &PreviewPatcher::onLoadStarted);
    connect(page, &QWebEnginePage::urlChanged, this, &PreviewPatcher::onUrlChanged);
    connect(page, &QWebEnginePage::loadFinished, this, &PreviewPatcher::onLoadFinished);
    connect(
        page, &QWebEnginePage::renderProcessTerminated, this, [this] { forgetShownPage("the page's renderer ended"); });
}

void PreviewPatcher::show(const SearchBoxCode &code, const QString &path, quint64 number)
{
    Page page {QUrl::fromLocalFile(path), code, number};
    // A patch runs for a few milliseconds; a load of the same custom HTML may
    // run for seconds, and patching it afterwards is quicker than restarting it.
    if (m_patchRunning || (m_loading && sameCustomHtml(*m_loading, page))) {
        m_waiting = std::move(page);
        return;
    }
    m_waiting.reset();
    update(page);
}

void PreviewPatcher::load(const SearchBoxCode &code, const QString &path, quint64 number)
{
    m_waiting.reset();
    m_patchRunning = false;
    const Page page {QUrl::fromLocalFile(path), code, number};
    logLoad(page, "a full load was asked for");
    startLoad(page);
}

void PreviewPatcher::pageWritten(quint64 number)
{
    m_written = std::max(m_written, number);
    if (m_unwritten && m_unwritten->number <= m_written)
        startLoad(*std::exchange(m_unwritten, std::nullopt));
}

void PreviewPatcher::dropWaiting()
{
    m_waiting.reset();
    m_unwritten.reset();
}

bool PreviewPatcher::sameCustomHtml(const Page &a, const Page &b)
{
    // A custom HTML handed on unchanged is the same text: compared at once.
    return a.url == b.url && a.code.hasBox() && b.code.hasBox() && sameText(a.code.customHtml, b.code.customHtml);
}

const char *PreviewPatcher::whyNotPatch(const Page &page) const
{
    if (!m_shown)
        return "no page of ours is shown (the first, or the first since the view left one)";
    if (m_view->page()->isLoading())
        return "the view is loading";
    if (m_view->url() != page.url)
        return "the view shows another address";
    if (m_view->settings()->testAttribute(QWebEngineSettings::JavascriptEnabled))
        return "the view's pages may run scripts";
    if (m_shown->url != page.url)
        return "the page is another file";
    if (!m_shown->code.hasBox() || !page.code.hasBox())
        return "the page has no box";
    if (!sameCustomHtml(*m_shown, page))
        return "the custom HTML changed";
    return nullptr;
}

void PreviewPatcher::logLoad(const Page &page, const QString &why)
{
    qCInfo(lcPreviewReload).noquote() << "loading" << page.url.toLocalFile() << "because" << why;
}

void PreviewPatcher::update(const Page &page)
{
    if (const char *why = whyNotPatch(page)) {
        logLoad(page, QLatin1String(why));
        startLoad(page);
    } else {
        startPatch(page);
    }
}

void PreviewPatcher::startLoad(const Page &page)
{
    m_shown.reset();
    if (page.number > m_written) {
        m_unwritten = page;   // loaded once written: the file holds an older page
        return;
    }
    m_unwritten.reset();
    m_loading = page;
    // A load given while the view loads carries on that loading: no new start
    // is reported then.
    m_expectStart = !m_view->page()->isLoading();
    m_view->load(page.url);
}

void PreviewPatcher::startPatch(const Page &page)
{
    const SearchBoxCode &shown = m_shown->code;
    const QString script =
        patchScript(previewPageHead(), shown.areaTag, shown.overlay, page.code.areaTag, page.code.overlay);

    const QPointer<PreviewPatcher> self(this);
    const quint64 patch = ++m_patch;
    m_patchRunning = true;
    m_view->page()->runJavaScript(
        script, QWebEngineScript::ApplicationWorld, [self, page, patch](const QVariant &result) {
            if (self)
                self->patchDone(result, page, patch);
        });
}

void PreviewPatcher::patchDone(const QVariant &result, Page page, quint64 patch)
{
    if (!m_patchRunning || patch != m_patch)
        return;   // stopped by a load or a navigation, which shows a newer page
    m_patchRunning = false;
    if (result.toString() == Patched) {
        m_shown = std::move(page);
        Q_EMIT updated(true);
        showWaiting();
        return;
    }
    // The page may be half patched: load the newest page.
    const Page newest = m_waiting ? *std::exchange(m_waiting, std::nullopt) : page;
    logLoad(newest, QStringLiteral("the patch answered: ") + result.toString());
    startLoad(newest);
}

void PreviewPatcher::showWaiting()
{
    if (m_waiting)
        update(*std::exchange(m_waiting, std::nullopt));
}

void PreviewPatcher::forgetShownPage(const char *why)
{
    if (m_shown || m_loading || m_patchRunning)
        qCInfo(lcPreviewReload) << "the next page loads whole:" << why;
    m_shown.reset();
    m_loading.reset();
    m_patchRunning = false;
    // A page that waited for a stopped patch shows once the view is done with
    // the navigation; the end of a load shows it, else it shows right after.
    if (m_waiting) {
        QTimer::singleShot(0, this, [this] {
            if (!m_patchRunning && !m_loading && !m_view->page()->isLoading())
                showWaiting();
        });
    }
}

void PreviewPatcher::onLoadStarted()
{
    if (m_expectStart) {
        m_expectStart = false;
    } else {
        // A navigation of the seller's, or a load of the view's other users.
        forgetShownPage("the view started a load of its own");
    }
}

void PreviewPatcher::onUrlChanged(const QUrl &url)
{
    if ((m_shown && url != m_shown->url) || (m_loading && url != m_loading->url))
        forgetShownPage("the view's address changed");
}

void PreviewPatcher::onLoadFinished(bool ok)
{
    m_expectStart = false;
    if (m_loading) {
        Page page = *std::exchange(m_loading, std::nullopt);
        if (ok && m_view->url() == page.url) {
            m_shown = std::move(page);
            Q_EMIT updated(false);
        }
    }
    showWaiting();
}
