#include "gui/bannerextraction.h"

#include "gui/apptitle.h"
#include "gui/tfrmtonglan3.h"

#include <QClipboard>
#include <QGuiApplication>

#include <memory>

namespace {

const QString Caption = QStringLiteral("提示信息");

// A fresh converter window inside the main window, for this call only and
// destroyed on every path. It is driven as a person would: writing the height
// makes the converted height follow it, a bad height fails before the width
// is read, and its convert button puts the banner on the clipboard.
// extractedCode() gives the same text without a window, for the tools.
void copyAsBanner(QWidget *mainWindow, const QString &code, std::optional<ShopEdition> edition,
                  const QString &width, const QString &height)
{
    const auto converter = std::make_unique<Tfrmtonglan3>(mainWindow);
    converter->setObjectName(QStringLiteral("zhuanhua"));
    if (edition)
        converter->selectEdition(*edition);
    converter->setCode(code);
    converter->setWidthText(width);
    converter->setHeightText(height);
    converter->convertAndCopy();
}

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
    switch (*scene) {
    case ExtractionScene::ShopSign:
        QGuiApplication::clipboard()->setText(code);
        break;
    case ExtractionScene::CustomArea:
        copyAsBanner(mainWindow, code, edition, width, height);
        break;
    }
    showInformation(mainWindow, Caption, QStringLiteral("代码调试并提取完毕，放置到店铺自定义源码区中吧！"));
}
