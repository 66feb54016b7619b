#include "gui/bannerextraction.h"

#include "gui/apptitle.h"
#include "base/integertext.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

namespace {

QString caption()
{
    return QCoreApplication::translate("Extraction", "提示信息");
}

bool settingToIntFails(const QString &text)
{
    try {
        textToInt(text);
        return false;
    } catch (const ConversionError &) {
        return true;
    }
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
    // Without an edition the banner is the converter's initial one, professional.
    QString text;
    try {
        text = extractedCode(code, *scene, edition.value_or(ShopEdition::Professional), width, height);
    } catch (const SizeError &e) {
        // A block of no size: the width's, or the height's (the converted
        // height follows the height).
        throw e.of(
            e.name() == QLatin1String(SizeNames::Width) ? QStringLiteral("edtzdykuan") : QStringLiteral("edtzdygao"));
    } catch (const ConversionError &e) {
        // The height is converted first: the error is the width's once the height converts.
        throw ConversionError(
            e.message(), settingToIntFails(height) ? QStringLiteral("edtzdygao") : QStringLiteral("edtzdykuan"));
    }
    QGuiApplication::clipboard()->setText(text);
    showInformation(mainWindow, caption(),
        QCoreApplication::translate("Extraction", "代码调试并提取完毕，放置到店铺自定义源码区中吧！"));
}
