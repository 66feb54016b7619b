#pragma once

#include <QChar>
#include <QLatin1StringView>
#include <QStringView>

// The fixed markup of a search-box code: the pieces that stand between the
// seller's texts and the computed numbers, in the order the code holds them.
// The composer writes the code from these pieces, and the design from code
// reads a shop's code back by the same pieces, so that the two cannot drift
// apart: a piece changed here changes what is written and what is read.
namespace SearchBoxMarkup {

// Every line of the code ends with CR LF.
inline constexpr QStringView LineEnd = u"\r\n";

// A character of the seller's texts that the code holds as an entity: a
// double quote inside an attribute value; "&", "<" and ">" in a hot word's
// link text; "<" (and the quote) in the extra button's caption.
struct Entity {
    QChar character;
    QLatin1StringView text;
};
inline constexpr Entity QuoteEntity {u'"', QLatin1StringView("&quot;")};
inline constexpr Entity AmpersandEntity {u'&', QLatin1StringView("&amp;")};
inline constexpr Entity LessThanEntity {u'<', QLatin1StringView("&lt;")};
inline constexpr Entity GreaterThanEntity {u'>', QLatin1StringView("&gt;")};
// A hot word's link text, "&" first, before the others' entities are written.
inline constexpr Entity LinkTextEntities[] = {AmpersandEntity, LessThanEntity, GreaterThanEntity};

// The custom area: <div style="overflow:hidden;height:{edtzdygao}px;width:
// {edtzdykuan}px;background-color:#ccc">{custom HTML}</div>
inline constexpr QStringView AreaOpen = u"<div style=\"overflow:hidden;height:";
inline constexpr QStringView Width = u"px;width:";
inline constexpr QStringView AreaOpenEnd = u"px;background-color:#ccc\">";
inline constexpr QStringView BlockClose = u"</div>";

// The overlay that lays the box over the custom area: <div style="height:
// {overlay height}px;overflow:hidden;position:relative;top:{overlay top}px;
// left:{edtleft}px;">{form}</div>
inline constexpr QStringView OverlayOpen = u"<div style=\"height:";
inline constexpr QStringView OverlayTop = u"px;overflow:hidden;position:relative;top:";
inline constexpr QStringView OverlayLeft = u"px;left:";
inline constexpr QStringView OverlayOpenEnd = u"px;\">";

// The search form: <form ... action="{edtshop}/search.htm?search=y&v=1"
// target="_blank">{hot words above}{boxes}{hot words below}</form>
inline constexpr QStringView FormOpen =
    u"<form style=\"margin-bottom:0;cursor:pointer;\" name=\"search\" method=\"post\" action=\"";
inline constexpr QStringView FormOpenEnd = u"/search.htm?search=y&v=1\" target=\"_blank\">";
inline constexpr QStringView FormClose = u"</form>";

// The hot-word block, one link a line, closed by BlockClose:
// <a style="cursor:pointer;color:{edtrecise};font-family: {cbbfont};
// text-decoration:none" href="{edtshop}/search.htm?keyword={word}"
// target="_blank">{word}</a>
inline constexpr QStringView HotWordBlockOpen = u"<div style=\"line-height:40px;font-size:14px;\">";
inline constexpr QStringView LinkOpen = u"<a style=\"cursor:pointer;color:";
inline constexpr QStringView LinkFont = u";font-family: ";
inline constexpr QStringView LinkAddress = u";text-decoration:none\" href=\"";
inline constexpr QStringView LinkKeyword = u"/search.htm?keyword=";
inline constexpr QStringView LinkOpenEnd = u"\" target=\"_blank\">";
inline constexpr QStringView LinkClose = u"</a>";

// Sizes that the text input, the submit button and the extra button share.
inline constexpr QStringView LineHeight = u"px;line-height:";
inline constexpr QStringView FontSize = u"px;font-size:";

// The look of each box, after its width: px;border:{cbbxiankuan}px solid
// {border colour};background:url({image}) {background};color:{text colour};
// font-family:{cbbfont}
inline constexpr QStringView LookBorder = u"px;border:";
inline constexpr QStringView LookBorderStyle = u"px solid ";
inline constexpr QStringView LookImage = u";background:url(";
inline constexpr QStringView LookBackground = u") ";
inline constexpr QStringView LookColour = u";color:";
inline constexpr QStringView LookFont = u";font-family:";

// The text input: <input  style="height:{edtsousuogao}px;line-height:
// {edtsousuogao}px;font-size:{cbbfontsize}px;width:{content width}
// px;vertical-align:top;box-sizing:content-box;padding:0 0 0 {edtzuosuojin}
// {look}"  type="text"  name="keyword" value="{edtwenbenzi}">
inline constexpr QStringView TextInputOpen = u"<input  style=\"height:";
inline constexpr QStringView TextInputIndent = u"px;vertical-align:top;box-sizing:content-box;padding:0 0 0 ";
inline constexpr QStringView TextInputValue = u"\"  type=\"text\"  name=\"keyword\" value=\"";
inline constexpr QStringView InputClose = u"\">";

// The submit button: <input style="vertical-align:top;height:{submit height}
// px;font-size:{cbbfontsize}px;width:{edtanniukuan}{look}" type="submit"
// name="submit"  value="{edtanniuzi}">
inline constexpr QStringView SubmitOpen = u"<input style=\"vertical-align:top;height:";
inline constexpr QStringView SubmitValue = u"\" type=\"submit\" name=\"submit\"  value=\"";

// The extra button, a link drawn as a box: <a href="{edtchaolianjie}"
// target="_blank" style="...height:{edtsousuogao}px;line-height:
// {edtsousuogao}px;font-size:{cbbfontsize}px;width:{edtshoucangkuan}{look}
// ;text-align:center;">{edtshoucangzi}</a>
inline constexpr QStringView ExtraOpen = u"<a href=\"";
inline constexpr QStringView ExtraTarget = u"\" target=\"_blank\"";
inline constexpr QStringView ExtraStyle = u" style=\"display:inline-block;vertical-align:top;white-space:nowrap;"
                                          u"overflow:hidden;text-decoration:none;cursor:pointer;height:";
inline constexpr QStringView ExtraCaption = u";text-align:center;\">";

}   // namespace SearchBoxMarkup
