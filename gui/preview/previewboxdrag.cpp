#include "gui/preview/previewboxdrag.h"

#include "gui/preview/previewcheckscript.h"

#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <algorithm>

PreviewBoxDrag::PreviewBoxDrag(QWebEngineView *view) : QObject(view)
{
    QWebEnginePage *page = view->page();
    auto *channel = new QWebChannel(this);
    channel->registerObject(QStringLiteral("box"), this);
    page->setWebChannel(channel, QWebEngineScript::ApplicationWorld);
    // Qt's own client of the channel first, then the script that uses it, run
    // once each page has loaded: the page shows as fast as without them, and
    // the box can be moved a moment later. A page that has them already (it
    // answers to searchboxBoxDrag) is left alone.
    const QString scripts = QStringLiteral("if (!window.searchboxBoxDrag) {\n")
                          + scriptResourceText(QStringLiteral(":/qtwebchannel/qwebchannel.js")) + u'\n'
                          + scriptResourceText(QStringLiteral(":/scripts/boxdrag.js")) + QStringLiteral("\n}\n");
    connect(view, &QWebEngineView::loadFinished, this, [page, scripts](bool ok) {
        if (ok)
            page->runJavaScript(scripts, QWebEngineScript::ApplicationWorld);
    });
}

void PreviewBoxDrag::setOffsets(int top, int left, int topMaximum, int leftMaximum)
{
    if (top == m_top && left == m_left && topMaximum == m_topMaximum && leftMaximum == m_leftMaximum)
        return;
    m_top = top;
    m_left = left;
    m_topMaximum = topMaximum;
    m_leftMaximum = leftMaximum;
    if (!m_moving)
        Q_EMIT offsetsChanged();
}

void PreviewBoxDrag::moveTo(int top, int left)
{
    m_moving = true;
    Q_EMIT moved(std::clamp(top, 0, std::max(0, m_topMaximum)), std::clamp(left, 0, std::max(0, m_leftMaximum)));
    m_moving = false;
}

void PreviewBoxDrag::setOverlay(const QString &overlay)
{
    if (overlay == m_overlay)
        return;
    m_overlay = overlay;
    Q_EMIT overlayChanged(m_overlay);
}
