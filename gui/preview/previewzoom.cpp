#include "gui/preview/previewzoom.h"

#include <QEvent>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <algorithm>

namespace {

// The preview page's body keeps the browser's default margin of 8 px on each side.
constexpr int PageMargins = 16;
// Room for the view's vertical scroll bar, in screen pixels.
constexpr int ScrollBarRoom = 16;
// The engine's smallest zoom factor.
constexpr double SmallestZoom = 0.25;

}   // namespace

PreviewZoom::PreviewZoom(QWebEngineView *view) : QObject(view), m_view(view)
{
    view->installEventFilter(this);
    // A page loaded anew takes the zoom again, whatever the engine kept.
    connect(view, &QWebEngineView::loadFinished, this, &PreviewZoom::apply);
}

double PreviewZoom::fitted(int viewWidth, int areaWidth)
{
    if (areaWidth <= 0 || viewWidth <= ScrollBarRoom)
        return 1.0;
    return std::clamp(double(viewWidth - ScrollBarRoom) / double(areaWidth + PageMargins), SmallestZoom, 1.0);
}

void PreviewZoom::setMode(Mode mode)
{
    m_mode = mode;
    apply();
}

void PreviewZoom::setAreaWidth(int width)
{
    m_areaWidth = width;
    apply();
}

double PreviewZoom::factor() const
{
    return m_mode == Mode::Actual ? 1.0 : fitted(m_view->width(), m_areaWidth);
}

bool PreviewZoom::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && event->type() == QEvent::Resize)
        apply();
    return QObject::eventFilter(watched, event);
}

void PreviewZoom::apply()
{
    const double zoom = factor();
    if (!qFuzzyCompare(m_view->zoomFactor(), zoom))
        m_view->setZoomFactor(zoom);
}
