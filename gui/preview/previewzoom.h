#pragma once

#include <QObject>

class QWebEngineView;

// The preview's zoom: fitted by default, so that the whole custom area's width
// shows in the view, never above 100 %; or 100 %, the page's own pixels. The
// fitted zoom follows the view's size and the area's width.
class PreviewZoom : public QObject {
    Q_OBJECT
public:
    enum class Mode { FitWidth, Actual };

    explicit PreviewZoom(QWebEngineView *view);

    // The zoom that shows an area of the width (in page pixels) whole in a
    // view of the width (in screen pixels), at most 1. The page's margins
    // around the area count as part of it.
    static double fitted(int viewWidth, int areaWidth);

    Mode mode() const { return m_mode; }
    void setMode(Mode mode);
    // The custom area's width; a width of 0 or less (no number) fits nothing
    // and keeps 100 %.
    void setAreaWidth(int width);
    // The zoom factor the view should have now.
    double factor() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply();

    QWebEngineView *m_view;
    Mode m_mode = Mode::FitWidth;
    int m_areaWidth = 0;
};
