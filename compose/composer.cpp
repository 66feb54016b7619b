#include "compose/composer.h"

#include "compose/hotwords.h"

#include "base/boundedread.h"
#include "base/decimaltext.h"
#include "base/errors.h"
#include "base/integertext.h"
#include "base/linebreaks.h"
#include "base/linelist.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The fixed markup that wrapperText puts around the custom area's sizes and
// around the overlay's computed position; locateSearchBoxCodeParts finds the
// parts of the code by it.
constexpr QStringView CustomAreaTagHead = u"<div style=\"overflow:hidden;height:";
constexpr QStringView CustomAreaTagTail = u"px;background-color:#ccc\">";
constexpr QStringView CustomAreaClose = u"</div>";
constexpr QStringView OverlayTagHead = u"<div style=\"height:";
constexpr QStringView OverlayTagTop = u"px;overflow:hidden;position:relative;top:";
constexpr QStringView OverlayTagLeft = u"px;left:";

const QString HotWordBlockOpen = QStringLiteral(R"(<div style="line-height:40px;font-size:14px;">)");

// The settings as they go inside double-quoted attribute values: a double
// quote in a font name such as "Microsoft YaHei", a caption or an address
// would otherwise end the value early, so each one becomes &quot;. Nothing
// else changes. The custom HTML is the seller's own markup and goes in as it
// is; the hot words are encoded where they are placed (hotWordLink).
SearchBoxSettings withAttributeQuotes(const SearchBoxSettings &settings)
{
    SearchBoxSettings escaped = settings;
    for (const TextSettingField &f : textSettingFields()) {
        QString &text = escaped.*(f.member);
        if (f.member != &SearchBoxSettings::mmozidingyi && f.member != &SearchBoxSettings::mmoreci
            && text.contains(u'"'))
            text.replace(u'"', QStringLiteral("&quot;"));
    }
    return escaped;
}

// A hot word as the value of keyword= in a link address. ASCII outside the
// letters, the digits and - _ . ! ~ * ' ( ) is written as %XX, so that "&",
// "#", "+", "%" and blanks search for themselves instead of ending the value
// or being read as something else. Characters beyond ASCII stay as they are:
// the shopper's browser encodes them in the shop page's own character set,
// which is what the shop's search expects.
QString keywordInAddress(const QString &word)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    auto keptAsIs = [](char16_t c) {
        return c >= 0x80 || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
            || QStringView(u"-_.!~*'()").contains(QChar(c));
    };
    QString out;
    out.reserve(word.size());
    for (const QChar c : word) {
        if (keptAsIs(c.unicode())) {
            out += c;
        } else {
            out += u'%';
            out += QLatin1Char(Hex[c.unicode() >> 4]);
            out += QLatin1Char(Hex[c.unicode() & 0xF]);
        }
    }
    return out;
}

// A hot word as the text of its link: markup characters are shown, not parsed.
QString linkText(const QString &word)
{
    QString text = word;
    text.replace(u'&', QStringLiteral("&amp;"))
        .replace(u'<', QStringLiteral("&lt;"))
        .replace(u'>', QStringLiteral("&gt;"));
    return text;
}

// The look that the text input, the submit button and the extra button share:
// the border, a background image over a background colour, the text colour
// and the font. The border width and the font are the same for all three.
QString boxLook(const SearchBoxSettings &s, const QString &borderColour, const QString &image,
    const QString &background, const QString &textColour)
{
    return QStringLiteral("border:") + s.cbbxiankuan + QStringLiteral("px solid ") + borderColour
         + QStringLiteral(";background:url(") + image + QStringLiteral(") ") + background + QStringLiteral(";color:")
         + textColour + QStringLiteral(";font-family:") + s.cbbfont;
}

