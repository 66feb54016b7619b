#pragma once

#include "compose/previewfile.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTimer>

#include <deque>
#include <memory>
#include <optional>

class QWebEngineView;

// Draws the pictures of styles with the browser engine, in the background:
// one view that nobody sees loads one sample page after another, and each
// picture is the search box cut out of the drawn page. Nothing waits for it;
// each picture is announced when it is done.
//
// The sample pages run none of their scripts, as the preview does; the
// program's own script, in the application's script world, finds the box and
// puts a mark of the page's own colour below the area, so that a frame of
// the page before (or of none) is never taken for this page's picture.
class StylePainter : public QObject {
    Q_OBJECT

public:
    explicit StylePainter(QObject *parent = nullptr);
    ~StylePainter() override;

    // Queues a picture of the page, drawn in a view of the given size. A key
    // already waiting or being drawn is not queued again.
    void draw(const QString &key, const QString &page, QSize viewSize);
    // Drops the pictures still waiting; the one being drawn is finished.
    void clearQueue() { m_queue.clear(); }
    // Whether nothing is being drawn or waiting.
    bool isIdle() const { return !m_current && m_queue.empty(); }
    // How many pictures the engine has drawn so far.
    int drawnCount() const { return m_drawnCount; }

Q_SIGNALS:
    // The search box as the engine drew it, at the screen's pixel density.
    void drawn(const QString &key, const QImage &picture);
    // The page could not be drawn (no box in it, the engine gave up).
    void failed(const QString &key);
    // Every queued picture is done.
    void idle();

private:
    struct Job {
        QString key;
        QString page;
        QSize viewSize;
    };

    void startNext();
    void measure();
    void lookForFrame();
    void finish(const QImage &picture);
    void fail();
    void cleanUpJob();

    std::unique_ptr<QWebEngineView> m_view;
    PreviewFile m_file;   // the sample page, beside the preview pages
    std::deque<Job> m_queue;
    std::optional<Job> m_current;
    QRectF m_box;   // where the box lies on the page, in its own pixels
    QColor m_mark;   // the colour of this page's frame mark
    QImage m_lastCut;   // the box in the frame looked at before
    int m_looks = 0;   // frames looked at for this page
    int m_pageNumber = 0;
    int m_drawnCount = 0;
    QTimer m_frameTimer;   // the next look at the drawn frame
    QTimer m_giveUpTimer;   // a page that never finishes loading
};
