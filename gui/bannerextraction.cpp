#include "gui/bannerextraction.h"

#include "gui/apptitle.h"
#include "gui/tfrmtonglan3.h"

#include <QClipboard>
#include <QGuiApplication>

#include <memory>

namespace {

const QString Caption = QStringLiteral("提示信息");

void copyAsBanner(QWidget *mainWindow, const QString &code, int edition, const QString &width,
                  const QString &height)
{
    // The converter lives for this call only, and is destroyed on every path.
    const auto converter = std::make_unique<Tfrmtonglan3>(mainWindow);
    converter->setObjectName(QStringLiteral("zhuanhua"));
    if (edition >= 0 && edition <= 2)
        converter->selectEdition(ShopEdition(edition));   // the drop-down's order is the editions' order
    converter->setCode(code);
    converter->setWidthText(width);
    converter->setHeightText(height);
    converter->btn1Click();
}

} // namespace

void extractCode(QWidget *mainWindow, const QString &code, int scene, int edition, const QString &width,
                 const QString &height)
{
    if (code.isEmpty()) {
        showInformation(mainWindow, Caption, QStringLiteral("开什么国际玩笑，空空如也，你的先调试好搜索框后再提取我啊！"));
        return;
    }
    switch (scene) {
    case 0:
        QGuiApplication::clipboard()->setText(code);
        break;
    case 1:
        copyAsBanner(mainWindow, code, edition, width, height);
        break;
    default:
        // Nothing was copied, so the seller is asked to choose the scene.
        showInformation(mainWindow, Caption, QStringLiteral("请先在“应用场景”中选择店招或自定义，再提取代码！"));
        return;
    }
    showInformation(mainWindow, Caption, QStringLiteral("代码调试并提取完毕，放置到店铺自定义源码区中吧！"));
}
