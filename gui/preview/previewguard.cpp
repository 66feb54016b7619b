#include "gui/preview/previewguard.h"

#include "gui/apptitle.h"
#include "gui/dialogs.h"

#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include <functional>
#include <utility>

namespace {

// A link the seller clicked goes to the system's browser when it is a web address.
void openInBrowser(const QUrl &url)
{
    if (url.scheme() == u"http" || url.scheme() == u"https")
        Dialogs::current().openAddress(url.toString(QUrl::FullyEncoded));
}

// Frames, objects and embeds load nothing at all: a remote page could fill the
// whole preview and take what the seller types into it, a local one could
// show the seller's files. They keep their place and size and show nothing.
// The navigation rule refuses their pages first; this stops a request that
// reaches the network all the same.
class NoPagesInFrames final : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        switch (info.resourceType()) {
        case QWebEngineUrlRequestInfo::ResourceTypeSubFrame:
        case QWebEngineUrlRequestInfo::ResourceTypeObject:
        case QWebEngineUrlRequestInfo::ResourceTypePluginResource: info.block(true); break;
        default: break;
        }
    }
};

// The page a link with a target such as _blank asks for: it shows nothing.
// Its first navigation says what was asked: a clicked link opens in the
// system's browser, anything else (a form sent to a new window) is dropped.
class NewWindowCatcher final : public QWebEnginePage {
public:
    NewWindowCatcher(QWebEngineProfile *profile, QObject *parent) : QWebEnginePage(profile, parent) { }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override
    {
        if (isMainFrame) {
            if (type == NavigationTypeLinkClicked)
                openInBrowser(url);
            deleteLater();
        }
        return false;
    }
};

// A frame given its page as its own text (srcdoc) is not asked for through
// the navigation rule or the interceptor: its document is stopped as soon as
// it is made, before a line of that text is read, so it stays empty like any
// other frame. The script runs in the program's own script world, which works
// with the pages' scripts off.
QWebEngineScript emptyFrameScript()
{
    QWebEngineScript script;
    script.setName(QStringLiteral("emptyframes"));
    script.setSourceCode(QStringLiteral("if (window !== window.top) window.stop();"));
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setRunsOnSubFrames(true);
    return script;
}

class GuardedPage final : public QWebEnginePage {
public:
    GuardedPage(std::function<bool(const QUrl &)> isProgramPage, QObject *parent)
        : QWebEnginePage(parent), m_isProgramPage(std::move(isProgramPage))
    {
        // A child of the page: it lives as long as the page uses it.
        setUrlRequestInterceptor(new NoPagesInFrames(this));
        scripts().insert(emptyFrameScript());
    }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override
    {
        // No form is sent from the preview, whatever it targets: the page,
        // a frame, or the preview page itself.
        if (type == NavigationTypeFormSubmitted)
            return false;
        // A frame loads no page: not a web page, a file or inline data (data:).
        if (!isMainFrame)
            return false;
        if (m_isProgramPage(url))
            return true;
        if (type == NavigationTypeLinkClicked)
            openInBrowser(url);
        return false;
    }

    QWebEnginePage *createWindow(WebWindowType) override { return new NewWindowCatcher(profile(), this); }

private:
    std::function<bool(const QUrl &)> m_isProgramPage;
};

}   // namespace

PreviewGuard::PreviewGuard(QWebEngineView *view, const QUrl &startPage)
    : QObject(view), m_view(view), m_startPage(startPage.adjusted(QUrl::RemoveFragment)),
      m_reload([view] { view->reload(); })
{
    auto *page = new GuardedPage([this](const QUrl &url) { return isProgramPage(url); }, view);
    view->setPage(page);
    // The preview page declares no character set: it is written in UTF-8. A
    // local page may load remote images. The preview shows pasted code as a
    // local page, and a local page may read the seller's files: it runs none
    // of the page's scripts, as the shop's custom-code area drops them too.
    // Its images still load.
    QWebEngineSettings *settings = view->settings();
    settings->setDefaultTextEncoding(QStringLiteral("utf-8"));
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    connect(page, &QWebEnginePage::renderProcessTerminated, this,
        [this](QWebEnginePage::RenderProcessTerminationStatus status) {
            if (status == QWebEnginePage::NormalTerminationStatus)
                return;
            Q_EMIT rendererEnded();
            // Asked once the engine is done reporting, never from inside its call.
            QTimer::singleShot(0, this, &PreviewGuard::offerReload);
        });
}

QString PreviewGuard::writePage(const QString &pageText)
{
    m_file.write(pageText);
    return m_file.path();
}

bool PreviewGuard::isProgramPage(const QUrl &url) const
{
    const QUrl page = url.adjusted(QUrl::RemoveFragment);
    return page == m_startPage || (!m_file.path().isEmpty() && page == QUrl::fromLocalFile(m_file.path()));
}

void PreviewGuard::offerReload()
{
    if (m_asking)
        return;   // one question for a burst of ends
    m_asking = true;
    const bool again = Dialogs::current().askYesNo(m_view->window(), AppTitle::get(),
        tr("预览页的渲染进程意外结束，预览已变成空白（页面可能太大，超出了浏览器的内存）。设计没有改变。\r\n"
           "要重新加载预览吗？"));
    m_asking = false;
    if (again)
        m_reload();
}
