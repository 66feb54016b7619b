#include "compose/composer.h"

#include "compose/hotwords.h"
#include "compose/searchboxmarkup.h"

#include "base/boundedread.h"
#include "base/decimaltext.h"
#include "base/errors.h"
#include "base/integertext.h"
#include "base/linebreaks.h"
#include "base/linelist.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

using namespace SearchBoxMarkup;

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
            text.replace(QuoteEntity.character, QuoteEntity.text);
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
    for (const Entity &e : LinkTextEntities)
        text.replace(e.character, e.text);
    return text;
}

// The look that the text input, the submit button and the extra button share,
// after the box's width: the border, a background image over a background
// colour, the text colour and the font. The border width and the font are the
// same for all three.
QString boxLook(const SearchBoxSettings &s, const QString &borderColour, const QString &image,
    const QString &background, const QString &textColour)
{
    return LookBorder + s.cbbxiankuan + LookBorderStyle + borderColour + LookImage + image + LookBackground + background
         + LookColour + textColour + LookFont + s.cbbfont;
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
    return TextInputOpen + s.edtsousuogao + LineHeight + s.edtsousuogao + FontSize + s.cbbfontsize + Width
         + intToText(contentWidth) + TextInputIndent + s.edtzuosuojin
         + boxLook(s, s.edtanniubgs, s.edtwenbenbg, s.edtwenbenbgs, s.edtwenbenzs) + TextInputValue + s.edtwenbenzi
         + InputClose + SubmitOpen + intToText(submitHeight) + FontSize + s.cbbfontsize + Width + s.edtanniukuan
         + boxLook(s, s.edtanniubgs, s.edtanniubg, s.edtanniubgs, s.edtanniuwzs) + SubmitValue + s.edtanniuzi
         + InputClose;
}

// The extra button: a link drawn as a block of the set size beside the
// inputs, its caption centred on one line and cut at its border as an input
// cuts its text. Being a link, it opens its address in a new tab and takes no
// typing. The caption is the link's text, so "<" is written as an entity.
QString extraButtonFragment(const SearchBoxSettings &s)
{
    QString caption = s.edtshoucangzi;
    caption.replace(LessThanEntity.character, LessThanEntity.text);
    return ExtraOpen + s.edtchaolianjie + ExtraTarget + ExtraStyle + s.edtsousuogao + LineHeight + s.edtsousuogao
         + FontSize + s.cbbfontsize + Width + s.edtshoucangkuan
         + boxLook(s, s.edtshoucangbgs, s.edtshoucangbg, s.edtshoucangbgs, s.edtshoucangwzs) + ExtraCaption + caption
         + LinkClose;
}

// A link that searches the shop for one hot word.
QString hotWordLink(const SearchBoxSettings &s, const QString &word)
{
    return LinkOpen + s.edtrecise + LinkFont + s.cbbfont + LinkAddress + s.edtshop + LinkKeyword
         + keywordInAddress(word) + LinkOpenEnd + linkText(word) + LinkClose;
}

