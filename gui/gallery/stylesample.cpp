#include "gui/gallery/stylesample.h"

#include "base/integertext.h"
#include "compose/composer.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QStringList>

#include <algorithm>

namespace {

// A page's own margin around the custom area, as the engine draws it.
constexpr int PageMargin = 8;
// The strip below the area that holds the drawing's frame mark.
constexpr int MarkStrip = 8;
// The largest view drawn; a larger custom area is drawn in part.
constexpr QSize LargestView(2000, 1200);
// The box may stand out below a low custom area: the view is at least this
// high, so that the whole box is drawn.
constexpr int LowestView = 300;

// Raised when the pictures' drawing changes, so that old pictures are not
// taken for new ones.
constexpr const char *DrawingVersion = "style-picture 1";

// Sample hot words, in the window's language, one at a time so that a
// translation cannot change how they are separated.
QStringList sampleHotWords()
{
    return {
        QCoreApplication::translate("StyleSample", "热搜词："),
        QCoreApplication::translate("StyleSample", "新品"),
        QCoreApplication::translate("StyleSample", "连衣裙"),
        QCoreApplication::translate("StyleSample", "包邮"),
    };
}

}   // namespace

SearchBoxSettings styleSampleDesign(const SearchBoxSettings &design, const NamedStyle &style)
{
    SearchBoxSettings sample = withStyle(design, style);
    const SearchBoxSettings defaults;
    sample.edtshop = defaults.edtshop;
    sample.edtchaolianjie = defaults.edtchaolianjie;
    sample.edttop = QStringLiteral("0");
    sample.edtleft = QStringLiteral("0");
    sample.mmoreci = sampleHotWords().join(QStringLiteral("，"));
    sample.mmozidingyi.clear();
    // The name is not drawn: a renamed style keeps its picture.
    sample.cbbsousuostyle.clear();
    return sample;
}

QString styleSamplePage(const SearchBoxSettings &sample)
{
    return composeSearchBoxCode(sample);
}

QSize styleSampleViewSize(const SearchBoxSettings &sample)
{
    // The composer has read both sizes as numbers when it wrote the page.
    const int width = std::clamp(readIntText(sample.edtzdykuan).value_or(0), 1, LargestView.width());
    const int height = std::clamp(readIntText(sample.edtzdygao).value_or(0), LowestView, LargestView.height());
    return {width + 2 * PageMargin, height + 2 * PageMargin + MarkStrip};
}

QString stylePictureKey(const QString &page, QSize viewSize, qreal pixelRatio)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(DrawingVersion);
    hash.addData(QStringLiteral("\n%1x%2@%3\n").arg(viewSize.width()).arg(viewSize.height()).arg(pixelRatio).toUtf8());
    hash.addData(page.toUtf8());
    return QString::fromLatin1(hash.result().toHex().left(32));
}
