#include "gui/preview/previewboxdrag.h"

#include "compose/previewpage.h"

#include <QFile>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

#include <algorithm>

namespace {

QString resourceText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QWebEngineScript applicationWorldScript(
    const QString &name, const QString &source, QWebEngineScript::InjectionPoint when)
{
    QWebEngineScript script;
    script.setName(name);
    script.setSourceCode(source);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setInjectionPoint(when);
    script.setRunsOnSubFrames(false);
    return script;
}

}   // namespace

PreviewBoxDrag::PreviewBoxDrag(QWebEngineView *view) : QObject(view)
{
    Q_INIT_RESOURCE(resources);   // the script lives in the gui library's resources
    QWebEnginePage *page = view->page();
    auto *channel = new QWebChannel(this);
    channel->registerObject(QStringLiteral("box"), this);
    page->setWebChannel(channel, QWebEngineScript::ApplicationWorld);
    // Qt's own client of the channel first, then the script that uses it.
    page->scripts().insert(applicationWorldScript(QStringLiteral("qwebchannel"),
        resourceText(QStringLiteral(":/qtwebchannel/qwebchannel.js")), QWebEngineScript::DocumentCreation));
    page->scripts().insert(applicationWorldScript(QStringLiteral("boxdrag"),
        resourceText(QStringLiteral(":/scripts/boxdrag.js")), QWebEngineScript::DocumentReady));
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

void PreviewBoxDrag::setPage(const QString &pageText)
{
    const auto parts = previewPageParts(pageText);
    const QString overlay = parts ? pageText.sliced(parts->overlayBegin) : QString();
    if (overlay == m_overlay)
        return;
    m_overlay = overlay;
    Q_EMIT overlayChanged(m_overlay);
}