QString formHead(const SearchBoxSettings &s)
{
    return FormOpen + s.edtshop + FormOpenEnd;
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

// The sizes of a design, read in the order in which their errors are
// reported: edtwenbenkuan, edtzuosuojin, edtsousuogao, cbbxiankuan, edttop,
// edtzdygao, then the custom area's width edtzdykuan. They read the texts as
// typed, so that an error names the text the seller sees; each is converted
// in a statement of its own to keep that order.
struct BoxNumbers {
    std::int32_t contentWidth;
    std::int32_t submitHeight;
    std::int32_t overlayHeight;
    std::int32_t overlayTop;
};

BoxNumbers readNumbers(const SearchBoxSettings &settings)
{
    const std::int32_t textInputWidth = settingToInt(settings.edtwenbenkuan, "edtwenbenkuan");
    const std::int32_t leftIndent = settingToInt(settings.edtzuosuojin, "edtzuosuojin");
    const std::int32_t boxHeight = settingToInt(settings.edtsousuogao, "edtsousuogao");
    const std::int32_t borderWidth = settingToInt(settings.cbbxiankuan, "cbbxiankuan");
    BoxNumbers n {};
    n.contentWidth = wrappingSub(textInputWidth, leftIndent);
    n.submitHeight = wrappingAdd(boxHeight, wrappingMul(2, borderWidth));

    // The overlay hides what overflows it, so it grows by as much as what it
    // holds exceeds edtsousuogao and 40: the row of boxes is edtsousuogao and
    // two borders high, and the hot-word row, when shown, 40 more.
    const std::int64_t borders = 2 * std::int64_t(borderWidth);
    const std::int64_t overflow = std::max<std::int64_t>(0, settings.rb1 || settings.rb2 ? borders : borders - 40);
    n.overlayHeight = wrappingAdd(wrappingAdd(boxHeight, 40), std::int32_t(overflow));
    const std::int32_t top = settingToInt(settings.edttop, "edttop");
    const std::int32_t customAreaHeight = settingToInt(settings.edtzdygao, "edtzdygao");
    n.overlayTop = wrappingSub(top, customAreaHeight);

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
    return n;
}

// The custom area's opening tag, before its line breaks are made CR LF.
QString areaTagText(const SearchBoxSettings &escaped)
{
    return AreaOpen + escaped.edtzdygao + Width + escaped.edtzdykuan + AreaOpenEnd;
}

// The hot-word block: one link per hot word, each line ending with CR LF.
QString hotWordBlockText(const SearchBoxSettings &settings, const SearchBoxSettings &escaped, bool withWords)
{
    LineList block;
    if (withWords) {
        for (const QString &word : hotWordsOf(settings.mmoreci))
            block.add(hotWordLink(escaped, word));
    }
    block.setText(HotWordBlockOpen + block.text() + BlockClose);
    return block.text();
}

// The search form: the hot-word block above or below the boxes, or none.
QString searchFormText(const SearchBoxSettings &settings, const SearchBoxSettings &escaped, const BoxNumbers &n,
    const QString &hotWordBlock)
{
    LineList box;
    box.setText(inputFragment(escaped, n.contentWidth, n.submitHeight));
    if (settings.chk2)
        box.setText(box.text() + extraButtonFragment(escaped));
    // Hot words above are tested first, then below; with neither they are left out.
    if (settings.rb1)
        box.setText(formHead(escaped) + hotWordBlock + box.text() + FormClose);
    else if (settings.rb2)
        box.setText(formHead(escaped) + box.text() + hotWordBlock + FormClose);
    else
        box.setText(formHead(escaped) + box.text() + FormClose);
    return box.text();
}

// The overlay block with the search form, before its line breaks are made CR LF.
QString overlayText(const SearchBoxSettings &escaped, const BoxNumbers &n, const QString &searchForm)
{
    return OverlayOpen + intToText(n.overlayHeight) + OverlayTop + intToText(n.overlayTop) + OverlayLeft
         + escaped.edtleft + OverlayOpenEnd + searchForm + BlockClose;
}

bool holdsNul(QStringView text)
{
    return text.contains(QChar(u'\0'));
}

// The size in the code of the hot-word links, counted, not built: each is the
// same markup and texts with the word in its address and as its text,
// followed by CR LF. The count stops once the size passes the limit.
qint64 hotWordLinksSize(const SearchBoxSettings &settings, const SearchBoxSettings &escaped, qint64 size, qint64 limit)
{
    const qint64 linkWithoutWord = codeSize(hotWordLink(escaped, QString())) + 2;
    qint64 links = 0;
    for (const QString &word : hotWordsOf(settings.mmoreci)) {
        if (size + links > limit)
            break;
        links += linkWithoutWord + codeSize(keywordInAddress(word)) + codeSize(linkText(word));
    }
    return links;
}

// A code's parts before they are joined, with the size of the whole code.
struct ComposedParts {
    QString areaTag;   // line breaks not yet CR LF
    QString overlay;   // line breaks not yet CR LF; without its hot words while those are only counted
    qint64 size;
};

// Reads the sizes, composes the custom area's tag and the overlay, and finds
// the size of the whole code without building its hot-word links: the code
// without them is measured as composed (each of its texts appears a fixed
// number of times), the custom HTML (given with CR LF breaks) adds its own
// size (given), and the links are counted. The overlay holds the links only when
// `withHotWords` and the code stays within the limit.
ComposedParts composeParts(const SearchBoxSettings &settings, qint64 customHtmlSize, qint64 limit, bool withHotWords)
{
    const BoxNumbers numbers = readNumbers(settings);
    const SearchBoxSettings escaped = withAttributeQuotes(settings);
    const bool hotWordsShown = settings.rb1 || settings.rb2;
    ComposedParts parts;
    parts.areaTag = areaTagText(escaped);
    parts.overlay = overlayText(escaped, numbers,
        searchFormText(
            settings, escaped, numbers, hotWordsShown ? hotWordBlockText(settings, escaped, false) : QString()));

    // A NUL ends the code's text; the size is that of the code as it then stands.
    if (holdsNul(parts.areaTag) || holdsNul(parts.overlay)) {
        LineList bare;
        bare.setText(parts.areaTag + BlockClose + parts.overlay);
        parts.size = utf8Size(bare.text());
    } else {
        parts.size = codeSize(parts.areaTag) + BlockClose.size() + codeSize(parts.overlay) + LineEnd.size();
    }
    parts.size += customHtmlSize;
    if (hotWordsShown) {
        parts.size += hotWordLinksSize(settings, escaped, parts.size, limit);
        if (withHotWords && parts.size <= limit)
            parts.overlay = overlayText(escaped, numbers,
                searchFormText(settings, escaped, numbers, hotWordBlockText(settings, escaped, true)));
    }
    return parts;
}

// The custom HTML with CR LF breaks: the text itself when it has no other.
QString withCrLfBreaksShared(const QString &text)
{
    return sizeWithCrLfBreaks(text) == text.size() ? text : withCrLfBreaks(text);
}

[[noreturn]] void throwTooLarge()
{
    throw CodeTooLargeError(QCoreApplication::translate("Composer", "The search-box code would be larger than %1 MiB")
                                .arg(InputLimit / (1024 * 1024)));
}

}   // namespace