// The text input directly followed by the submit button, on one line. The
// text input's CSS width leaves out its left indent, which is padding on top:
// its box is sized by its content in every page, including pages without a
// document type, where browsers would otherwise count border and padding in,
// and its other padding is reset, so that inside its border it is exactly
// edtwenbenkuan wide and edtsousuogao high. Browsers size buttons with their
// border, so the submit height counts the border twice. All boxes of the row
// align at their tops: their texts' baselines differ by a pixel or so
// between a text input and a button.
QString inputFragment(const SearchBoxSettings &s, std::int32_t contentWidth, std::int32_t submitHeight)
{
    return QStringLiteral(R"(<input  style="height:)") + s.edtsousuogao + QStringLiteral("px;line-height:")
         + s.edtsousuogao + QStringLiteral("px;font-size:") + s.cbbfontsize + QStringLiteral("px;width:")
         + intToText(contentWidth) + QStringLiteral("px;vertical-align:top;box-sizing:content-box;padding:0 0 0 ")
         + s.edtzuosuojin + QStringLiteral("px;")
         + boxLook(s, s.edtanniubgs, s.edtwenbenbg, s.edtwenbenbgs, s.edtwenbenzs)
         + QStringLiteral(R"("  type="text"  name="keyword" value=")") + s.edtwenbenzi + QStringLiteral(R"(">)")
         + QStringLiteral(R"(<input style="vertical-align:top;height:)") + intToText(submitHeight)
         + QStringLiteral("px;font-size:") + s.cbbfontsize + QStringLiteral("px;width:") + s.edtanniukuan
         + QStringLiteral("px;") + boxLook(s, s.edtanniubgs, s.edtanniubg, s.edtanniubgs, s.edtanniuwzs)
         + QStringLiteral(R"(" type="submit" name="submit"  value=")") + s.edtanniuzi + QStringLiteral(R"(">)");
}

// The extra button: a link drawn as a block of the set size beside the
// inputs, its caption centred on one line and cut at its border as an input
// cuts its text. Being a link, it opens its address in a new tab and takes no
// typing. The caption is the link's text, so "<" is written as an entity.
QString extraButtonFragment(const SearchBoxSettings &s)
{
    QString caption = s.edtshoucangzi;
    caption.replace(u'<', QStringLiteral("&lt;"));
    return QStringLiteral(R"(<a href=")") + s.edtchaolianjie
         + QStringLiteral(R"(" target="_blank" style="display:inline-block;vertical-align:top;)"
                          R"(white-space:nowrap;overflow:hidden;text-decoration:none;cursor:pointer;height:)")
         + s.edtsousuogao + QStringLiteral("px;line-height:") + s.edtsousuogao + QStringLiteral("px;font-size:")
         + s.cbbfontsize + QStringLiteral("px;width:") + s.edtshoucangkuan + QStringLiteral("px;")
         + boxLook(s, s.edtshoucangbgs, s.edtshoucangbg, s.edtshoucangbgs, s.edtshoucangwzs)
         + QStringLiteral(R"(;text-align:center;">)") + caption + QStringLiteral("</a>");
}

// A link that searches the shop for one hot word.
QString hotWordLink(const SearchBoxSettings &s, const QString &word)
{
    return QStringLiteral(R"(<a style="cursor:pointer;color:)") + s.edtrecise + QStringLiteral(";font-family: ")
         + s.cbbfont + QStringLiteral(R"(;text-decoration:none" href=")") + s.edtshop
         + QStringLiteral("/search.htm?keyword=") + keywordInAddress(word) + QStringLiteral(R"(" target="_blank">)")
         + linkText(word) + QStringLiteral("</a>");
}

QString formHead(const SearchBoxSettings &s)
{
    return QStringLiteral(R"(<form style="margin-bottom:0;cursor:pointer;" name="search" method="post" action=")")
         + s.edtshop + QStringLiteral(R"(/search.htm?search=y&v=1" target="_blank">)");
}

