#include "compose/designcheck.h"

#include "compose/hotwords.h"

#include "base/decimaltext.h"
#include "base/errors.h"
#include "base/integertext.h"

#include <QCoreApplication>
#include <QUrl>

#include <algorithm>

namespace {

// How many hot words or places a message names before it says how many more.
constexpr qsizetype NamedAtMost = 3;
// Longer words are cut in a message, so that one line names several.
constexpr qsizetype NamedWordLength = 20;

// The hot-word row's height (the composer's hot-word block).
constexpr long double HotWordRowHeight = 40;
// A shop sign's height, and the navigation bar the shop lays over its bottom.
constexpr int ShopSignHeight = 150;
constexpr int NavigationBarHeight = 30;

const QStringList &sampleHotWords()
{
    static const QStringList words = hotWordsOf(SearchBoxSettings {}.mmoreci);
    return words;
}

// The custom HTML's sample text, without the line break after it.
const QString &sampleCustomText()
{
    static const QString text = SearchBoxSettings {}.mmozidingyi.trimmed();
    return text;
}

// A word or text as a message names it: in the message language's quotes,
// with control characters as blanks, so that a finding stays one line, and
// a seller's word cut when long.
enum class Length { Cut, Whole };
QString quoted(QString text, Length length = Length::Cut)
{
    for (QChar &c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = u' ';
    if (length == Length::Cut && text.size() > NamedWordLength) {
        // Not between the two halves of a character beyond the BMP.
        const qsizetype kept = text[NamedWordLength - 2].isHighSurrogate() ? NamedWordLength - 2 : NamedWordLength - 1;
        text = text.left(kept) + u'…';
    }
    return QCoreApplication::translate("DesignCheck", "\"%1\"", "a word or text that a message names").arg(text);
}

// How a message joins the names of a list in its language: "a, b", then
// "a, b and c", then "a, b, c and 4 more" when there are more than named.
struct ListWords {
    QString next;   // "%1, %2"
    QString last;   // "%1 and %2"
    QString more;   // "%1 and %2 more"
};

QString namedList(const QStringList &names, qsizetype total, const ListWords &words)
{
    QString list;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (i == 0)
            list = names[i];
        else if (i + 1 < names.size() || total > names.size())
            list = words.next.arg(list, names[i]);
        else
            list = words.last.arg(list, names[i]);
    }
    if (total > names.size())
        list = words.more.arg(list).arg(total - names.size());
    return list;
}

// Words in quotes, at most `atMost` of the `total` named.
QString quotedList(const QStringList &words, qsizetype total, qsizetype atMost = NamedAtMost)
{
    QStringList names;
    for (const QString &word : words.first(std::min(words.size(), atMost)))
        names << quoted(word);
    return namedList(names, total,
        {QCoreApplication::translate("DesignCheck", "%1, %2", "a list of quoted words"),
            QCoreApplication::translate("DesignCheck", "%1 and %2", "the last of a list of quoted words"),
            QCoreApplication::translate("DesignCheck", "%1 and %2 more", "more quoted words")});
}

// A number of pixels as a message gives it.
QString pixels(long double value)
{
    return floatToText(value);
}

// Reads a size without throwing: nothing for a text that is no number.
template<typename Read> std::optional<long double> readSize(Read read)
{
    try {
        return read();
    } catch (const ConversionError &) {
        return std::nullopt;
    }
}

std::optional<long double> wholeNumber(const QString &text)
{
    const std::optional<std::int32_t> number = readIntText(text);
    return number ? std::optional<long double>(*number) : std::nullopt;
}

// A size that goes into the code's CSS as typed: a browser reads it with a
// period.
std::optional<long double> cssNumber(const QString &text)
{
    return readSize([&] { return textToFloat(text, u'.'); });
}

// The box as a browser lays it out from the composed code: the text input
// (edtwenbenkuan inside its border), the submit button (edtanniukuan with its
// border) and the extra button (edtshoucangkuan inside its border) side by
// side, aligned at their tops, edtsousuogao high inside their borders; the
// 40 px hot-word row above or below them when it holds a word.
void checkBoxPlace(const SearchBoxSettings &s, bool hotWordRow, QList<DesignFinding> &out)
{
    const auto left = cssNumber(s.edtleft);
    const auto top = wholeNumber(s.edttop);
    const auto inputWidth = wholeNumber(s.edtwenbenkuan);
    const auto height = wholeNumber(s.edtsousuogao);
    const auto border = wholeNumber(s.cbbxiankuan);
    const auto submitWidth = cssNumber(s.edtanniukuan);
    const auto extraWidth = s.chk2 ? cssNumber(s.edtshoucangkuan) : std::optional<long double>(0);
    const auto areaWidth = readSize([&] { return textToFloat(s.edtzdykuan); });
    const auto areaHeight = wholeNumber(s.edtzdygao);
    if (!left || !top || !inputWidth || !height || !border || !submitWidth || !extraWidth || !areaWidth || !areaHeight)
        return;
    // A browser drops a negative size, so where the box ends is not known.
    if (*inputWidth < 0 || *height < 0 || *border < 0 || *submitWidth < 0 || *extraWidth < 0 || *areaWidth <= 0
        || *areaHeight < 0)
        return;

    const long double width = *inputWidth + 2 * *border + *submitWidth + (s.chk2 ? *extraWidth + 2 * *border : 0);
    const long double right = *left + width;
    const long double bottom = *top + *height + 2 * *border + (hotWordRow ? HotWordRowHeight : 0);

    auto add = [&out](const QString &setting, FindingKind kind, const QString &message) {
        out << DesignFinding {kind, setting, message};
    };
    const QString edtleft = QStringLiteral("edtleft");
    const QString edttop = QStringLiteral("edttop");
    if (*left < 0)
        add(edtleft, FindingKind::BoxOutsideArea,
            QCoreApplication::translate("DesignCheck",
                "The search box starts %1 px left of the custom area, and the shop cuts that part off. "
                "Set it to 0 or more.")
                .arg(pixels(-*left)));
    if (right > *areaWidth)
        add(edtleft, FindingKind::BoxOutsideArea,
            QCoreApplication::translate("DesignCheck",
                "The search box reaches %1 px past the right edge of the custom area (%2 px wide), and the "
                "shop cuts that part off. Move it left or make the box narrower.")
                .arg(pixels(right - *areaWidth), pixels(*areaWidth)));
    if (*top < 0)
        add(edttop, FindingKind::BoxOutsideArea,
            QCoreApplication::translate("DesignCheck",
                "The search box starts %1 px above the custom area, and the shop cuts that part off. "
                "Set it to 0 or more.")
                .arg(pixels(-*top)));
    const auto navigationBar = navigationBarOf(s);
    if (bottom > *areaHeight)
        add(edttop, FindingKind::BoxOutsideArea,
            QCoreApplication::translate("DesignCheck",
                "The search box reaches %1 px below the custom area (%2 px high), and the shop cuts that "
                "part off. Move it up or make the area taller.")
                .arg(pixels(bottom - *areaHeight), pixels(*areaHeight)));
    else if (navigationBar && bottom > navigationBar->top)
        add(edttop, FindingKind::BoxOverNavigationBar,
            QCoreApplication::translate("DesignCheck",
                "The search box reaches %1 px into the bottom 30 px of the shop sign, where the shop's "
                "navigation bar covers it. Keep it within the top 120 px.")
                .arg(pixels(bottom - navigationBar->top)));
}

bool hasAddressBreakers(const QString &text)
{
    return std::any_of(text.begin(), text.end(),
        [](QChar c) { return c.unicode() <= 0x20 || c == u'"' || c == u'<' || c == u'>' || c == u'\x7F'; });
}

// An absolute address that a browser opens on the web: http or https, a
// host, and nothing that ends or breaks the attribute value around it.
bool isWebAddress(const QString &text)
{
    if (!text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        && !text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return false;
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() && !hasAddressBreakers(text);
}

void checkAddresses(const SearchBoxSettings &s, QList<DesignFinding> &out)
{
    if (!isWebAddress(s.edtshop))
        out << DesignFinding {FindingKind::NotAWebAddress, QStringLiteral("edtshop"),
            QCoreApplication::translate("DesignCheck",
                "Not a web address starting with http:// or https://, so the shop's search and hot-word "
                "links lead nowhere. Type the shop's full address without quotes or spaces, for example "
                "https://yourshop.taobao.com.")};
    // The extra button may also stay on the page (#) or open a page of the
    // same site by its path.
    const QString &link = s.edtchaolianjie;
    const bool onSite = (link.startsWith(u'#') || link.startsWith(u'/')) && !hasAddressBreakers(link);
    if (s.chk2 && !onSite && !isWebAddress(link))
        out << DesignFinding {FindingKind::NotAWebAddress, QStringLiteral("edtchaolianjie"),
            QCoreApplication::translate("DesignCheck",
                "Neither a web address starting with http:// or https:// nor \"#\" or a path starting "
                "with \"/\", so the extra button leads nowhere. Type the full address of the page to open.")};
}

void checkHotWords(const DesignCheck::HotWordFacts &facts, QList<DesignFinding> &out)
{
    const QString mmoreci = QStringLiteral("mmoreci");
    if (!facts.sampleWords.isEmpty())
        out << DesignFinding {FindingKind::SampleText, mmoreci,
            QCoreApplication::translate("DesignCheck",
                "Still holds %1 from the sample hot words, which the shop shows as links. Clear the sample "
                "words and type your own.")
                .arg(quotedList(facts.sampleWords, facts.sampleWords.size(), sampleHotWords().size()))};
    if (facts.commaWordCount > 0) {
        const QString words = quotedList(facts.commaWords, facts.commaWordCount);
        const QString separator = quoted(QStringLiteral("，"));
        out << DesignFinding {FindingKind::CommaInHotWord, mmoreci,
            facts.commaWordCount == 1
                ? QCoreApplication::translate("DesignCheck",
                    "%1 holds a comma, but hot words are separated by %2 only, so the shop shows it as "
                    "one link. Split it at its commas.")
                      .arg(words, separator)
                : QCoreApplication::translate("DesignCheck",
                    "%1 hold commas, but hot words are separated by %2 only, so the shop shows each as "
                    "one link. Split them at their commas.")
                      .arg(words, separator)};
    }
}

DesignCheck::HotWordFacts scanHotWords(const QString &memo)
{
    DesignCheck::HotWordFacts facts;
    forEachHotWord(memo, [&facts](const HotWordInMemo &item) {
        facts.any = true;
        if (sampleHotWords().contains(item.word) && !facts.sampleWords.contains(item.word))
            facts.sampleWords << item.word;
        if (!item.quoted && (item.word.contains(u',') || item.word.contains(u'、'))) {
            if (facts.commaWords.size() < NamedAtMost)
                facts.commaWords << item.word;
            ++facts.commaWordCount;
        }
    });
    return facts;
}

bool isHtmlBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Markup that the shop's custom-code area drops, and where it stands.
struct DroppedItem {
    QString what;
    qsizetype at;
};

// Finds the start tags of script, style and link elements and the id
// attributes of any start tag, in one pass that jumps from "<" to "<":
// comments are passed over, attribute values are skipped by their quotes,
// and a script's or style's content up to its end tag is not markup.
QList<DroppedItem> droppedMarkup(QStringView html, qsizetype &count)
{
    QList<DroppedItem> named;
    count = 0;
    auto found = [&](const QString &what, qsizetype at) {
        if (named.size() < NamedAtMost)
            named << DroppedItem {what, at};
        ++count;
    };
    const qsizetype n = html.size();
    qsizetype p = 0;
    while ((p = html.indexOf(u'<', p)) >= 0) {
        if (html.mid(p).startsWith(u"<!--")) {
            const qsizetype close = html.indexOf(u"-->", p + 4);
            if (close < 0)
                break;
            p = close + 3;
            continue;
        }
        qsizetype q = p + 1;
        if (q >= n || !isAsciiLetter(html[q])) {
            p = q;
            continue;
        }
        while (q < n && !isHtmlBlank(html[q]) && html[q] != u'/' && html[q] != u'>')
            ++q;
        const QStringView name = html.mid(p + 1, q - p - 1);
        // Scripts and styles hold text up to their end tag, not markup.
        struct Dropped {
            QLatin1String name;
            bool rawText;
        };
        QString rawTextEnd;
        for (const Dropped element : {Dropped {QLatin1String("script"), true}, Dropped {QLatin1String("style"), true},
                 Dropped {QLatin1String("link"), false}}) {
            if (name.compare(element.name, Qt::CaseInsensitive) == 0) {
                found(u'<' + element.name + u'>', p);
                if (element.rawText)
                    rawTextEnd = QStringLiteral("</") + element.name;
            }
        }
        // The attributes, up to the tag's end.
        while (q < n) {
            while (q < n && (isHtmlBlank(html[q]) || html[q] == u'/'))
                ++q;
            if (q >= n || html[q] == u'>')
                break;
            const qsizetype nameBegin = q++;
            while (q < n && !isHtmlBlank(html[q]) && html[q] != u'/' && html[q] != u'>' && html[q] != u'=')
                ++q;
            if (html.mid(nameBegin, q - nameBegin).compare(QLatin1String("id"), Qt::CaseInsensitive) == 0)
                found(QStringLiteral("id=\"…\""), nameBegin);
            while (q < n && isHtmlBlank(html[q]))
                ++q;
            if (q >= n || html[q] != u'=')
                continue;
            ++q;
            while (q < n && isHtmlBlank(html[q]))
                ++q;
            if (q < n && (html[q] == u'"' || html[q] == u'\'')) {
                const qsizetype close = html.indexOf(html[q], q + 1);
                q = close < 0 ? n : close + 1;
            } else {
                while (q < n && !isHtmlBlank(html[q]) && html[q] != u'>')
                    ++q;
            }
        }
        p = q;
        if (!rawTextEnd.isEmpty()) {
            const qsizetype end = html.indexOf(rawTextEnd, p, Qt::CaseInsensitive);
            p = end < 0 ? n : end;
        }
    }
    return named;
}

}   // namespace

QList<DesignFinding> checkCustomHtml(const QString &html)
{
    QList<DesignFinding> findings;
    const QString mmozidingyi = QStringLiteral("mmozidingyi");
    if (html.contains(sampleCustomText()))
        findings << DesignFinding {FindingKind::SampleText, mmozidingyi,
            QCoreApplication::translate("DesignCheck",
                "Still holds the sample text %1, which the shop shows as page text. Clear it and paste "
                "your own code.")
                .arg(quoted(sampleCustomText(), Length::Whole))};

    qsizetype count = 0;
    const QList<DroppedItem> items = droppedMarkup(html, count);
    if (count == 0)
        return findings;
    // Lines as the memo shows them: CR LF, a lone CR and a lone LF each end one.
    QStringList names;
    qsizetype line = 1;
    qsizetype counted = 0;
    for (const DroppedItem &item : items) {
        for (; counted < item.at; ++counted) {
            if (html[counted] == u'\n' || (html[counted] == u'\r' && html[counted + 1] != u'\n'))
                ++line;
        }
        names << QCoreApplication::translate(
            "DesignCheck", "%1 on line %2", "a piece of markup and the line of the custom HTML it is on")
                     .arg(item.what)
                     .arg(line);
    }
    findings << DesignFinding {FindingKind::DroppedMarkup, mmozidingyi,
        QCoreApplication::translate("DesignCheck",
            "The shop's custom-code area drops %1, so the shop will not look like the preview. Leave out "
            "scripts, put styles in style attributes and use class in place of id.")
            .arg(namedList(names, count,
                {QCoreApplication::translate("DesignCheck", "%1, %2", "a list of places in the code"),
                    QCoreApplication::translate("DesignCheck", "%1 and %2", "the last of a list of places in the code"),
                    QCoreApplication::translate("DesignCheck", "%1 and %2 more", "more places in the code")}))};
    return findings;
}

std::optional<NavigationBar> navigationBarOf(const SearchBoxSettings &settings)
{
    // The scene is read by its position, as the extraction reads it: the
    // first is the shop sign.
    if (sceneItems().indexOf(settings.cbb2) != 0 || wholeNumber(settings.edtzdygao) != ShopSignHeight)
        return std::nullopt;
    return NavigationBar {ShopSignHeight - NavigationBarHeight, NavigationBarHeight};
}

QList<DesignFinding> inFieldOrder(QList<DesignFinding> findings)
{
    const auto fields = textSettingFields();
    auto place = [&fields](const DesignFinding &f) {
        return std::find_if(fields.begin(), fields.end(), [&f](const TextSettingField &field) {
            return f.setting == QLatin1String(field.name);
        }) - fields.begin();
    };
    std::stable_sort(findings.begin(), findings.end(),
        [&place](const DesignFinding &a, const DesignFinding &b) { return place(a) < place(b); });
    return findings;
}

void DesignCheck::checkAll(const SearchBoxSettings &settings)
{
    m_hotWords = scanHotWords(settings.mmoreci);
    m_customHtml = checkCustomHtml(settings.mmozidingyi);
    checkShortFields(settings);
}

void DesignCheck::fieldChanged(const SearchBoxSettings &settings, QAnyStringView key)
{
    if (key == u"mmoreci")
        m_hotWords = scanHotWords(settings.mmoreci);
    else if (key == u"mmozidingyi")
        m_customHtml = checkCustomHtml(settings.mmozidingyi);
    checkShortFields(settings);
}

void DesignCheck::takeCustomHtmlFindings(const SearchBoxSettings &settings, const QList<DesignFinding> &findings)
{
    m_customHtml = findings;
    checkShortFields(settings);
}

void DesignCheck::checkShortFields(const SearchBoxSettings &settings)
{
    const bool hotWordsShown = settings.rb1 || settings.rb2;
    QList<DesignFinding> findings;
    checkAddresses(settings, findings);
    checkBoxPlace(settings, hotWordsShown && m_hotWords.any, findings);
    if (hotWordsShown)
        checkHotWords(m_hotWords, findings);
    findings += m_customHtml;
    m_findings = inFieldOrder(findings);
}

QList<DesignFinding> checkDesign(const SearchBoxSettings &settings)
{
    DesignCheck check;
    check.checkAll(settings);
    return check.findings();
}

DesignFinding hotWordsHiddenFinding(const QStringList &words)
{
    const QString named = quotedList(words, words.size());
    return {FindingKind::HotWordsHidden, QStringLiteral("mmoreci"),
        words.size() == 1 ? QCoreApplication::translate(
            "DesignCheck", "%1 does not fit in one row and will not show in the shop. Use fewer or shorter hot words.")
                                .arg(named)
                          : QCoreApplication::translate("DesignCheck",
                              "%1 do not fit in one row and will not show in the shop. Use fewer or shorter hot words.")
                                .arg(named)};
}

DesignFinding captionCutFinding(const QString &setting, qreal captionWidth, qreal buttonWidth)
{
    return {FindingKind::CaptionCut, setting,
        QCoreApplication::translate("DesignCheck",
            "The caption needs %1 px but its button is %2 px wide, so the shop cuts it. Shorten the caption "
            "or widen the button.")
            .arg(pixels(captionWidth), pixels(buttonWidth))};
}

DesignFinding pictureRepeatsFinding(const QString &setting, QSizeF picture, QSizeF box)
{
    return {FindingKind::PictureRepeats, setting,
        QCoreApplication::translate("DesignCheck",
            "The picture is %1 × %2 px but its box %3 × %4 px, so it repeats with visible seams. Use a "
            "picture at least as large as the box, or make the box smaller.")
            .arg(pixels(picture.width()), pixels(picture.height()), pixels(box.width()), pixels(box.height()))};
}

QString withoutSampleHotWords(const QString &memo)
{
    QList<HotWordInMemo> words;
    forEachHotWord(memo, [&words](const HotWordInMemo &item) { words << item; });
    auto isSample = [](const HotWordInMemo &item) { return sampleHotWords().contains(item.word); };
    const auto lastKept = std::find_if_not(words.rbegin(), words.rend(), isSample);
    if (lastKept == words.rend())
        return QString();
    const qsizetype lastKeptIndex = words.rend() - lastKept - 1;

    // A sample word goes with what separates it from the next word; those
    // after the last word kept go with what separates them from that word.
    QString out;
    qsizetype copied = 0;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (!isSample(words[i]))
            continue;
        const bool beforeLastKept = i < lastKeptIndex;
        const qsizetype cutBegin = beforeLastKept ? words[i].begin : words[lastKeptIndex].end;
        const qsizetype cutEnd = beforeLastKept ? words[i + 1].begin : memo.size();
        out += QStringView(memo).mid(copied, cutBegin - copied);
        copied = cutEnd;
        if (!beforeLastKept)
            break;
    }
    out += QStringView(memo).mid(copied);
    return out;
}

