#include "gui/check/livedesigncheck.h"

#include <QPromise>
#include <QThreadPool>

#include <memory>

namespace {

constexpr int TypingPause = 300;   // milliseconds, as the live preview waits

const QString CustomHtml = QStringLiteral("mmozidingyi");

}   // namespace

LiveDesignCheck::LiveDesignCheck(const DesignModel *model, QObject *parent) : QObject(parent), m_model(model)
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(TypingPause);
    connect(&m_pause, &QTimer::timeout, this, &LiveDesignCheck::scanWhenFree);
    connect(&m_scan, &QFutureWatcher<QList<DesignFinding>>::finished, this, &LiveDesignCheck::scanFinished);
    connect(model, &DesignModel::changed, this, &LiveDesignCheck::designChanged);
    m_check.checkAll(model->settings());
    m_findings = m_check.findings();
}

LiveDesignCheck::~LiveDesignCheck()
{
    // A scan still running finishes in the pool; its result goes nowhere.
    m_scan.disconnect(this);
}

void LiveDesignCheck::designChanged(const QList<FieldChange> &changes, const ChangeOrigin &origin)
{
    const SearchBoxSettings &design = m_model->settings();
    bool customHtmlChanged = false;
    for (const FieldChange &change : changes) {
        if (change.key == CustomHtml)
            customHtmlChanged = true;
        else
            m_check.fieldChanged(design, change.key);
    }
    if (customHtmlChanged) {
        ++m_customHtmlVersion;
        // Typing goes on: the scan waits for a pause. Anything else (a
        // design opened, a fix, an undo) is scanned at once.
        if (origin.kind == ChangeOrigin::Kind::Typing) {
            m_pause.start();
        } else {
            m_pause.stop();
            scanWhenFree();
        }
    }
    publish();
}

void LiveDesignCheck::scanWhenFree()
{
    // One scan at a time: a text changed meanwhile is scanned once the
    // running one has finished, and only the latest result counts.
    if (m_running)
        m_scanAgain = true;
    else
        startScan();
}

void LiveDesignCheck::startScan()
{
    m_scanAgain = false;
    m_running = true;
    m_scannedVersion = m_customHtmlVersion;
    ++m_scans;
    // The text is shared with the model, not copied; the model's next change
    // gives the model a text of its own and leaves this one as it is.
    auto promise = std::make_shared<QPromise<QList<DesignFinding>>>();
    promise->start();
    m_scan.setFuture(promise->future());
    QThreadPool::globalInstance()->start([promise, html = m_model->settings().mmozidingyi] {
        promise->addResult(checkCustomHtml(html));
        promise->finish();
    });
}

void LiveDesignCheck::scanFinished()
{
    m_running = false;
    if (m_scannedVersion == m_customHtmlVersion && m_scan.future().resultCount() > 0) {
        m_check.takeCustomHtmlFindings(m_model->settings(), m_scan.result());
        publish();
    }
    if (m_scanAgain)
        startScan();
}

void LiveDesignCheck::setMeasuredFindings(const QList<DesignFinding> &findings)
{
    m_measured = findings;
    publish();
}

void LiveDesignCheck::publish()
{
    const QList<DesignFinding> findings = inFieldOrder(m_check.findings() + m_measured);
    if (findings == m_findings)
        return;
    m_findings = findings;
    Q_EMIT findingsChanged(m_findings);
}
