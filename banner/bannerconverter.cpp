#include "banner/bannerconverter.h"

#include "base/errors.h"
#include "base/integertext.h"
#include "base/markupdifference.h"

#include <QList>

#include <array>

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

namespace {

// Marks that stand for the banner's texts while its fixed pieces are found:
// characters that no template holds.
enum Mark : char16_t { ConvertedHeightMark = 1, HeightMark, WidthMark, OffsetMark, CodeMark };

// A template's fixed pieces in order: piece i stands before the text marked
// marks[i], and the last piece closes the banner.
struct BannerLayout {
    QList<QString> pieces;
    QList<Mark> marks;
};

// The layout as banner() writes it, so the reading follows the template itself.
BannerLayout layoutOf(const BannerTemplate &t)
{
    BannerInputs in;
    in.convertedHeight = QChar(ConvertedHeightMark);
    in.height = QChar(HeightMark);
    in.code = QChar(CodeMark);
    // A negative offset is written without its minus sign, so the mark after
    // "left:" stands for the whole offset, whichever its sign.
    const QString marked = banner(t, in, QString(QChar(WidthMark)), QStringLiteral("-") + QChar(OffsetMark));
    BannerLayout layout;
    qsizetype start = 0;
    for (qsizetype i = 0; i < marked.size(); ++i) {
        const char16_t c = marked[i].unicode();
        if (c >= ConvertedHeightMark && c <= CodeMark) {
            layout.pieces.append(marked.mid(start, i - start));
            layout.marks.append(Mark(c));
            start = i + 1;
        }
    }
    layout.pieces.append(marked.mid(start));
    return layout;
}

}   // namespace

bool startsAsBanner(QStringView text)
{
    for (const BannerTemplate *t : {&Tmall, &Footer}) {
        if (text.startsWith(t->outerOpen))
            return true;
    }
    return false;
}

BannerReading readBanner(QStringView text)
{
    BannerReading reading;
    reading.mismatch = -1;
    auto note = [&](qsizetype at, const QString &expected) {
        if (at > reading.mismatch) {
            reading.mismatch = at;
            reading.expected = expected;
        }
    };
    // Where the text leaves a piece of markup that begins at `at`.
    auto noteDifference = [&](qsizetype at, const QString &piece) {
        const qsizetype word = markupWordStart(piece, commonBeginning(text.mid(at), piece));
        note(at + word, piece.mid(word));
    };

    struct Candidate {
        const BannerTemplate *layout;
        QList<ShopEdition> editions;
    };
    const Candidate candidates[] = {
        {&Tmall, {ShopEdition::Tmall}},
        {&Footer, {ShopEdition::Professional, ShopEdition::Basic}},
    };
    for (const Candidate &candidate : candidates) {
        const BannerLayout layout = layoutOf(*candidate.layout);
        const QString &closing = layout.pieces.back();
        std::array<QStringView, CodeMark + 1> texts;
        std::array<qsizetype, CodeMark + 1> where {};
        qsizetype pos = 0;
        bool read = true;
        for (qsizetype i = 0; read && i < layout.marks.size(); ++i) {
            const QString &piece = layout.pieces[i];
            if (!text.mid(pos).startsWith(piece)) {
                noteDifference(pos, piece);
                read = false;
                break;
            }
            pos += piece.size();
            const Mark mark = layout.marks[i];
            // The code runs to the closing piece at the banner's end; every
            // other text to the first piece that follows it.
            const qsizetype end = mark == CodeMark ? (text.endsWith(closing) ? text.size() - closing.size() : -1)
                                                   : text.indexOf(layout.pieces[i + 1], pos);
            if (end < pos) {
                // Where the piece's first part stands, the rest of it differs.
                const QString &next = layout.pieces[i + 1];
                const qsizetype part = mark == CodeMark ? -1 : text.indexOf(next.left(next.indexOf(u'"') + 1), pos);
                if (part >= 0)
                    noteDifference(part, next);
                else
                    note(mark == CodeMark ? text.size() : pos, next);
                read = false;
                break;
            }
            texts[mark] = text.mid(pos, end - pos);
            where[mark] = pos;
            pos = end;
        }
        if (!read)
            continue;

        for (const ShopEdition edition : candidate.editions) {
            BannerInputs in;
            in.edition = edition;
            in.width = texts[WidthMark].toString();
            in.height = texts[HeightMark].toString();
            in.convertedHeight = texts[ConvertedHeightMark].toString();
            // Without a code, the converter writes the banner's head and its closing piece.
            QString head;
            try {
                head = convertToBanner(in, u'.');
            } catch (const SizeError &e) {
                const Mark named = e.name() == QLatin1String(SizeNames::Height)          ? HeightMark
                                 : e.name() == QLatin1String(SizeNames::ConvertedHeight) ? ConvertedHeightMark
                                                                                         : WidthMark;
                note(where[named], QString());
                continue;
            } catch (const ConversionError &) {
                note(where[WidthMark], QString());
                continue;
            }
            head.chop(closing.size());
            if (text.startsWith(head)) {
                reading.parts = BannerParts {edition, in.width, in.height, in.convertedHeight, where[CodeMark],
                    where[CodeMark] + texts[CodeMark].size()};
                return reading;
            }
            noteDifference(0, head);
        }
    }
    return reading;
}
