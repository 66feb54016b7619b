#include "gui/bannerextraction.h"

#include "compose/storedvalues.h"
#include "gui/apptitle.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

namespace {

QString caption()
{
    return QCoreApplication::translate("Extraction", "提示信息");
}

// The edition as the window's drop-down shows it (专业版, 天猫版, 基础版), in
// the window's language.
QString editionName(ShopEdition edition)
{
    return displayName(shopTypeItems().at(int(edition)));
}

// A confirmation of 提取 with the design check's findings counted and the
// first named; the confirmation alone without findings.
QString withCheckFindings(const QString &message, const QStringList &findings)
{
    if (findings.isEmpty())
        return message;
    return QCoreApplication::translate("Extraction",
        "%1\n\n不过检查发现 %n 个问题，店铺不会完全按设计显示。第一个——%2\n全部问题见预览下方的“检查”。", nullptr,
        int(findings.size()))
        .arg(message, findings.first());
}

}   // namespace

QString bannerCopiedMessage(ShopEdition edition, const QString &width, const QString &height)
{
    return QCoreApplication::translate("Extraction", "已复制%1通栏代码（%2 × %3）")
        .arg(editionName(edition), width.trimmed(), height.trimmed());
}

void extractCode(QWidget *mainWindow, const QString &code, std::optional<ExtractionScene> scene,
    std::optional<ShopEdition> edition, const QString &width, const QString &height, const QStringList &findings)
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
    const ShopEdition bannerEdition = edition.value_or(ShopEdition::Professional);
    const QString text = extractedCode(code, *scene, bannerEdition, width, height);
    QGuiApplication::clipboard()->setText(text);
    const QString done =
        *scene == ExtractionScene::ShopSign
            ? QCoreApplication::translate("Extraction", "代码调试并提取完毕，放置到店铺自定义源码区中吧！")
            : QCoreApplication::translate(
                "Extraction", "代码调试完毕，已转化为%1通栏代码（%2 × %3）并复制，放置到店铺自定义源码区中吧！")
                  .arg(editionName(bannerEdition), width.trimmed(), height.trimmed());
    showInformation(mainWindow, caption(), withCheckFindings(done, findings));
}
