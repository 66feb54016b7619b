#include "gui/bannerextraction.h"

#include "gui/apptitle.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

const QString Caption = QStringLiteral("提示信息");

} // namespace

void extractCode(QWidget *mainWindow, const QString &code, std::optional<ExtractionScene> scene,
                 std::optional<ShopEdition> edition, const QString &width, const QString &height)
{
    if (code.isEmpty()) {
        showInformation(mainWindow, Caption, QStringLiteral("开什么国际玩笑，空空如也，你的先调试好搜索框后再提取我啊！"));
        return;
    }
    if (!scene) {
        // Nothing was copied, so the seller is asked to choose the scene.
        showInformation(mainWindow, Caption, ChooseSceneMessage);
        return;
    }
    // Without an edition the banner is the converter's initial one, professional.
    const QString text = extractedCode(code, *scene, edition.value_or(ShopEdition::Professional), width, height);
    QGuiApplication::clipboard()->setText(text);
    showInformation(mainWindow, Caption, QStringLiteral("代码调试并提取完毕，放置到店铺自定义源码区中吧！"));
}
