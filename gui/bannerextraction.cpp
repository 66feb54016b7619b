#include "gui/bannerextraction.h"

#include "gui/apptitle.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

namespace {

QString caption()
{
    return QCoreApplication::translate("Extraction", "提示信息");
}

}   // namespace

void extractCode(QWidget *mainWindow, const QString &code, std::optional<ExtractionScene> scene,
    std::optional<ShopEdition> edition, const QString &width, const QString &height)
{
    if (code.isEmpty()) {
        showInformation(mainWindow, caption(),
            QCoreApplication::translate("Extraction", "开什么国际玩笑，空空如也，你的先调试好搜索框后再提取我啊！"));
        return;
    }
    if (!scene) {
        // Nothing was copied, so the seller is asked to choose the scene.
        showInformation(mainWindow, caption(), chooseSceneMessageInWindowLanguage());
        return;
    }
    // Without an edition the banner is the converter's initial one,
    // professional. An error names the setting whose field the report names.
    const QString text = extractedCode(code, *scene, edition.value_or(ShopEdition::Professional), width, height);
    QGuiApplication::clipboard()->setText(text);
    showInformation(mainWindow, caption(),
        QCoreApplication::translate("Extraction", "代码调试并提取完毕，放置到店铺自定义源码区中吧！"));
}
