/*
 * Maps the extraction drop-downs' positions to a scene and a shop edition, and builds the code
 * that extraction copies: unchanged for a shop sign, otherwise wrapped by the banner converter as
 * a freshly opened converter would wrap it. Conversion errors come back out under the key of the
 * setting whose text failed.
 */
#include "banner/extraction.h"

#include "base/errors.h"

#include <QCoreApplication>

namespace {

const char ChooseSceneText[] = QT_TRANSLATE_NOOP("Extraction", "请先在“应用场景”中选择店招或自定义，再提取代码！");

}   // namespace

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

    const QString heightKey = QStringLiteral("edtzdygao");
    const QString widthKey = QStringLiteral("edtzdykuan");
    BannerInputs in;   // a fresh converter's fields
    in.edition = edition;
    in.code = code;
    in.width = width;
    try {
        // in.height still holds the fresh converter's height here, and the derivation compares
        // against it, so it is set only afterwards: a height of 300 gives 280, while the default
        // height or an empty one keeps the default converted height.
        in.convertedHeight = convertedHeightAfter(in.height, height, in.convertedHeight);
    } catch (const ConversionError &e) {
        throw ConversionError(e.message(), heightKey);
    }
    in.height = height;
    try {
        return convertToBanner(in);
    } catch (const SizeError &e) {
        // A block of no size: the width's, or the height's (the converted
        // height follows the height).
        throw e.of(e.name() == QLatin1String(SizeNames::Width) ? widthKey : heightKey);
    } catch (const ConversionError &e) {
        throw ConversionError(e.message(), widthKey);   // the banner reads only the width as a number
    }
}
