#include "banner/extraction.h"

#include <QCoreApplication>

namespace {

const char ChooseSceneText[] = QT_TRANSLATE_NOOP("Extraction", "请先在“应用场景”中选择店招或自定义，再提取代码！");

}   // namespace

const QString ChooseSceneMessage = QString::fromUtf8(ChooseSceneText);

QString chooseSceneMessageInWindowLanguage()
{
    return QCoreApplication::translate("Extraction", ChooseSceneText);
}

std::optional<ExtractionScene> sceneAt(int position)
{
    switch (position) {
    case 0: return ExtractionScene::ShopSign;
    case 1: return ExtractionScene::CustomArea;
    default: return std::nullopt;
    }
}

std::optional<ShopEdition> editionAt(int position)
{
    switch (position) {
    case 0: return ShopEdition::Professional;
    case 1: return ShopEdition::Tmall;
    case 2: return ShopEdition::Basic;
    default: return std::nullopt;
    }
}

QString extractedCode(
    const QString &code, ExtractionScene scene, ShopEdition edition, const QString &width, const QString &height)
{
    if (scene == ExtractionScene::ShopSign)
        return code;

    BannerInputs in;   // a fresh converter's fields
    in.edition = edition;
    in.code = code;
    in.width = width;
    in.convertedHeight = convertedHeightAfter(in.height, height, in.convertedHeight);
    in.height = height;
    return convertToBanner(in);
}
