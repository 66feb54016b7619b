/*
 * Wires the live design check into the main window. A tool button in the line under the preview
 * shows the count of findings and opens a CheckList that is made on first use. The preview's
 * measurements feed the check, and each change of findings updates the button and, once it exists,
 * the list. Choices from the list go to the preview and the field bindings, fixes go to the model
 * as named steps, and the guide switch goes to the preview and to the user settings.
 */
#include "gui/check/checkview.h"

#include "compose/designmodel.h"
#include "gui/check/checklist.h"
#include "gui/check/findingtext.h"
#include "gui/check/livedesigncheck.h"
#include "gui/design/fieldbindings.h"
#include "gui/preview/previewpane.h"
#include "gui/window/usersettings.h"

#include <QBoxLayout>
#include <QStyle>
#include <QToolButton>
#include <QWebEngineView>

namespace {

const QString GuideShownKey = QStringLiteral("preview/guideShown");

bool isAboutTheBoxsPlace(const DesignFinding &finding)
{
    return finding.kind == FindingKind::BoxOutsideArea || finding.kind == FindingKind::BoxOverNavigationBar;
}

}   // namespace

CheckView::CheckView(
    QWidget *window, DesignModel *model, FieldBindings *fields, PreviewPane *preview, QBoxLayout *line, int position)
    : QObject(window), m_window(window), m_model(model), m_fields(fields), m_preview(preview)
{
    // The check is parented to this object, so it lives as long as the view.
    m_check = new LiveDesignCheck(model, this);
    connect(preview, &PreviewPane::measured, m_check, &LiveDesignCheck::setMeasuredFindings);
    connect(m_check, &LiveDesignCheck::findingsChanged, this, &CheckView::showCount);

    m_line = new QToolButton(line->parentWidget());
    m_line->setObjectName(QStringLiteral("btnCheck"));
    m_line->setAutoRaise(true);
    m_line->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_line->setFocusPolicy(Qt::StrongFocus);
    m_line->setAccessibleDescription(tr("打开检查结果：店铺不会按设计显示的地方"));
    m_line->setToolTip(m_line->accessibleDescription());
    line->insertWidget(position, m_line);
    connect(m_line, &QToolButton::clicked, this, &CheckView::openList);

    // With no stored value the guide starts shown.
    m_preview->setGuideShown(userSettings().value(GuideShownKey, true).toBool());
    showCount();
}

QString CheckView::lineText() const
{
    const qsizetype count = m_check->findings().size();
    // %n selects the plural form for the count.
    return count == 0 ? tr("检查：没有问题") : tr("检查：%n 个问题", nullptr, int(count));
}

QStringList CheckView::findingTexts() const
{
    QStringList texts;
    for (const DesignFinding &finding : m_check->findings())
        texts << findingText(m_window, finding);
    return texts;
}

void CheckView::showCount()
{
    const bool clean = m_check->findings().isEmpty();
    m_line->setText(lineText());
    m_line->setAccessibleName(lineText());
    m_line->setIcon(m_line->style()->standardIcon(clean ? QStyle::SP_DialogApplyButton : QStyle::SP_MessageBoxWarning));
    // The list is updated only once it has been made; until then list() gives it the findings when
    // it creates it.
    if (m_list)
        m_list->setFindings(m_check->findings(), findingTexts());
}

CheckList *CheckView::list()
{
    if (!m_list) {
        m_list = new CheckList(m_window);
        connect(m_list, &CheckList::chosen, this, &CheckView::choose);
        connect(m_list, &CheckList::fixChosen, this, &CheckView::fix);
        connect(m_list, &CheckList::guideSwitched, this, &CheckView::switchGuide);
        m_list->setFindings(m_check->findings(), findingTexts());
    }
    // The checkbox is set from the preview's state at each opening rather than kept in step with
    // it.
    m_list->setGuideShown(m_preview->isGuideShown());
    return m_list;
}

void CheckView::openList()
{
    list()->popUp(m_line);
}

void CheckView::choose(const DesignFinding &finding)
{
    m_preview->showPlace(finding);
    // The box's place is changed on the preview itself: the box is selected
    // there, and the arrow keys move it once the view has the focus.
    if (isAboutTheBoxsPlace(finding) && m_preview->selectBox()) {
        m_preview->view()->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_fields->focusField(finding.setting);
}

void CheckView::fix(const DesignFinding &finding)
{
    const std::optional<QString> fixed = fixedSetting(finding, m_model->settings());
    // A finding without a fix changes nothing.
    if (!fixed)
        return;
    // The step is named with the same caption as the fix button.
    m_model->setText(finding.setting, *fixed, ChangeOrigin::step(CheckList::fixCaption(finding)));
}

void CheckView::switchGuide(bool shown)
{
    m_preview->setGuideShown(shown);
    userSettings().setValue(GuideShownKey, shown);
}