QString wrapperText(
    const SearchBoxSettings &s, std::int32_t overlayHeight, std::int32_t overlayTop, const QString &searchForm)
{
    const QString customAreaOpen =
        CustomAreaTagHead + s.edtzdygao + QStringLiteral("px;width:") + s.edtzdykuan + CustomAreaTagTail;
    const QString overlay = CustomAreaClose + OverlayTagHead + intToText(overlayHeight) + OverlayTagTop
                          + intToText(overlayTop) + OverlayTagLeft + s.edtleft + QStringLiteral(R"(px;">)") + searchForm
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

// How many bytes the text takes in UTF-8, as the code is written and copied.
// An unpaired surrogate counts as three bytes, as many as a replacement
// character takes, so the count never falls short.
qint64 utf8Size(QStringView text)
{
    qint64 size = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            size += 1;
        } else if (c < 0x800) {
            size += 2;
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            size += 4;
            ++i;
        } else {
            size += 3;
        }
    }
    return size;
}

// How many bytes the text takes in the code: in UTF-8, with each lone CR or LF
// grown to the CR LF that the code's line list writes. Within a hot-word link
// a word's texts stand between markup characters, so their breaks pair up
// exactly as they do in the whole code.
qint64 codeSize(QStringView text)
{
    return utf8Size(text) + (sizeWithCrLfBreaks(text) - text.size());
}

QString composeCode(const SearchBoxSettings &settings)
{
    // The conversions run in this order, so the first bad text is the one reported.
    // Each is converted in a statement of its own to keep that order. They read
    // the texts as typed, so that an error names the text the seller sees.
    const std::int32_t textInputWidth = settingToInt(settings.edtwenbenkuan, "edtwenbenkuan");
    const std::int32_t leftIndent = settingToInt(settings.edtzuosuojin, "edtzuosuojin");
    const std::int32_t boxHeight = settingToInt(settings.edtsousuogao, "edtsousuogao");
    const std::int32_t borderWidth = settingToInt(settings.cbbxiankuan, "cbbxiankuan");
    const std::int32_t contentWidth = wrappingSub(textInputWidth, leftIndent);
    const std::int32_t submitHeight = wrappingAdd(boxHeight, wrappingMul(2, borderWidth));

    const SearchBoxSettings escaped = withAttributeQuotes(settings);

    LineList box;
    box.setText(inputFragment(escaped, contentWidth, submitHeight));
    if (settings.chk2)
        box.setText(box.text() + extraButtonFragment(escaped));

    LineList hotWordBlock;
    for (const QString &word : hotWordsOf(settings.mmoreci))
        hotWordBlock.add(hotWordLink(escaped, word));
    hotWordBlock.setText(HotWordBlockOpen + hotWordBlock.text() + QStringLiteral("</div>"));

    // Hot words above are tested first, then below; with neither they are left out.
    if (settings.rb1)
        box.setText(formHead(escaped) + hotWordBlock.text() + box.text() + QStringLiteral("</form>"));
    else if (settings.rb2)
        box.setText(formHead(escaped) + box.text() + hotWordBlock.text() + QStringLiteral("</form>"));
    else
        box.setText(formHead(escaped) + box.text() + QStringLiteral("</form>"));

    // The overlay hides what overflows it, so it grows by as much as what it
    // holds exceeds edtsousuogao and 40: the row of boxes is edtsousuogao and
    // two borders high, and the hot-word row, when shown, 40 more.
    const std::int64_t borders = 2 * std::int64_t(borderWidth);
    const std::int64_t overflow = std::max<std::int64_t>(0, settings.rb1 || settings.rb2 ? borders : borders - 40);
    const std::int32_t overlayHeight = wrappingAdd(wrappingAdd(boxHeight, 40), std::int32_t(overflow));
    const std::int32_t top = settingToInt(settings.edttop, "edttop");
    const std::int32_t customAreaHeight = settingToInt(settings.edtzdygao, "edtzdygao");
    const std::int32_t overlayTop = wrappingSub(top, customAreaHeight);

    // The custom area's width goes into the code as typed; it must read as a
    // positive number, as the banner reads it. Any refusal is a size of no
    // block: the code had taken such a width as it stood.
    try {
        positiveSize(QLatin1String(SizeNames::Width), settings.edtzdykuan);
    } catch (const SizeError &e) {
        throw e.of(QStringLiteral("edtzdykuan"));
    } catch (const ConversionError &e) {
        throw SizeError(QString(), e.message(), e.message(), QStringLiteral("edtzdykuan"));
    }

    LineList code;
    code.setText(wrapperText(escaped, overlayHeight, overlayTop, box.text()));
    return code.text();
}

}   // namespace

