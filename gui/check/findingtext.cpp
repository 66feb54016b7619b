/*
 * Names a finding's field for the check's list: the setting's caption, told apart from others with
 * the same caption by the title of the nearest group box around the control whose object name is
 * the setting.
 */
#include "gui/check/findingtext.h"

#include "compose/settingcaptions.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QWidget>

namespace {

QString groupTitleOf(const QWidget *window, const QString &setting)
{
    // The control is found by its object name, which must equal the setting's key; a null window
    // or no such control gives no group title.
    const auto *control = window ? window->findChild<const QWidget *>(setting) : nullptr;
    // The walk goes up the control's parents and stops at the window, so a group box outside the
    // window is never used.
    for (const QWidget *w = control; w && w != window; w = w->parentWidget()) {
        if (const auto *group = qobject_cast<const QGroupBox *>(w)) {
            QString title = group->title();
            // Mnemonic ampersands are removed, so "&文本框" becomes "文本框".
            title.remove(u'&');
            return title.trimmed();
        }
    }
    return QString();
}

}   // namespace

QString findingCaption(const QWidget *window, const QString &setting)
{
    // Several fields have the same caption (文字, 宽度, 自定义背景图): their
    // group tells them apart, unless its title says no more than the caption.
    const QString caption = settingCaption(setting);
    const QString group = groupTitleOf(window, setting);
    // The group title is added only when it says more than the caption: a group titled 热词相关 adds
    // nothing to the caption 热词.
    if (caption.isEmpty() || group.isEmpty() || group.contains(caption))
        return caption;
    return QCoreApplication::translate("CheckList", "%1（%2）", "a field's caption, then the title of its group")
        .arg(caption, group);
}

QString findingText(const QWidget *window, const DesignFinding &finding)
{
    const QString caption = findingCaption(window, finding.setting);
    // A finding whose setting has no caption shows only its message.
    if (caption.isEmpty())
        return finding.message;
    return QCoreApplication::translate("Messages", "%1: %2", "a field's caption, then the message about its text")
        .arg(caption, finding.message);
}
