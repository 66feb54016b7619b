#include "compose/composer.h"

#include "base/integertext.h"
#include "base/linebreaks.h"
#include "base/linelist.h"

namespace {

// The full-width comma that separates hot words.
constexpr QChar HotWordDelimiter = u'\uFF0C';

const QString HotWordBlockOpen = QStringLiteral(R"(<div style="line-height:40px;font-size:14px;">)");

// The text input directly followed by the submit button, on one line.
QString inputFragment(const SearchBoxSettings &s, std::int32_t textInputWidth, std::int32_t submitHeight)
{
    return QStringLiteral(R"(<input  style="height:)") + s.edtsousuogao
         + QStringLiteral("px;line-height:") + s.edtsousuogao
         + QStringLiteral("px;font-size:") + s.cbbfontsize
         + QStringLiteral("px;width:") + intToText(textInputWidth)
         + QStringLiteral("px;padding-left:") + s.edtzuosuojin
         + QStringLiteral("px;border:") + s.cbbxiankuan
         + QStringLiteral("px solid ") + s.edtanniubgs
         + QStringLiteral(";background:url(") + s.edtwenbenbg
         + QStringLiteral(") ") + s.edtwenbenbgs
         + QStringLiteral(";color:") + s.edtwenbenzs
         + QStringLiteral(";font-family:") + s.cbbfont
         + QStringLiteral(R"("  type="text"  name="keyword" value=")") + s.edtwenbenzi
         + QStringLiteral(R"(">)")
         + QStringLiteral(R"(<input style="height:)") + intToText(submitHeight)
         + QStringLiteral("px;font-size:") + s.cbbfontsize
         + QStringLiteral("px;width:") + s.edtanniukuan
         + QStringLiteral("px;border:") + s.cbbxiankuan
         + QStringLiteral("px solid ") + s.edtanniubgs
         + QStringLiteral(";background:url(") + s.edtanniubg
         + QStringLiteral(") ") + s.edtanniubgs
         + QStringLiteral(";color:") + s.edtanniuwzs
         + QStringLiteral(";font-family:") + s.cbbfont
         + QStringLiteral(R"(" type="submit" name="submit"  value=")") + s.edtanniuzi
         + QStringLiteral(R"(">)");
}

// The extra link button: a link around a third input.
QString extraButtonFragment(const SearchBoxSettings &s)
{
    return QStringLiteral(R"(<a href=")") + s.edtchaolianjie
         + QStringLiteral(R"(" target="_blank"><input style="cursor:pointer;height:)") + s.edtsousuogao
         + QStringLiteral("px;line-height:") + s.edtsousuogao
         + QStringLiteral("px;font-size:") + s.cbbfontsize
         + QStringLiteral("px;width:") + s.edtshoucangkuan
         + QStringLiteral("px;border:") + s.cbbxiankuan
         + QStringLiteral("px solid ") + s.edtshoucangbgs
         + QStringLiteral(";background:url(") + s.edtshoucangbg
         + QStringLiteral(") ") + s.edtshoucangbgs
         + QStringLiteral(";color:") + s.edtshoucangwzs
         + QStringLiteral(";font-family:") + s.cbbfont
         + QStringLiteral(R"(;text-align:center;" type="shoucang" name="shoucang" value=")") + s.edtshoucangzi
         + QStringLiteral(R"("></a>)");
}

// A link that searches the shop for one hot word.
QString hotWordLink(const SearchBoxSettings &s, const QString &word)
{
    return QStringLiteral(R"(<a style="cursor:pointer;color:)") + s.edtrecise
         + QStringLiteral(";font-family: ") + s.cbbfont
         + QStringLiteral(R"(;text-decoration:none" href=")") + s.edtshop
         + QStringLiteral("/search.htm?keyword=") + word
         + QStringLiteral(R"(" target="_blank">)") + word
         + QStringLiteral("</a>");
}

QString formHead(const SearchBoxSettings &s)
{
    return QStringLiteral(R"(<form style="margin-bottom:0;cursor:pointer;" name="search" method="post" action=")")
         + s.edtshop + QStringLiteral(R"(/search.htm?search=y&v=1" target="_blank">)");
}

QString wrapperText(const SearchBoxSettings &s, std::int32_t overlayHeight, std::int32_t overlayTop,
                    const QString &searchForm)
{
    const QString customAreaOpen = QStringLiteral(R"(<div style="overflow:hidden;height:)") + s.edtzdygao
         + QStringLiteral("px;width:") + s.edtzdykuan
         + QStringLiteral(R"(px;background-color:#ccc">)");
    const QString overlay = QStringLiteral("</div>")
         + QStringLiteral(R"(<div style="height:)") + intToText(overlayHeight)
         + QStringLiteral("px;overflow:hidden;position:relative;top:") + intToText(overlayTop)
         + QStringLiteral("px;left:") + s.edtleft
         + QStringLiteral(R"(px;">)") + searchForm
         + QStringLiteral("</div>");

    // The custom HTML, which may be large, gets its CR LF breaks as it is
    // copied, so the code list usually takes the text over without a second
    // copy (room is left for the final CR LF it adds).
    QString text;
    text.reserve(customAreaOpen.size() + s.mmozidingyi.size() + s.mmozidingyi.size() / 16 + overlay.size() + 2);
    text += customAreaOpen;
    appendWithCrLfBreaks(text, s.mmozidingyi);
    text += overlay;
    return text;
}

} // namespace

QString ComposeSearchBoxCode(const SearchBoxSettings &s)
{
    // The conversions run in this order, so the first bad text is the one reported.
    // Each is converted in a statement of its own to keep that order.
    const std::int32_t wenbenkuan = textToInt(s.edtwenbenkuan);
    const std::int32_t zuosuojin = textToInt(s.edtzuosuojin);
    const std::int32_t sousuogao = textToInt(s.edtsousuogao);
    const std::int32_t xiankuan = textToInt(s.cbbxiankuan);
    const std::int32_t textInputWidth = wrappingSub(wenbenkuan, zuosuojin);
    const std::int32_t submitHeight = wrappingAdd(sousuogao, wrappingMul(2, xiankuan));

    LineList box;
    box.setText(inputFragment(s, textInputWidth, submitHeight));
    if (s.chk2)
        box.setText(box.text() + extraButtonFragment(s));

    LineList hotWords;
    hotWords.setDelimitedText(s.mmoreci, HotWordDelimiter);
    LineList hotWordBlock;
    for (qsizetype i = 0; i < hotWords.count(); ++i)
        hotWordBlock.add(hotWordLink(s, hotWords.item(i)));
    hotWordBlock.setText(HotWordBlockOpen + hotWordBlock.text() + QStringLiteral("</div>"));

    // Hot words above are tested first, then below; with neither they are left out.
    if (s.rb1)
        box.setText(formHead(s) + hotWordBlock.text() + box.text() + QStringLiteral("</form>"));
    else if (s.rb2)
        box.setText(formHead(s) + box.text() + hotWordBlock.text() + QStringLiteral("</form>"));
    else
        box.setText(formHead(s) + box.text() + QStringLiteral("</form>"));

    const std::int32_t overlayHeight = wrappingAdd(sousuogao, 40);
    const std::int32_t top = textToInt(s.edttop);
    const std::int32_t zdygao = textToInt(s.edtzdygao);
    const std::int32_t overlayTop = wrappingSub(top, zdygao);

    LineList code;
    code.setText(wrapperText(s, overlayHeight, overlayTop, box.text()));
    return code.text();
}
