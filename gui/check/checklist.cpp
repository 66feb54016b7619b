/*
 * Builds the popup listing the design check's findings, the fix buttons and the preview-guide
 * switch, and places it by its anchor. setFindings rebuilds the rows, sizing each for its wrapped
 * text, and keeps the selected row where it can. It then shows only the fix buttons whose kind and
 * setting match a current finding. A row chosen by click or Enter hides the popup and emits
 * chosen, a fix button emits fixChosen with the finding it last matched, and the checkbox forwards
 * its toggles as guideSwitched.
 */
#include "gui/check/checklist.h"

#include "gui/window/windowplacement.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The list's size at the default font: wide enough for a message on two or
// three lines, and at most this high before it scrolls.
constexpr int ListWidth = 440;
constexpr int ListHeight = 260;

// The findings that have a fix, each by the object name of its button, with
// the fix's caption.
struct Fixable {
    const char *button;
    FindingKind kind;
    const char *setting;
    const char *caption;
};
// Kind and setting together pick a fix: SampleText appears twice, told apart by its setting. The
// captions are only marked with QT_TRANSLATE_NOOP and are translated when fixCaption looks them up
// in the CheckList context.
constexpr Fixable Fixables[] = {
    {"btnClearSampleHotWords", FindingKind::SampleText, "mmoreci", QT_TRANSLATE_NOOP("CheckList", "清除示例热词")},
    {"btnSplitHotWords", FindingKind::CommaInHotWord, "mmoreci", QT_TRANSLATE_NOOP("CheckList", "在逗号处拆分热词")},
    {"btnClearSampleCode", FindingKind::SampleText, "mmozidingyi", QT_TRANSLATE_NOOP("CheckList", "清除示例代码")},
};

}   // namespace

CheckList::CheckList(QWidget *parent) : QFrame(parent, Qt::Popup)
{
    setObjectName(QStringLiteral("frmCheckList"));
    setFrameShape(QFrame::StyledPanel);
    setAccessibleName(tr("检查结果"));

    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("lblCheckHeading"));
    m_heading->setWordWrap(true);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lstCheck"));
    m_list->setAccessibleName(tr("问题"));
    m_list->setHeaderHidden(true);
    m_list->setRootIsDecorated(false);
    m_list->setColumnCount(1);
    m_list->setWordWrap(true);
    m_list->setUniformRowHeights(false);
    m_list->setTextElideMode(Qt::ElideNone);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The one column is as wide as the list, so that a long message wraps.
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->setFixedWidth(ListWidth);
    m_heading->setBuddy(m_list);
    // Enter, a double-click and a single click each choose the finding.
    connect(m_list, &QTreeWidget::itemActivated, this, &CheckList::choose);
    connect(m_list, &QTreeWidget::itemClicked, this, &CheckList::choose);

    auto *fixes = new QHBoxLayout;
    fixes->setContentsMargins(0, 0, 0, 0);
    for (const Fixable &fixable : Fixables) {
        // The button starts with a finding that has an empty message; showFixes replaces it with
        // the matching current finding.
        const DesignFinding finding {fixable.kind, QLatin1String(fixable.setting), QString()};
        auto *button = new QPushButton(fixCaption(finding), this);
        button->setObjectName(QLatin1String(fixable.button));
        button->setAutoDefault(false);
        button->hide();
        fixes->addWidget(button);
        // The lambda captures an index rather than a pointer because appending to m_fixes may move
        // its elements; m_fixes is appended to only in this loop.
        const qsizetype index = m_fixes.size();
        m_fixes.append({button, finding});
        connect(button, &QPushButton::clicked, this, [this, index] {
            // The focus is moved after the signal's handlers have run, by the list's state at that
            // point: with no findings left the list is hidden and the checkbox takes it.
            Q_EMIT fixChosen(m_fixes[index].finding);
            // The button goes with its finding: the focus stays in the list.
            if (m_list->isVisible())
                m_list->setFocus(Qt::OtherFocusReason);
            else
                m_guide->setFocus(Qt::OtherFocusReason);
        });
    }
    fixes->addStretch(1);

    m_guide = new QCheckBox(tr("在预览上显示参考线（不进入代码）"), this);
    m_guide->setObjectName(QStringLiteral("chkGuide"));
    m_guide->setToolTip(tr("自定义区的轮廓；150 px 高的店招另标出 120 px 线和底部 30 px 的店铺导航栏"));
    connect(m_guide, &QCheckBox::toggled, this, &CheckList::guideSwitched);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_list);
    layout->addLayout(fixes);
    layout->addWidget(m_guide);
}

