#include "gui/preview/previewguide.h"

#include "gui/preview/previewpatcher.h"

#include "base/errors.h"
#include "base/integertext.h"

#include <QJsonObject>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

namespace {

// A shop sign is 150 px high; the shop's navigation bar covers its bottom
// 30 px, so sellers design for the top 120 px.
constexpr int ShopSignHeight = 150;
constexpr int NavigationBarHeight = 30;

bool isShopSignWithNavigationBar(const SearchBoxSettings &settings)
{
    // The scene is read by its position, as the extraction reads it: the
    // first is the shop sign.
    if (sceneItems().indexOf(settings.cbb2) != 0)
        return false;
    try {
        return textToInt(settings.edtzdygao) == ShopSignHeight;
    } catch (const ConversionError &) {
        return false;
    }
}

}   // namespace

PreviewGuide::PreviewGuide(QWebEngineView *view, PreviewPatcher *patcher) : QObject(view), m_view(view)
{
    connect(patcher, &PreviewPatcher::updated, this, &PreviewGuide::draw);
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
    const bool navigationBar = isShopSignWithNavigationBar(settings);
    if (navigationBar == m_navigationBar)
        return;
    m_navigationBar = navigationBar;
    draw();
}

void PreviewGuide::draw()
{
    QJsonObject options {{QStringLiteral("shown"), m_shown}};
    if (m_navigationBar)
        options.insert(
            QStringLiteral("band"), QJsonObject {{QStringLiteral("top"), ShopSignHeight - NavigationBarHeight},
                                        {QStringLiteral("height"), NavigationBarHeight},
                                        {QStringLiteral("label"), tr("店铺导航栏（底部 30 px）")}});
    else
        options.insert(QStringLiteral("band"), QJsonValue::Null);
    m_view->page()->runJavaScript(
        previewCheckCall(QStringLiteral("drawGuide"), {options}), QWebEngineScript::ApplicationWorld);
}

std::optional<PreviewPart> PreviewGuide::placeOf(const DesignFinding &finding)
{
    const QString &key = finding.setting;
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
    if (!part)
        return false;
    m_view->page()->runJavaScript(
        previewCheckCall(QStringLiteral("showPlace"), {previewPartName(*part)}), QWebEngineScript::ApplicationWorld);
    return true;
}
