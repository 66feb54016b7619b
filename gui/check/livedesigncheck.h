#pragma once

#include "compose/designcheck.h"
#include "compose/designmodel.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QTimer>

// The design check of a window, kept up to date as its design changes. Each
// change of the model is checked at once, field by field, except the custom
// HTML: a pasted template can be large, so its scan runs off the GUI thread,
// after a pause in the seller's typing (at once for a design opened, a
// preset, an undo), and a newer change supersedes a scan under way. The
// preview's measured findings join the list as the preview reports them: they
// belong to the box the preview shows.
class LiveDesignCheck : public QObject {
    Q_OBJECT

public:
    explicit LiveDesignCheck(const DesignModel *model, QObject *parent = nullptr);
    ~LiveDesignCheck() override;

    // Every finding, in the order of the window's fields.
    const QList<DesignFinding> &findings() const { return m_findings; }
    // The preview measured the box it shows.
    void setMeasuredFindings(const QList<DesignFinding> &findings);

    // A scan of the custom HTML waits or runs: its findings may still change.
    bool isScanning() const { return m_pause.isActive() || m_running; }
    // How many scans of the custom HTML have been started: a change of
    // another field starts none.
    quint64 customHtmlScans() const { return m_scans; }

Q_SIGNALS:
    // The list of findings changed.
    void findingsChanged(const QList<DesignFinding> &findings);

private:
    void designChanged(const QList<FieldChange> &changes, const ChangeOrigin &origin);
    void scanWhenFree();
    void startScan();
    void scanFinished();
    void publish();

    const DesignModel *m_model;
    DesignCheck m_check;
    QList<DesignFinding> m_measured;
    QList<DesignFinding> m_findings;

    QTimer m_pause;
    QFutureWatcher<QList<DesignFinding>> m_scan;
    quint64 m_customHtmlVersion = 0;   // counts the custom HTML's changes
    quint64 m_scannedVersion = 0;   // the version the running scan reads
    bool m_running = false;   // a scan runs, or its result has not been taken yet
    bool m_scanAgain = false;   // the text changed while a scan ran
    quint64 m_scans = 0;
};