// Matches on both kind and setting: SampleText on mmozidingyi gives the sample-code caption, while
// SampleText on a setting not in the table gives the empty text.
QString CheckList::fixCaption(const DesignFinding &finding)
{
    for (const Fixable &fixable : Fixables) {
        if (finding.kind == fixable.kind && finding.setting == QLatin1String(fixable.setting))
            return QCoreApplication::translate("CheckList", fixable.caption);
    }
    return QString();
}

void CheckList::setFindings(const QList<DesignFinding> &findings, const QStringList &texts)
{
    m_findings = findings;
    m_heading->setText(findings.isEmpty() ? tr("没有发现问题：店铺会按设计显示这个搜索框。")
                                          : tr("店铺不会按设计显示的地方（选一项转到它的设置）："));
    // The current row is read before clear() so that the selection can stay at the same position;
    // it is -1 when nothing was selected.
    const int current = m_list->currentIndex().row();
    m_list->clear();
    m_list->setVisible(!findings.isEmpty());
    // The view wraps a long message as it paints it, but sizes its rows for
    // one line: each row is given the height its wrapped text needs.
    const QStyle *style = m_list->style();
    // The room for text is the fixed list width less both frame sides, a scroll bar's width
    // (reserved even while no bar shows) and the horizontal focus margins; each message is wrapped
    // against this width.
    const int textWidth = ListWidth - 2 * m_list->frameWidth() - style->pixelMetric(QStyle::PM_ScrollBarExtent)
                        - 4 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    const QFontMetrics metrics(m_list->font());
    // The total starts with the top and bottom frame; each row then adds its wrapped height plus
    // the vertical focus margins.
    int height = 2 * m_list->frameWidth();
    for (qsizetype i = 0; i < findings.size(); ++i) {
        // texts.value(i) gives an empty string if there are fewer texts than findings.
        auto *item = new QTreeWidgetItem(m_list, {texts.value(i)});
        item->setToolTip(0, texts.value(i));
        // The very tall rectangle lets the measured height grow with the number of wrapped lines;
        // only its height is used.
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, textWidth, 100000), Qt::TextWordWrap, texts.value(i));
        const QSize size(textWidth, wrapped.height() + 2 * (style->pixelMetric(QStyle::PM_FocusFrameVMargin) + 1));
        item->setSizeHint(0, size);
        height += size.height();
    }
    // Past ListHeight the vertical scroll bar appears, which is why its width was taken out of the
    // text width.
    m_list->setFixedHeight(std::min(height, ListHeight));
    if (m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(std::clamp(current, 0, m_list->topLevelItemCount() - 1)));
    showFixes();
    // Only a shown popup is resized here; popUp sizes itself before it opens.
    if (isVisible())
        adjustSize();
}

void CheckList::showFixes()
{
    for (FixButton &fix : m_fixes) {
        const auto found = std::find_if(m_findings.begin(), m_findings.end(),
            [&fix](const DesignFinding &f) { return f.kind == fix.finding.kind && f.setting == fix.finding.setting; });
        if (found != m_findings.end())
            fix.finding = *found;
        fix.button->setVisible(found != m_findings.end());
    }
}

void CheckList::setGuideShown(bool shown)
{
    m_guide->setChecked(shown);
}

void CheckList::choose(QTreeWidgetItem *item)
{
    const int row = m_list->indexOfTopLevelItem(item);
    // Clicks that arrive while the popup is hidden, and rows outside m_findings, are ignored.
    if (!isVisible() || row < 0 || row >= m_findings.size())
        return;
    const DesignFinding finding = m_findings[row];
    // The popup is hidden before chosen is emitted, so a receiver that moves the focus does so
    // with the popup closed.
    hide();
    Q_EMIT chosen(finding);
}

void CheckList::popUp(const QWidget *anchor)
{
    // The size is brought up to date first, because the placement below uses width() and height().
    adjustSize();
    const QRect a(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
    // Above the anchor and right-aligned with it: an anchor at (800, 700) sized 120 × 24 and a
    // list 460 × 320 give (800 + 119 + 1 − 460, 700 − 320) = (460, 380).
    QPoint at(a.right() + 1 - width(), a.top() - height());
    if (const QScreen *screen = anchor->screen()) {
        const QRect room = screen->availableGeometry();
        if (at.y() < room.top())
            at.setY(a.bottom() + 1);   // no room above: below the line
        at = keptInside(room, QRect(at, size()));
    }
    move(at);
    show();
    // The list is hidden when there are no findings, so the checkbox takes the focus instead.
    if (m_list->isVisible())
        m_list->setFocus(Qt::PopupFocusReason);
    else
        m_guide->setFocus(Qt::PopupFocusReason);
}
