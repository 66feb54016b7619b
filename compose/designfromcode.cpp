#include "compose/designfromcode.h"

#include "banner/bannerconverter.h"
#include "base/integertext.h"
#include "base/linebreaks.h"
#include "base/markupdifference.h"
#include "compose/composer.h"
#include "compose/hotwords.h"
#include "compose/searchboxmarkup.h"

#include <QCoreApplication>

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace {

// The forms of the code that shops carry, tried in this order.
enum class Form {
    Today,   // today's markup: attribute texts with &quot;, hot words encoded
    OlderEscaped,   // the older markup, attribute texts with &quot;, hot words encoded
    OlderAsTyped,   // the older markup, every text as the seller typed it
};

enum class HotWordPlace { None, Above, Below };

// The settings that the code carries as they stand.
enum Field : int {
    CustomHeight,
    CustomWidth,
    CustomHtml,
    Left,
    Shop,
    BoxHeight,
    FontSize,
    LeftIndent,
    BorderWidth,
    ButtonColour,
    TextInputImage,
    TextInputColour,
    TextInputTextColour,
    Font,
    Keyword,
    ButtonWidth,
    ButtonImage,
    ButtonTextColour,
    ButtonCaption,
    ExtraLink,
    ExtraWidth,
    ExtraColour,
    ExtraImage,
    ExtraTextColour,
    ExtraCaption,
    HotWordColour,
    FieldCount
};

const std::array<QString SearchBoxSettings::*, FieldCount> FieldMembers = {
    &SearchBoxSettings::edtzdygao,
    &SearchBoxSettings::edtzdykuan,
    &SearchBoxSettings::mmozidingyi,
    &SearchBoxSettings::edtleft,
    &SearchBoxSettings::edtshop,
    &SearchBoxSettings::edtsousuogao,
    &SearchBoxSettings::cbbfontsize,
    &SearchBoxSettings::edtzuosuojin,
    &SearchBoxSettings::cbbxiankuan,
    &SearchBoxSettings::edtanniubgs,
    &SearchBoxSettings::edtwenbenbg,
    &SearchBoxSettings::edtwenbenbgs,
    &SearchBoxSettings::edtwenbenzs,
    &SearchBoxSettings::cbbfont,
    &SearchBoxSettings::edtwenbenzi,
    &SearchBoxSettings::edtanniukuan,
    &SearchBoxSettings::edtanniubg,
    &SearchBoxSettings::edtanniuwzs,
    &SearchBoxSettings::edtanniuzi,
    &SearchBoxSettings::edtchaolianjie,
    &SearchBoxSettings::edtshoucangkuan,
    &SearchBoxSettings::edtshoucangbgs,
    &SearchBoxSettings::edtshoucangbg,
    &SearchBoxSettings::edtshoucangwzs,
    &SearchBoxSettings::edtshoucangzi,
    &SearchBoxSettings::edtrecise,
};

// Where a setting's text stands in the code, which bounds where it can end
// and says how it is read back.
enum class TextKind {
    Attribute,   // inside a double-quoted attribute value
    WholeNumber,   // a whole number as typed (textToInt), inside an attribute value
    Markup,   // the custom HTML: anything, ending at the last place it can
    LinkText,   // the extra button's caption as its link's text: no "<", "<" and '"' as entities
};

// The numbers that the composer computes and writes.
enum Computed : int { OverlayHeight, OverlayTop, ContentWidth, SubmitHeight, ComputedCount };

// One step of a form's pattern.
enum class Op {
    Literal,   // fixed markup
    LineBreak,   // the CR LF that ends a line
    Text,   // a setting's text; the step after it is a Literal that ends it
    Number,   // a computed number as intToText writes it
    CheckSizes,   // the computed sizes against the settings read so far
    LinkOrBlockEnd,   // a further hot-word link, or else the end of their block (jump)
    NextLink,   // back to the LinkOrBlockEnd step (jump)
    WordAddress,   // a hot word in its link's address
    WordText,   // the same hot word as its link's text
    End,   // the end of the code
};

struct Step {
    Op op = Op::End;
    QStringView literal;
    Field field = FieldCount;
    TextKind kind = TextKind::Attribute;
    Computed number = ComputedCount;
    qsizetype jump = 0;
    // For a text: the whole run of fixed markup after it, which is where it
    // can end; the longer the run, the fewer places a text can end at.
    QString end;
};

namespace Markup = SearchBoxMarkup;

// The markup that earlier versions of the program wrote where today's code
// has other pieces; shops still carry it.
namespace OlderMarkup {
constexpr QStringView TextInputIndent = u"px;padding-left:";
constexpr QStringView SubmitOpen = u"<input style=\"height:";
constexpr QStringView ExtraTargetEnd = u">";
constexpr QStringView ExtraInputOpen = u"<input style=\"cursor:pointer;height:";
constexpr QStringView ExtraValue = u";text-align:center;\" type=\"shoucang\" name=\"shoucang\" value=\"";
}   // namespace OlderMarkup

// The steps of one form of the code, for one place of the hot words, with or
// without the extra button. The markup is the composer's own pieces
// (SearchBoxMarkup), which split it where a setting's text ends and where a
// tag begins, so that a message names the tag that differs.
class Pattern {
public:
    Pattern(Form form, HotWordPlace place, bool extraButton) : m_form(form)
    {
        lit(Markup::AreaOpen);
        text(CustomHeight, TextKind::WholeNumber).lit(Markup::Width).text(CustomWidth);
        lit(Markup::AreaOpenEnd).text(CustomHtml, TextKind::Markup);
        lit(Markup::BlockClose).lit(Markup::OverlayOpen).number(OverlayHeight);
        lit(Markup::OverlayTop).number(OverlayTop).lit(Markup::OverlayLeft).text(Left).lit(Markup::OverlayOpenEnd);
        lit(Markup::FormOpen).text(Shop).lit(Markup::FormOpenEnd);
        if (place == HotWordPlace::Above)
            hotWords();
        inputs();
        lineBreak();
        if (extraButton) {
            this->extraButton();
            lineBreak();
        }
        if (place == HotWordPlace::Below)
            hotWords();
        lit(Markup::FormClose).lineBreak().lit(Markup::BlockClose).lineBreak();
        add(Op::End);

        for (size_t i = 0; i < m_steps.size(); ++i) {
            if (m_steps[i].op != Op::Text && m_steps[i].op != Op::WordAddress)
                continue;
            for (size_t j = i + 1; m_steps[j].op == Op::Literal || m_steps[j].op == Op::LineBreak; ++j)
                m_steps[i].end += m_steps[j].literal;
        }
    }

    const std::vector<Step> &steps() const { return m_steps; }

private:
    bool today() const { return m_form == Form::Today; }

    Step &add(Op op)
    {
        m_steps.emplace_back();
        m_steps.back().op = op;
        return m_steps.back();
    }

    Pattern &lit(QStringView markup)
    {
        add(Op::Literal).literal = markup;
        return *this;
    }
    Pattern &lineBreak()
    {
        add(Op::LineBreak).literal = Markup::LineEnd;
        return *this;
    }
    Pattern &text(Field field, TextKind kind = TextKind::Attribute)
    {
        Step &step = add(Op::Text);
        step.field = field;
        step.kind = kind;
        return *this;
    }
    Pattern &number(Computed which)
    {
        add(Op::Number).number = which;
        return *this;
    }

    // The look that the three boxes share, from the border on.
    void boxLook(Field borderColour, Field image, Field background, Field textColour)
    {
        lit(Markup::LookBorder).text(BorderWidth, TextKind::WholeNumber).lit(Markup::LookBorderStyle);
        text(borderColour).lit(Markup::LookImage).text(image).lit(Markup::LookBackground).text(background);
        lit(Markup::LookColour).text(textColour).lit(Markup::LookFont).text(Font);
    }

    void inputs()
    {
        lit(Markup::TextInputOpen).text(BoxHeight, TextKind::WholeNumber).lit(Markup::LineHeight);
        text(BoxHeight, TextKind::WholeNumber).lit(Markup::FontSize).text(FontSize).lit(Markup::Width);
        number(ContentWidth).lit(today() ? Markup::TextInputIndent : OlderMarkup::TextInputIndent);
        text(LeftIndent, TextKind::WholeNumber);
        boxLook(ButtonColour, TextInputImage, TextInputColour, TextInputTextColour);
        lit(Markup::TextInputValue).text(Keyword).lit(Markup::InputClose);
        lit(today() ? Markup::SubmitOpen : OlderMarkup::SubmitOpen).number(SubmitHeight);
        add(Op::CheckSizes);
        lit(Markup::FontSize).text(FontSize).lit(Markup::Width).text(ButtonWidth);
        boxLook(ButtonColour, ButtonImage, ButtonColour, ButtonTextColour);
        lit(Markup::SubmitValue).text(ButtonCaption).lit(Markup::InputClose);
    }

    void extraButton()
    {
        lit(Markup::ExtraOpen).text(ExtraLink).lit(Markup::ExtraTarget);
        if (today())
            lit(Markup::ExtraStyle);
        else
            lit(OlderMarkup::ExtraTargetEnd).lit(OlderMarkup::ExtraInputOpen);
        text(BoxHeight, TextKind::WholeNumber).lit(Markup::LineHeight).text(BoxHeight, TextKind::WholeNumber);
        lit(Markup::FontSize).text(FontSize).lit(Markup::Width).text(ExtraWidth);
        boxLook(ExtraColour, ExtraImage, ExtraColour, ExtraTextColour);
        if (today())
            lit(Markup::ExtraCaption).text(ExtraCaption, TextKind::LinkText).lit(Markup::LinkClose);
        else
            lit(OlderMarkup::ExtraValue).text(ExtraCaption).lit(Markup::InputClose).lit(Markup::LinkClose);
    }

    void hotWords()
    {
        lit(Markup::HotWordBlockOpen);
        const qsizetype loop = qsizetype(m_steps.size());
        add(Op::LinkOrBlockEnd);
        lit(Markup::LinkOpen).text(HotWordColour).lit(Markup::LinkFont).text(Font).lit(Markup::LinkAddress);
        text(Shop).lit(Markup::LinkKeyword);
        add(Op::WordAddress);
        lit(Markup::LinkOpenEnd);
        add(Op::WordText);
        lit(Markup::LinkClose).lineBreak();
        add(Op::NextLink).jump = loop;
        m_steps[size_t(loop)].jump = qsizetype(m_steps.size());
        lit(Markup::BlockClose).lineBreak();
    }

    Form m_form;
    std::vector<Step> m_steps;
};

// What the code has where a text first left every form.
struct Expectation {
    enum Kind { Markup, LineEnd, WholeNumber, HotWord, PositiveSize, CodeEnd } kind = Markup;
    QString markup;
};

// The furthest place any reading reached before it failed: `reach` orders the
// failures, `at` is where the message points (the start of the word that
// differs, or the number that does not fit). Readings of texts as typed take
// no part: their texts may run on through the markup of the code that follows,
// and their failures would point far past the real fault.
struct Failure {
    qsizetype reach = -1;
    qsizetype at = 0;
    Expectation expected;
    bool noting = true;

    void note(qsizetype reachedTo, qsizetype pointAt, Expectation what)
    {
        if (noting && reachedTo > reach) {
            reach = reachedTo;
            at = pointAt;
            expected = std::move(what);
        }
    }
};

// A hot word from its link's address: %XX is the ASCII character XX. Nothing
// for a "%" without two hex digits, or for a NUL, which no hot word holds;
// `bad` then gets where in the address.
std::optional<QString> wordInAddress(QStringView address, qsizetype &bad)
{
    QString word;
    word.reserve(address.size());
    for (qsizetype i = 0; i < address.size(); ++i) {
        if (address[i] != u'%') {
            word += address[i];
            continue;
        }
        const int high = i + 1 < address.size() ? hexDigitValue(address[i + 1]) : -1;
        const int low = i + 2 < address.size() ? hexDigitValue(address[i + 2]) : -1;
        if (high < 0 || low < 0 || high >= 8 || (high == 0 && low == 0)) {
            bad = i;
            return std::nullopt;
        }
        word += QChar(char16_t(high * 16 + low));
        i += 2;
    }
    return word;
}

// A text with the entities that the composer writes in it read back.
QString withEntitiesRead(QStringView text, std::span<const Markup::Entity> entities)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        bool replaced = false;
        if (text[i] == u'&') {
            for (const Markup::Entity &entity : entities) {
                if (text.mid(i).startsWith(entity.text)) {
                    out += entity.character;
                    i += entity.text.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced)
            out += text[i++];
    }
    return out;
}

// An attribute value holds its quotes as entities; the extra button's
// caption, a link's text, also its "<".
constexpr Markup::Entity AttributeEntities[] = {Markup::QuoteEntity};
constexpr Markup::Entity CaptionEntities[] = {Markup::QuoteEntity, Markup::LessThanEntity};

// Reads one code by one pattern: a backtracking match in which a setting's
// text ends at one of the places where the markup after it stands, the first
// that lets the rest match (the custom HTML at the last), and a setting met
// again must have the same text. Choices are kept on a stack, not in the
// call stack, so a code of any number of hot words reads in constant stack.
class CodeReader {
public:
    CodeReader(QStringView code, Failure &failure) : m_code(code), m_failure(failure) { }

    std::optional<SearchBoxSettings> read(Form form, HotWordPlace place, bool extraButton)
    {
        const Pattern pattern(form, place, extraButton);
        m_steps = &pattern.steps();
        m_form = form;
        m_place = place;
        m_extraButton = extraButton;
        m_fields.fill({-1, -1});
        m_kinds.fill(TextKind::Attribute);
        m_trail.clear();
        m_choices.clear();
        m_words.clear();
        if (!match())
            return std::nullopt;
        return m_design;
    }

private:
    struct Choice {
        qsizetype step;
        qsizetype begin;   // where the text starts
        qsizetype end;   // where it ends in this choice
        size_t trail;
        qsizetype words;
    };
    struct Number {
        std::int32_t value = 0;
        qsizetype at = 0;
    };

    // Steps taken before a reading gives up: ample for any code that matches
    // (each hot word takes a few dozen), and a bound on the choices that a
    // text full of the markup's own pieces could otherwise multiply.
    qsizetype stepLimit() const { return 100000 + 20 * m_code.size(); }

    QStringView fieldText(Field f) const
    {
        return m_code.mid(m_fields[f].first, m_fields[f].second - m_fields[f].first);
    }

    QString settingText(Field f) const
    {
        const QStringView text = fieldText(f);
        if (m_form == Form::OlderAsTyped)
            return text.toString();
        switch (m_kinds[f]) {
        case TextKind::Attribute: return withEntitiesRead(text, AttributeEntities);
        case TextKind::LinkText: return withEntitiesRead(text, CaptionEntities);
        case TextKind::WholeNumber:
        case TextKind::Markup: break;
        }
        return text.toString();
    }

    void fail(qsizetype reach, qsizetype at, Expectation what) { m_failure.note(reach, at, std::move(what)); }

    // Fails where the code leaves the markup that begins at pos.
    void failMarkup(qsizetype pos, QStringView markup, Expectation::Kind kind = Expectation::Markup)
    {
        const qsizetype same = commonBeginning(m_code.mid(pos), markup);
        const qsizetype word = kind == Expectation::Markup ? markupWordStart(markup, same) : 0;
        fail(pos + same, pos + word, {kind, markup.mid(word).toString()});
    }

    // Where a text of this kind that begins at `begin` can end at the latest
    // in the escaped forms: before the first quote (or "<" for a link text).
    qsizetype limitOf(TextKind kind, qsizetype begin) const
    {
        qsizetype limit = m_code.indexOf(u'"', begin);
        if (limit < 0)
            limit = m_code.size();
        if (kind == TextKind::LinkText) {
            const qsizetype lt = m_code.left(limit).indexOf(u'<', begin);
            if (lt >= 0)
                limit = lt;
        }
        return limit;
    }

    // The next place after `previous` (or the first, for -1) where a text
    // that begins at `begin` can end before `next`; -1 for none.
    qsizetype textEnd(TextKind kind, qsizetype begin, qsizetype previous, QStringView next) const
    {
        if (kind == TextKind::Markup) {
            // The custom HTML may hold anything, even an earlier search-box
            // code, while the box after it holds no such markup in its
            // settings: its end is looked for from the end of the code.
            const qsizetype from = previous < 0 ? m_code.size() - next.size() : previous - 1;
            if (from < begin)
                return -1;
            const qsizetype end = m_code.lastIndexOf(next, from);
            return end >= begin ? end : -1;
        }
        const qsizetype end = m_code.indexOf(next, previous < 0 ? begin : previous + 1);
        if (end < 0)
            return -1;
        if (m_form != Form::OlderAsTyped && end > limitOf(kind, begin))
            return -1;
        return end;
    }

    bool textStep(const Step &step, qsizetype &pos)
    {
        const Field f = step.field;
        if (m_fields[f].first >= 0) {
            const QStringView same = fieldText(f);
            if (!m_code.mid(pos).startsWith(same)) {
                failMarkup(pos, same);
                return false;
            }
            pos += same.size();
            return true;
        }
        const QStringView next = step.end;
        if (step.kind == TextKind::WholeNumber) {
            // A whole number as typed holds none of the letters of the "px"
            // after it, so it ends at its first other character.
            qsizetype end = pos;
            while (end < m_code.size() && isIntTextCharacter(m_code[end]))
                ++end;
            if (!m_code.mid(end).startsWith(next) || !readIntText(m_code.mid(pos, end - pos))) {
                fail(pos, pos, {Expectation::WholeNumber, {}});
                return false;
            }
            bind(f, step.kind, pos, end);
            pos = end;
            return true;
        }
        const qsizetype end = textEnd(step.kind, pos, -1, next);
        if (end < 0) {
            failAfterText(step, pos);
            return false;
        }
        m_choices.push_back({qsizetype(&step - m_steps->data()), pos, end, m_trail.size(), m_words.size()});
        bind(f, step.kind, pos, end);
        pos = end;
        return true;
    }

    void bind(Field f, TextKind kind, qsizetype begin, qsizetype end)
    {
        m_fields[f] = {begin, end};
        m_kinds[f] = kind;
        m_trail.push_back(f);
    }

    bool numberStep(const Step &step, qsizetype &pos)
    {
        // A computed number is a sign and ten digits at the most: the scan
        // looks no further, however long a run of digits stands there.
        const QStringView digits = m_code.mid(pos, intTextLength(m_code.mid(pos, 12)));
        const std::optional<std::int32_t> value = intFromIntText(digits);
        if (!value) {
            fail(pos, pos, {Expectation::WholeNumber, {}});
            return false;
        }
        m_numbers[step.number] = {*value, pos};
        pos += digits.size();
        return true;
    }

    // Every version composed the submit button's height as the box height
    // and two borders: checked as soon as it is read, it drops a reading that
    // took the box height or the border from inside another setting's text
    // before the rest of the code is read with it. The older code made the
    // overlay edtsousuogao + 40 high whatever it held; today's overlay height
    // is checked with the whole code, by composing it again (accept).
    bool checkSizes(qsizetype pos)
    {
        const std::int32_t boxHeight = textToInt(fieldText(BoxHeight).toString());
        const std::int32_t border = textToInt(fieldText(BorderWidth).toString());
        const std::int32_t submit = wrappingAdd(boxHeight, wrappingMul(2, border));
        if (m_numbers[SubmitHeight].value != submit) {
            fail(pos, m_numbers[SubmitHeight].at, {Expectation::Markup, intToText(submit)});
            return false;
        }
        const std::int32_t overlay = wrappingAdd(boxHeight, 40);
        if (m_form != Form::Today && m_numbers[OverlayHeight].value != overlay) {
            fail(pos, m_numbers[OverlayHeight].at, {Expectation::Markup, intToText(overlay)});
            return false;
        }
        return true;
    }

    QStringView nextLiteral(const Step &step) const { return (&step)[1].literal; }

    // No place lets the text end before the markup after it: where the first
    // piece of that markup stands, the rest differs; else the piece is missing.
    void failAfterText(const Step &step, qsizetype begin)
    {
        const QStringView first = nextLiteral(step);
        const qsizetype at = textEnd(step.kind, begin, -1, first);
        if (at >= 0)
            failMarkup(at, step.end);
        else if (step.kind == TextKind::Markup)
            fail(m_code.size(), m_code.size(), {Expectation::Markup, first.toString()});
        else
            fail(limitOf(step.kind, begin), limitOf(step.kind, begin), {Expectation::Markup, first.toString()});
    }

    bool wordAddressStep(const Step &step, qsizetype &pos)
    {
        const QStringView next = step.end;
        qsizetype end;
        if (m_form == Form::OlderAsTyped) {
            end = m_code.indexOf(next, pos);
            if (end >= 0)
                m_choices.push_back({qsizetype(&step - m_steps->data()), pos, end, m_trail.size(), m_words.size()});
        } else {
            // An encoded hot word holds no quote.
            end = m_code.indexOf(u'"', pos);
        }
        if (end < 0) {
            fail(m_code.size(), m_code.size(), {Expectation::Markup, nextLiteral(step).toString()});
            return false;
        }
        m_address = {pos, end};
        pos = end;
        return true;
    }

    bool wordTextStep(qsizetype &pos)
    {
        const QStringView address = m_code.mid(m_address.first, m_address.second - m_address.first);
        QString word;
        if (m_form == Form::OlderAsTyped) {
            // The word as typed, in the address and as the text alike.
            if (!m_code.mid(pos).startsWith(address)) {
                failMarkup(pos, address);
                return false;
            }
            word = address.toString();
            pos += address.size();
        } else {
            qsizetype bad = 0;
            const std::optional<QString> inAddress = wordInAddress(address, bad);
            if (!inAddress) {
                fail(m_address.first + bad, m_address.first + bad, {Expectation::HotWord, {}});
                return false;
            }
            // The text runs to the end tag: an encoded link's text holds no "<".
            qsizetype end = m_code.indexOf(u'<', pos);
            if (end < 0)
                end = m_code.size();
            const QStringView text = m_code.mid(pos, end - pos);
            if (withEntitiesRead(text, Markup::LinkTextEntities) != withCrLfBreaks(*inAddress)) {
                fail(pos, pos, {Expectation::Markup, *inAddress});
                return false;
            }
            word = *inAddress;
            pos = end;
        }
        if (!word.isEmpty())   // the older code gave an empty word a link of its own
            m_words.append(word);
        return true;
    }

    // The design of a reading that matched the whole code. Today's form
    // must compose the code again byte for byte: the reading mirrors the
    // composer's markup, but the numbers it computes (the overlay's and the
    // submit button's heights) follow from the settings read, and a setting
    // that holds the markup around it can make another reading match too.
    // A reading that composes differently is dropped and the next one tried.
    bool accept()
    {
        SearchBoxSettings s;
        for (int f = 0; f < FieldCount; ++f) {
            if (m_fields[f].first >= 0)
                s.*FieldMembers[f] = settingText(Field(f));
        }
        s.edtwenbenkuan = intToText(wrappingAdd(m_numbers[ContentWidth].value, textToInt(s.edtzuosuojin)));
        s.edttop = intToText(wrappingAdd(m_numbers[OverlayTop].value, textToInt(s.edtzdygao)));
        s.rb1 = m_place == HotWordPlace::Above;
        s.rb2 = m_place == HotWordPlace::Below;
        s.chk2 = m_extraButton;
        if (m_place != HotWordPlace::None)
            s.mmoreci = hotWordMemo(m_words);
        m_design = s;
        if (m_form != Form::Today)
            return true;

        QString again;
        try {
            again = composeSearchBoxCode(s);
        } catch (const AppError &) {
            return true;   // a size the composer refuses: composing the design says which
        }
        const qsizetype same = commonBeginning(again, m_code);
        if (same == again.size() && same == m_code.size())
            return true;
        qsizetype at = markupWordStart(again, same);
        while (at > 0 && (again[at - 1].isDigit() || again[at - 1] == u'-'))
            --at;   // a whole number
        // A reading that matched all the markup says more than any that did not.
        fail(m_code.size() + 1, at,
            same == again.size() ? Expectation {Expectation::CodeEnd, {}}
                                 : Expectation {Expectation::Markup, again.mid(at)});
        return false;
    }

    bool backtrack(qsizetype &step, qsizetype &pos)
    {
        while (!m_choices.empty()) {
            Choice &choice = m_choices.back();
            while (m_trail.size() > choice.trail) {
                m_fields[m_trail.back()] = {-1, -1};
                m_trail.pop_back();
            }
            m_words.resize(choice.words);
            const Step &s = (*m_steps)[size_t(choice.step)];
            const QStringView next = s.end;
            const qsizetype end = s.op == Op::WordAddress ? m_code.indexOf(next, choice.end + 1)
                                                          : textEnd(s.kind, choice.begin, choice.end, next);
            if (end >= 0) {
                choice.end = end;
                if (s.op == Op::WordAddress)
                    m_address = {choice.begin, end};
                else
                    bind(s.field, s.kind, choice.begin, end);
                step = choice.step + 1;
                pos = end;
                return true;
            }
            m_choices.pop_back();
        }
        return false;
    }

    bool match()
    {
        const std::vector<Step> &steps = *m_steps;
        const qsizetype limit = stepLimit();
        qsizetype i = 0;
        qsizetype pos = 0;
        for (qsizetype taken = 0; taken < limit; ++taken) {
            const Step &step = steps[size_t(i)];
            bool ok = true;
            switch (step.op) {
            case Op::Literal:
            case Op::LineBreak:
                ok = m_code.mid(pos).startsWith(step.literal);
                if (ok)
                    pos += step.literal.size();
                else
                    failMarkup(
                        pos, step.literal, step.op == Op::LineBreak ? Expectation::LineEnd : Expectation::Markup);
                ++i;
                break;
            case Op::Text:
                ok = textStep(step, pos);
                ++i;
                break;
            case Op::Number:
                ok = numberStep(step, pos);
                ++i;
                break;
            case Op::CheckSizes:
                ok = checkSizes(pos);
                ++i;
                break;
            case Op::LinkOrBlockEnd:
                // A link and the block's end begin differently, so this
                // leaves no choice behind.
                i = m_code.mid(pos).startsWith(Markup::LinkOpen) ? i + 1 : step.jump;
                break;
            case Op::NextLink: i = step.jump; break;
            case Op::WordAddress:
                ok = wordAddressStep(step, pos);
                ++i;
                break;
            case Op::WordText:
                ok = wordTextStep(pos);
                ++i;
                break;
            case Op::End:
                if (pos != m_code.size()) {
                    fail(pos, pos, {Expectation::CodeEnd, {}});
                    ok = false;
                } else if (accept()) {
                    return true;
                } else {
                    ok = false;
                    taken += m_code.size() / 16;   // a compose costs about as much as reading the code again
                }
                break;
            }
            if (!ok && !backtrack(i, pos))
                return false;
        }
        return false;
    }

    QStringView m_code;
    Failure &m_failure;
    const std::vector<Step> *m_steps = nullptr;
    Form m_form = Form::Today;
    std::array<std::pair<qsizetype, qsizetype>, FieldCount> m_fields;
    std::array<TextKind, FieldCount> m_kinds;
    std::array<Number, ComputedCount> m_numbers;
    std::vector<Field> m_trail;
    std::vector<Choice> m_choices;
    QStringList m_words;
    std::pair<qsizetype, qsizetype> m_address {0, 0};
    HotWordPlace m_place = HotWordPlace::None;
    bool m_extraButton = false;
    SearchBoxSettings m_design;
};

// A message's view of markup: the rest of its line, at most 40 characters.
QString shown(const QString &markup)
{
    const qsizetype lineEnd = markup.indexOf(u'\r');
    QString text = lineEnd < 0 ? markup : markup.left(lineEnd);
    if (text.size() > 40) {
        text.truncate(40);
        text += QStringLiteral("…");
    }
    return text;
}

QString describe(const Expectation &e)
{
    switch (e.kind) {
    case Expectation::Markup: return QCoreApplication::translate("DesignFromCode", "'%1'").arg(shown(e.markup));
    case Expectation::LineEnd: return QCoreApplication::translate("DesignFromCode", "the end of the line");
    case Expectation::WholeNumber: return QCoreApplication::translate("DesignFromCode", "a whole number");
    case Expectation::HotWord: return QCoreApplication::translate("DesignFromCode", "a hot word");
    case Expectation::PositiveSize: return QCoreApplication::translate("DesignFromCode", "a number above zero");
    case Expectation::CodeEnd: return QCoreApplication::translate("DesignFromCode", "the end of the code");
    }
    return QString();
}

// Blanks around a code: white space, and the byte-order mark that a text
// copied from a file may start with.
bool isBlankAround(QChar c)
{
    return c.isSpace() || c == QChar::ByteOrderMark;
}

// The code with its breaks as CR LF, up to its first NUL, and the part of it
// without the blanks around it.
struct Normalised {
    QString text;
    qsizetype begin = 0;
    qsizetype end = 0;

    explicit Normalised(const QString &code)
    {
        const qsizetype nul = code.indexOf(QChar(u'\0'));
        text = withCrLfBreaks(nul < 0 ? QStringView(code) : QStringView(code).left(nul));
        end = text.size();
        while (begin < end && isBlankAround(text[begin]))
            ++begin;
        while (end > begin && isBlankAround(text[end - 1]))
            --end;
    }

    int lineAt(qsizetype at) const { return 1 + int(QStringView(text).left(at).count(u'\n')); }
};

[[noreturn]] void notSearchBoxCode(const Normalised &code, qsizetype at, const Expectation &expected)
{
    throw NotSearchBoxCodeError(code.lineAt(at), describe(expected));
}

// Reads the plain code that lies in [begin, end) of the normalised text,
// blanks around it allowed.
SearchBoxSettings readPlainCode(const Normalised &code, qsizetype begin, qsizetype end)
{
    while (begin < end && isBlankAround(code.text[begin]))
        ++begin;
    while (end > begin && isBlankAround(code.text[end - 1]))
        --end;
    // The composer's code ends with a line break, which the trimming took.
    const QString plain = QStringView(code.text).mid(begin, end - begin) + QStringLiteral("\r\n");

    Failure failure;
    CodeReader reader(plain, failure);
    for (const Form form : {Form::Today, Form::OlderEscaped, Form::OlderAsTyped}) {
        failure.noting = form != Form::OlderAsTyped;
        for (const HotWordPlace place : {HotWordPlace::None, HotWordPlace::Above, HotWordPlace::Below}) {
            for (const bool extraButton : {false, true}) {
                if (std::optional<SearchBoxSettings> design = reader.read(form, place, extraButton))
                    return *design;
            }
        }
    }
    // A place in the line break added at the end counts the code's own
    // break there, if it has one.
    notSearchBoxCode(code, begin + failure.at, failure.expected);
}

}   // namespace

NotSearchBoxCodeError::NotSearchBoxCodeError(int line, const QString &expected)
    : AppError(QCoreApplication::translate("DesignFromCode", "This is not search-box code: line %1, %2 expected")
                   .arg(QString::number(line), expected)),
      m_line(line), m_expected(expected)
{ }

SearchBoxSettings designFromCode(const QString &code)
{
    const Normalised normalised(code);
    const QStringView trimmed = QStringView(normalised.text).mid(normalised.begin, normalised.end - normalised.begin);
    if (!startsAsBanner(trimmed))
        return readPlainCode(normalised, normalised.begin, normalised.end);

    const BannerReading banner = readBanner(trimmed);
    if (!banner.parts) {
        notSearchBoxCode(normalised, normalised.begin + banner.mismatch,
            banner.expected.isEmpty() ? Expectation {Expectation::PositiveSize, {}}
                                      : Expectation {Expectation::Markup, banner.expected});
    }
    SearchBoxSettings design =
        readPlainCode(normalised, normalised.begin + banner.parts->codeBegin, normalised.begin + banner.parts->codeEnd);
    design.cbb1 = shopTypeItems().at(int(banner.parts->edition));
    design.cbb2 = sceneItems().at(1);
    return design;
}
