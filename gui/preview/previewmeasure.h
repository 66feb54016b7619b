#pragma once

#include "compose/designcheck.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QTimer>

class PreviewPatcher;
class QWebEngineView;

// The design check's findings that need the laid-out box: hot words that do
// not fit in the hot-word row, a button caption wider than its button, and a
// background picture smaller than its box, which repeats. After each load or
// patch of the preview the program's own script (previewcheck.js) measures
// the box the composer wrote, in a copy as wide as the custom area that the
// page's style sheets do not reach; only the box is measured, so a patch costs
// what the box costs. A picture is measured once it has loaded; one that
// fails to load says nothing. On a page that is not a preview of the
// composer's, or whose box pasted markup has changed, nothing is found.
class PreviewMeasure : public QObject {
    Q_OBJECT
public:
    // Make it after the view's PreviewGuard, which gives the view its page.
    PreviewMeasure(QWebEngineView *view, PreviewPatcher *patcher);

    // Measures the box the view shows now; the patcher's updated() calls it.
    void measure();

    // The findings of the last measurement, in the order hot words,
    // captions (submit, extra button), pictures (text field, submit, extra
    // button).
    const QList<DesignFinding> &findings() const { return m_findings; }
    // A measurement runs, or its pictures are still loading.
    bool isMeasuring() const { return m_running || m_poll.isActive(); }

Q_SIGNALS:
    // The findings of the box shown, in place of the earlier ones: after
    // each measurement, and again when a picture that was loading changes them.
    void measured(const QList<DesignFinding> &findings);

private:
    void ask(const QString &function, const QJsonArray &arguments);
    void take(const QVariant &answer, bool first);
    void stop();

    QWebEngineView *m_view;
    QList<DesignFinding> m_findings;
    quint64 m_run = 0;   // numbers the measurements; only the latest one's answers count
    bool m_running = false;
    QTimer m_poll;   // asks again while pictures load
    int m_pollDelay = 0;
    QElapsedTimer m_since;   // since the measurement began
};