QString SearchBoxCode::text() const
{
    QString code;
    code.reserve(areaTag.size() + customHtml.size() + AreaClose.size() + overlay.size());
    code += areaTag;
    code += customHtml;
    if (hasBox()) {
        code += AreaClose;
        code += overlay;
    }
    return code;
}

qint64 SearchBoxCode::size() const
{
    return areaTag.size() + customHtml.size() + (hasBox() ? AreaClose.size() + overlay.size() : 0);
}

void SearchBoxComposer::takeCustomHtml(const QString &customHtml)
{
    if (m_customHtmlKnown && sameText(customHtml, m_customHtmlSource))
        return;
    m_customHtmlSource = customHtml;
    m_customHtml = withCrLfBreaksShared(customHtml);
    m_customHtmlSize = utf8Size(m_customHtml);
    m_customHtmlHoldsNul = holdsNul(m_customHtml);
    m_customHtmlKnown = true;
}

SearchBoxCode SearchBoxComposer::compose(const SearchBoxSettings &settings)
{
    takeCustomHtml(settings.mmozidingyi);
    const ComposedParts parts = composeParts(settings, m_customHtmlSize, InputLimit, true);
    if (parts.size > InputLimit)
        throwTooLarge();
    SearchBoxCode code;
    // A NUL ends the code: what stands before it is the whole code, and the
    // box it cut off is not there.
    if (m_customHtmlHoldsNul || holdsNul(parts.areaTag) || holdsNul(parts.overlay)) {
        LineList whole;
        whole.setText(parts.areaTag + m_customHtml + BlockClose + parts.overlay);
        code.areaTag = whole.text();
        return code;
    }
    code.areaTag = withCrLfBreaks(parts.areaTag);
    code.customHtml = m_customHtml;
    code.overlay = withCrLfBreaks(parts.overlay) + LineEnd;
    return code;
}

SearchBoxCode SearchBoxComposer::composeCustomArea(const SearchBoxSettings &settings)
{
    takeCustomHtml(settings.mmozidingyi);
    SearchBoxCode code;
    LineList area;
    area.setText(areaTagText(withAttributeQuotes(settings)) + m_customHtml + BlockClose);
    code.areaTag = area.text();
    return code;
}

qint64 searchBoxCodeSize(const SearchBoxSettings &settings, qint64 limit)
{
    const qint64 customHtmlSize =
        utf8Size(settings.mmozidingyi) + (sizeWithCrLfBreaks(settings.mmozidingyi) - settings.mmozidingyi.size());
    return composeParts(settings, customHtmlSize, limit, false).size;
}

QString composeSearchBoxCode(const SearchBoxSettings &settings)
{
    return SearchBoxComposer().compose(settings).text();
}

namespace {

// Whether an overlay's opening tag, up to its left offset, starts at pos: its
// height and top are numbers as intToText writes them.
bool overlayTagAt(QStringView code, qsizetype pos)
{
    for (const QStringView markup : {OverlayOpen, OverlayTop}) {
        if (!code.mid(pos).startsWith(markup))
            return false;
        pos += markup.size();
        const qsizetype number = intTextLength(code.mid(pos));
        if (number == 0)
            return false;
        pos += number;
    }
    return code.mid(pos).startsWith(OverlayLeft);
}

}   // namespace

std::optional<SearchBoxCodeParts> locateSearchBoxCodeParts(QStringView code)
{
    if (!code.startsWith(AreaOpen))
        return std::nullopt;
    const qsizetype tagTail = code.indexOf(AreaOpenEnd, AreaOpen.size());
    if (tagTail < 0)
        return std::nullopt;
    const qsizetype customHtmlBegin = tagTail + AreaOpenEnd.size();

    // The overlay comes last and holds only the seller's short texts, so the
    // search runs from the end.
    const QString closeThenOverlay = BlockClose + OverlayOpen;
    for (qsizetype at = code.lastIndexOf(closeThenOverlay); at >= customHtmlBegin;
         at = at > 0 ? code.lastIndexOf(closeThenOverlay, at - 1) : -1) {
        const qsizetype overlayBegin = at + BlockClose.size();
        if (overlayTagAt(code, overlayBegin))
            return SearchBoxCodeParts {customHtmlBegin, overlayBegin};
    }
    return std::nullopt;
}
