/*
 * Draws the design check's guide on the preview and points out a finding's part, both by running
 * the check script in the page's application world. The patcher's updated signal marks that a
 * preview page exists and redraws the guide. setShown and setDesign redraw only when their value
 * changes. draw() does nothing before the first patch, so the order of calls is free. placeOf maps
 * a finding's setting to a preview part, and showPlace asks the script to outline it.
 */
#include "gui/preview/previewguide.h"

#include "gui/preview/previewpatcher.h"

#include <QJsonObject>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

PreviewGuide::PreviewGuide(QWebEngineView *view, PreviewPatcher *patcher) : QObject(view), m_view(view)
{
    // Each patch the patcher reports redraws the guide on the page it just showed.
    connect(patcher, &PreviewPatcher::updated, this, [this] {
        m_pageGiven = true;
        draw();
    });
}

void PreviewGuide::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    draw();
}

void PreviewGuide::setDesign(const SearchBoxSettings &settings)
{
    // Only a changed bar (or a change between bar and none) reaches the page.
    const std::optional<NavigationBar> navigationBar = navigationBarOf(settings);
    if (navigationBar == m_navigationBar)
        return;
    m_navigationBar = navigationBar;
    draw();
}

void PreviewGuide::draw()
{
    // Before the first preview page the view shows the start page, or is
    // on its way to the preview: nothing to guide, and no script is run
    // into a page that is about to go.
    if (!m_pageGiven)
        return;
    // The script gets {shown, band}: band holds the bar's top, height and label, or null so that
    // no band is shaded.
    QJsonObject options {{QStringLiteral("shown"), m_shown}};
    if (m_navigationBar)
        options.insert(QStringLiteral("band"), QJsonObject {{QStringLiteral("top"), m_navigationBar->top},
                                                   {QStringLiteral("height"), m_navigationBar->height},
                                                   {QStringLiteral("label"), tr("店铺导航栏（底部 30 px）")}});
    else
        options.insert(QStringLiteral("band"), QJsonValue::Null);
    m_view->page()->runJavaScript(
        previewCheckCall(QStringLiteral("drawGuide"), {options}), QWebEngineScript::ApplicationWorld);
}

std::optional<PreviewPart> PreviewGuide::placeOf(const DesignFinding &finding)
{
    const QString &key = finding.setting;
    // Settings not listed here have no place on the preview.
    if (key == u"edtleft" || key == u"edttop")
        return PreviewPart::Box;
    if (key == u"mmoreci")
        return PreviewPart::HotWordRow;
    if (key == u"edtwenbenbg")
        return PreviewPart::TextField;
    if (key == u"edtanniuzi" || key == u"edtanniubg")
        return PreviewPart::SubmitButton;
    if (key == u"edtshoucangzi" || key == u"edtshoucangbg" || key == u"edtchaolianjie")
        return PreviewPart::ExtraButton;
    if (key == u"mmozidingyi")
        return PreviewPart::Area;
    return std::nullopt;
}

bool PreviewGuide::showPlace(const DesignFinding &finding)
{
    const auto part = placeOf(finding);
    // No script is run for a finding without a place.
    if (!part)
        return false;
    m_view->page()->runJavaScript(
        previewCheckCall(QStringLiteral("showPlace"), {previewPartName(*part)}), QWebEngineScript::ApplicationWorld);
    return true;
}
