#include "banner/bannerconverter.h"

#include "base/integertext.h"

namespace {

const QString DataTitle = QStringLiteral("本代码由Tarvisk装修助手自动生成");

// The inner block is shifted left by the offset. A negative offset shifts it
// right: its negation follows "left:", never a second minus sign.
QString leftOffset(const QString &offset)
{
    return offset.startsWith(u'-') ? QStringLiteral("left:") + offset.mid(1) : QStringLiteral("left:-") + offset;
}

// The two banner templates differ only in these pieces.
struct BannerTemplate {
    QString outerOpen;   // "<div style=" (Tmall) or "<div  style=" (two blanks)
    QString className;   // of the sized block and the shifted inner block
    QString sizedClose;   // end of the sized block's opening tag
};

// Template A.
const BannerTemplate Tmall = {
    QStringLiteral("<div style=\"height:"), QStringLiteral("sn-simple-logo"), QStringLiteral("\">")};
// Template B, for the professional and the basic edition.
const BannerTemplate Footer = {
    QStringLiteral("<div  style=\"height:"), QStringLiteral("most-footer footer-more-trigger"), QStringLiteral("\"> ")};

QString banner(const BannerTemplate &t, const BannerInputs &in, const QString &width, const QString &offset)
{
    return t.outerOpen + in.convertedHeight + QStringLiteral(R"(px;">)") + QStringLiteral(R"(<div data-title=")")
         + DataTitle + QStringLiteral(R"(" class=")") + t.className + QStringLiteral(R"(" style="left:50%;width:)")
         + width + QStringLiteral("px;height:") + in.height + QStringLiteral("px;")
         + QStringLiteral(
             "right:auto;top:auto;padding:0;border:none;left:auto;z-index:1;background-color: transparent; ")
         + t.sizedClose + QStringLiteral(R"(<div class=")") + t.className + QStringLiteral(R"(" style=")")
         + leftOffset(offset) + QStringLiteral(R"(px;top:0px;border:none;padding:0;background-color: transparent; ">)")
         + in.code + QStringLiteral("</div></div></div>");
}

}   // namespace

QString convertToBanner(const BannerInputs &in, QChar separator)
{
    // All three offsets first, whatever the edition: a bad width, or one of
    // no size, stops here. The code gets periods: the basic offset re-reads
    // the printed professional offset with one.
    const long double width = positiveSize(QLatin1String(SizeNames::Width), in.width, separator);
    const QString tmallOffset = floatToText((width - 990) * 0.5L);
    const QString professionalOffset = floatToText((width - 950) * 0.5L);
    const QString basicOffset = floatToText(textToFloat(professionalOffset, u'.') + 200);
    const QString codeWidth = decimalForCode(in.width, separator);

    if (!in.edition)
        return in.previousOutput;

    // A block of no height, or a negative one, shows nothing of the code.
    refuseNonPositiveCssSize(QLatin1String(SizeNames::Height), in.height);
    refuseNonPositiveCssSize(QLatin1String(SizeNames::ConvertedHeight), in.convertedHeight);
    switch (*in.edition) {
    case ShopEdition::Tmall: return banner(Tmall, in, codeWidth, tmallOffset);
    case ShopEdition::Professional: return banner(Footer, in, codeWidth, professionalOffset);
    case ShopEdition::Basic: return banner(Footer, in, codeWidth, basicOffset);
    }
    return in.previousOutput;
}

QString convertedHeightAfter(const QString &before, const QString &height, const QString &converted)
{
    if (height == before || height.isEmpty())
        return converted;
    return intToText(wrappingSub(textToInt(height), 20));
}