qint64 searchBoxCodeSize(const SearchBoxSettings &settings, qint64 limit)
{
    // Each hot word repeats the shop address, the font and the link colour,
    // so a small design can ask for gigabytes of code. The code without the
    // hot words and the custom HTML is composed as it is (each of its texts
    // appears a fixed number of times); the custom HTML adds its own size
    // with CR LF breaks, and the hot-word links are counted, not built.
    SearchBoxSettings bare = settings;
    bare.mmoreci.clear();
    bare.mmozidingyi.clear();
    qint64 size = utf8Size(composeCode(bare)) + utf8Size(settings.mmozidingyi)
                + (sizeWithCrLfBreaks(settings.mmozidingyi) - settings.mmozidingyi.size());
    if (settings.rb1 || settings.rb2) {
        // A link is the same markup and texts for every word, with the word in
        // its address and as its text; it is followed by CR LF.
        const SearchBoxSettings escaped = withAttributeQuotes(settings);
        const qint64 linkWithoutWord = codeSize(hotWordLink(escaped, QString())) + 2;
        for (const QString &word : hotWordsOf(settings.mmoreci)) {
            if (size > limit)
                break;
            size += linkWithoutWord + codeSize(keywordInAddress(word)) + codeSize(linkText(word));
        }
    }
    return size;
}

QString ComposeSearchBoxCode(const SearchBoxSettings &settings)
{
    if (searchBoxCodeSize(settings, InputLimit) > InputLimit)
        throw CodeTooLargeError(
            QCoreApplication::translate("Composer", "The search-box code would be larger than %1 MiB")
                .arg(InputLimit / (1024 * 1024)));
    return composeCode(settings);
}

namespace {

// Skips a whole number as intToText writes it; returns its end, or -1.
qsizetype skipIntText(QStringView text, qsizetype pos)
{
    if (pos < text.size() && text[pos] == u'-')
        ++pos;
    const qsizetype digits = pos;
    while (pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9')
        ++pos;
    return pos > digits ? pos : -1;
}

// Whether an overlay's opening tag, up to its left offset, starts at pos.
bool overlayTagAt(QStringView code, qsizetype pos)
{
    if (!code.mid(pos).startsWith(OverlayTagHead))
        return false;
    pos = skipIntText(code, pos + OverlayTagHead.size());
    if (pos < 0 || !code.mid(pos).startsWith(OverlayTagTop))
        return false;
    pos = skipIntText(code, pos + OverlayTagTop.size());
    return pos >= 0 && code.mid(pos).startsWith(OverlayTagLeft);
}

}   // namespace

std::optional<SearchBoxCodeParts> locateSearchBoxCodeParts(QStringView code)
{
    if (!code.startsWith(CustomAreaTagHead))
        return std::nullopt;
    const qsizetype tagTail = code.indexOf(CustomAreaTagTail, CustomAreaTagHead.size());
    if (tagTail < 0)
        return std::nullopt;
    const qsizetype customHtmlBegin = tagTail + CustomAreaTagTail.size();

    // The overlay comes last and holds only the seller's short texts, so the
    // search runs from the end.
    const QString closeThenOverlay = CustomAreaClose.toString() + OverlayTagHead.toString();
    for (qsizetype at = code.lastIndexOf(closeThenOverlay); at >= customHtmlBegin;
         at = at > 0 ? code.lastIndexOf(closeThenOverlay, at - 1) : -1) {
        const qsizetype overlayBegin = at + CustomAreaClose.size();
        if (overlayTagAt(code, overlayBegin))
            return SearchBoxCodeParts {customHtmlBegin, overlayBegin};
    }
    return std::nullopt;
}
