/*
 * Deals with what a run that ended unexpectedly left behind, before any window opens. Orphan
 * preview pages are removed and logged; copies that come back set aside are reported together in
 * one error dialog; the remaining designs get one answer, from the environment or else from the
 * dialog, applied to every one of them alike.
 */
#include "gui/start/recoveryatstart.h"

#include "gui/apptitle.h"
#include "gui/dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

#include <optional>

Q_LOGGING_CATEGORY(recoveryStartLog, "searchbox.recovery")

namespace {

// Only the exact lowercase words restore, discard and later count; unset or any other value gives
// no answer.
std::optional<Dialogs::RecoveryAnswer> answerGivenBeforehand()
{
    const QByteArray given = qgetenv("SEARCHBOX_RECOVERY_ANSWER");
    if (given == "restore")
        return Dialogs::RecoveryAnswer::Restore;
    if (given == "discard")
        return Dialogs::RecoveryAnswer::Discard;
    if (given == "later")
        return Dialogs::RecoveryAnswer::Later;
    return std::nullopt;
}

// Later breaks out to the return below, which also serves any value outside the three cases.
const char *answerName(Dialogs::RecoveryAnswer answer)
{
    switch (answer) {
    case Dialogs::RecoveryAnswer::Restore: return "restore";
    case Dialogs::RecoveryAnswer::Discard: return "discard";
    case Dialogs::RecoveryAnswer::Later: break;
    }
    return "later";
}

// The heading's %n takes the design count for its plural form; then, after a blank line, each
// design gets its file name, or the untitled word, and its last change in local time.
QString questionText(const std::vector<RecoveredDesign> &designs)
{
    QString text = QCoreApplication::translate(
        "RecoveryAtStart", "发现 %n 个未保存的设计（程序上次意外退出）", nullptr, int(designs.size()));
    text += QLatin1Char('\n');
    for (const RecoveredDesign &d : designs) {
        const QString name = d.copy.file.isEmpty() ? QCoreApplication::translate("RecoveryAtStart", "未命名")
                                                   : QFileInfo(d.copy.file).fileName();
        text += QLatin1Char('\n') + name + QStringLiteral("    ")
              + d.copy.time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    }
    return text;
}

QString setAsideText(const SetAsideCopy &copy)
{
    // Equal paths mean the copy was not renamed, so the text says it stays in place.
    if (copy.keptAs == copy.copy)
        return QCoreApplication::translate("RecoveryAtStart", "%1\nIt stays where it is.").arg(copy.problem);
    return QCoreApplication::translate("RecoveryAtStart", "%1\nIt was kept as \"%2\".").arg(copy.problem, copy.keptAs);
}

}   // namespace

std::vector<RecoveredDesign> recoverAtStart(QWidget *owner)
{
    const QStringList pages = removeOrphanPreviewPages(QDir::currentPath());
    for (const QString &page : pages)
        qCInfo(recoveryStartLog).noquote() << "removed the orphan preview page" << page;

    OrphanCopies orphans = claimOrphanRecoveryCopies(recoveryFolder());
    if (!orphans.setAside.empty()) {
        QStringList report;
        for (const SetAsideCopy &copy : orphans.setAside) {
            qCInfo(recoveryStartLog).noquote() << "set aside" << copy.copy << "as" << copy.keptAs;
            report << setAsideText(copy);
        }
        reportError(owner, report.join(QStringLiteral("\n\n")));
    }

    std::vector<RecoveredDesign> restored;
    std::optional<Dialogs::RecoveryAnswer> answer;
    if (!orphans.designs.empty()) {
        answer = answerGivenBeforehand();
        // The question is asked only when the environment gives no answer, and only when designs
        // were found.
        if (!answer)
            answer = Dialogs::current().askAboutRecovery(owner, AppTitle::get(), questionText(orphans.designs));
        for (RecoveredDesign &d : orphans.designs) {
            qCInfo(recoveryStartLog).noquote() << answerName(*answer) << d.claim.path() << "of"
                                               << (d.copy.file.isEmpty() ? QStringLiteral("no file") : d.copy.file);
            // Restored designs move, claims included, into the result; discarded ones remove their
            // copies; later ones release their claims.
            switch (*answer) {
            case Dialogs::RecoveryAnswer::Restore: restored.push_back(std::move(d)); break;
            case Dialogs::RecoveryAnswer::Discard: d.claim.remove(); break;
            case Dialogs::RecoveryAnswer::Later: d.claim.release(); break;
            }
        }
    }
    qCInfo(recoveryStartLog).noquote() << "start:" << pages.size() << "orphan pages removed," << orphans.setAside.size()
                                       << "copies set aside," << orphans.designs.size() << "designs offered,"
                                       << (answer ? answerName(*answer) : "nothing asked");
    return restored;
}