QString withoutSampleCustomHtml(const QString &memo)
{
    const QString &sample = sampleCustomText();
    QString out;
    qsizetype copied = 0;
    for (qsizetype at = memo.indexOf(sample); at >= 0; at = memo.indexOf(sample, copied)) {
        out += QStringView(memo).mid(copied, at - copied);
        copied = at + sample.size();
        if (memo.mid(copied, 2) == u"\r\n")
            copied += 2;
        else if (copied < memo.size() && (memo[copied] == u'\r' || memo[copied] == u'\n'))
            copied += 1;
    }
    out += QStringView(memo).mid(copied);
    return out;
}

QString hotWordsSplitAtCommas(const QString &memo)
{
    QString out = memo;
    forEachHotWord(memo, [&out](const HotWordInMemo &item) {
        if (!item.quoted)
            for (qsizetype i = item.begin; i < item.end; ++i)
                if (out[i] == u',' || out[i] == u'、')
                    out[i] = u'，';
    });
    return out;
}

std::optional<QString> fixedSetting(const DesignFinding &finding, const SearchBoxSettings &settings)
{
    switch (finding.kind) {
    case FindingKind::SampleText:
        if (finding.setting == u"mmoreci")
            return withoutSampleHotWords(settings.mmoreci);
        if (finding.setting == u"mmozidingyi")
            return withoutSampleCustomHtml(settings.mmozidingyi);
        return std::nullopt;
    case FindingKind::CommaInHotWord: return hotWordsSplitAtCommas(settings.mmoreci);
    default: return std::nullopt;
    }
}
