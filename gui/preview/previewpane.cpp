#include "gui/preview/previewpane.h"

#include "gui/preview/previewboxdrag.h"
#include "gui/preview/previewguard.h"
#include "gui/preview/previewguide.h"
#include "gui/preview/previewmeasure.h"
#include "gui/preview/previewpatcher.h"

#include "base/errors.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QWebEngineView>

PreviewPane::PreviewPane(QWebEngineView *view, const QUrl &startPage)
    : QObject(view), m_view(view), m_startPage(startPage)
{
    m_guard = new PreviewGuard(view, startPage);   // before anything connects to the view's page
    m_patcher = new PreviewPatcher(view);
    m_zoom = new PreviewZoom(view);
    connect(m_patcher, &PreviewPatcher::updated, this, &PreviewPane::updated);
    connect(&m_writer, &PreviewPageWriter::written, m_patcher, &PreviewPatcher::pageWritten);
    connect(&m_writer, &PreviewPageWriter::failed, this, [this](quint64 page, const QString &message) {
        // A later page written meanwhile makes the failure old news.
        if (page > m_writer.lastWritten())
            Q_EMIT writeFailed(message);
    });
    connect(m_guard, &PreviewGuard::rendererEnded, this, &PreviewPane::pause);
    m_guard->setReload([this] { reloadAsked(); });
    // The drag's script world and web channel are not needed for the start
    // page: they come once it has loaded, or with the first preview page.
    connect(
        view, &QWebEngineView::loadFinished, this, [this] { boxDrag(); }, Qt::QueuedConnection);
    // The render widget that takes the seller's mouse and keys comes and goes
    // with the page's renderer.
    view->installEventFilter(this);
    if (QWidget *render = view->focusProxy())
        watchInput(render);
}

PreviewPane::~PreviewPane()
{
    m_writer.stop();
}

void PreviewPane::loadStartPage()
{
    // The how-to page is read at its own size: the fitted zoom is for a page
    // of the design, as wide as its custom area.
    m_startPageShown = true;
    m_zoom->setAreaWidth(0);
    m_view->load(m_startPage);
}

void PreviewPane::leaveStartPage()
{
    if (!m_startPageShown)
        return;
    m_startPageShown = false;
    m_zoom->setAreaWidth(m_areaWidth);
}

PreviewBoxDrag *PreviewPane::boxDrag()
{
    if (!m_drag) {
        m_drag = new PreviewBoxDrag(m_view);
        m_drag->setOffsets(m_offsets.top, m_offsets.left, m_offsets.topMaximum, m_offsets.leftMaximum);
        connect(
            m_drag, &PreviewBoxDrag::moved, this, [this](int top, int left) { Q_EMIT moved(top, left, m_lastInput); });
    }
    return m_drag;
}

void PreviewPane::makeCheckParts()
{
    if (m_measure)
        return;
    // Made before the page they follow is given to the patcher, so that they
    // measure and draw its first update.
    m_measure = new PreviewMeasure(m_view, m_patcher);
    m_guide = new PreviewGuide(m_view, m_patcher);
    m_guide->setShown(m_guideShown);
    if (m_design)
        m_guide->setDesign(*m_design);
    m_design.reset();
    connect(m_measure, &PreviewMeasure::measured, this, &PreviewPane::measured);
}

QString PreviewPane::claimPagePath()
{
    // The first page claims the window's own file name; it is written whole later.
    if (m_guard->pagePath().isEmpty())
        m_guard->writePage(QString());
    return m_guard->pagePath();
}

void PreviewPane::load(const SearchBoxCode &code)
{
    makeCheckParts();
    m_given = code;
    resume();   // the seller asks for the page
    leaveStartPage();
    boxDrag()->setOverlay(code.overlay);
    const QString path = claimPagePath();
    const quint64 page = m_writer.writeNow(path, code);
    m_patcher->load(code, path, page);
}

void PreviewPane::show(const SearchBoxCode &code, bool writeNow)
{
    makeCheckParts();
    m_given = code;
    if (isPaused()) {
        // A page a quarter smaller or more may well fit where the last did not.
        if (code.size() > m_pausedAtSize / 4 * 3)
            return;
        resume();
    }
    leaveStartPage();
    boxDrag()->setOverlay(code.overlay);
    const QString path = claimPagePath();
    const quint64 page = writeNow ? m_writer.writeNow(path, code) : m_writer.writeLater(path, code);
    m_patcher->show(code, path, page);
}

const QString &PreviewPane::pagePath() const
{
    return m_guard->pagePath();
}

void PreviewPane::removePage()
{
    m_writer.stop();   // no page is written after it is removed
    m_guard->removePage();
}

void PreviewPane::setOffsets(int top, int left, int topMaximum, int leftMaximum)
{
    m_offsets = {top, left, topMaximum, leftMaximum};
    if (m_drag)
        m_drag->setOffsets(top, left, topMaximum, leftMaximum);
}

void PreviewPane::setZoomMode(PreviewZoom::Mode mode)
{
    m_zoom->setMode(mode);
}

void PreviewPane::setAreaWidth(int width)
{
    m_areaWidth = width;
    if (!m_startPageShown)
        m_zoom->setAreaWidth(width);
}

void PreviewPane::setDesign(const SearchBoxSettings &settings)
{
    if (m_guide)
        m_guide->setDesign(settings);
    else
        m_design = settings;
}

void PreviewPane::setGuideShown(bool shown)
{
    m_guideShown = shown;
    if (m_guide)
        m_guide->setShown(shown);
}

bool PreviewPane::isMeasuring() const
{
    return m_measure && m_measure->isMeasuring();
}

bool PreviewPane::showPlace(const DesignFinding &finding)
{
    return m_guide && m_guide->showPlace(finding);
}

bool PreviewPane::selectBox()
{
    if (!m_measure || !m_drag || m_drag->composedOverlay().isEmpty())
        return false;
    m_drag->selectBox();
    return true;
}

QString PreviewPane::pauseNotice() const
{
    if (!isPaused())
        return QString();
    // Short enough for the line below the preview at the window's first size;
    // the live preview also goes on by itself once the custom HTML is much
    // smaller.
    return tr("实时预览已暂停：预览页太大，浏览器显示不了。点“调试 ”重试。");
}

void PreviewPane::pause()
{
    // Only a page of the design's pauses the live preview; the start page is
    // simply loaded again on request.
    if (!m_given)
        return;
    // Pages given before the end and not yet shown would end it once more.
    m_patcher->dropWaiting();
    const bool wasPaused = isPaused();
    m_pausedAtSize = m_given->size();
    if (!wasPaused)
        Q_EMIT pausedChanged(true);
}

void PreviewPane::resume()
{
    if (!isPaused())
        return;
    m_pausedAtSize = -1;
    Q_EMIT pausedChanged(false);
}

void PreviewPane::reloadAsked()
{
    if (!m_given) {
        m_view->reload();
        return;
    }
    // The newest page given, which the live preview may not have written while paused.
    try {
        load(*m_given);
    } catch (const AppError &e) {
        Q_EMIT writeFailed(e.message());
    }
}

void PreviewPane::watchInput(QObject *widget)
{
    widget->removeEventFilter(this);
    widget->installEventFilter(this);
}

bool PreviewPane::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (watched == m_view) {
            if (QObject *child = static_cast<QChildEvent *>(event)->child(); child->isWidgetType())
                watchInput(child);
        }
        break;
    case QEvent::MouseButtonPress: m_lastInput = Move::Drag; break;
    case QEvent::KeyPress:
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right: m_lastInput = Move::Nudge; break;
        default: break;
        }
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}
