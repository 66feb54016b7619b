#pragma once

#include "compose/searchboxsettings.h"

#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QAnyStringView>

#include <optional>

// The design check: what the shop will not show as the seller designed it,
// found before the code is copied. Each finding names the setting it
// concerns by its key (the field's object name), so that the window can put
// the field's caption in front of the message and move the focus there, and
// has a kind, by which the window offers a fix or draws a guide. Messages
// are in the window's language and read well after "<caption>: ".

enum class FindingKind {
    SampleText,   // a memo still holds the sample words a new design starts with
    BoxOutsideArea,   // the box reaches past an edge of the custom area
    BoxOverNavigationBar,   // the box reaches into a 150 px shop sign's navigation bar
    HotWordsHidden,   // hot words that do not fit the row (measured on the preview)
    CommaInHotWord,   // a hot word holding "," or "、", probably meant to separate words
    CaptionCut,   // a button's caption wider than its button (measured)
    NotAWebAddress,   // a link address that leads nowhere
    PictureRepeats,   // a background picture smaller than its box (measured)
    DroppedMarkup,   // scripts, style and link elements or ids in the custom HTML
};

struct DesignFinding {
    FindingKind kind;
    QString setting;
    QString message;

    bool operator==(const DesignFinding &) const = default;
};

// Checks the design from its settings alone: the sample texts, the box
// against the custom area, commas in hot words, the link addresses and the
// custom HTML's markup. The findings come in the order of the window's
// fields. A size that is not a number says nothing about where the box
// stands: the composer reports that text.
QList<DesignFinding> checkDesign(const SearchBoxSettings &settings);

// The custom HTML's findings alone: its sample text and the markup the shop
// drops. Its cost grows with a pasted template (about half a second for
// 100 MB), so a window runs it away from its own thread; it reads nothing
// but the text.
QList<DesignFinding> checkCustomHtml(const QString &html);

// The findings in the order of the window's fields, those of one field in
// the order given.
QList<DesignFinding> inFieldOrder(QList<DesignFinding> findings);

// The shop's navigation bar inside a shop sign (店招) 150 px high: it covers
// the sign's bottom 30 px, so sellers design for the top 120 px. The check
// warns of a box that reaches into it, and the preview's guide shades it.
struct NavigationBar {
    int top;   // from the top of the custom area
    int height;

    bool operator==(const NavigationBar &) const = default;
};
// The bar of a design whose scene is the shop sign and whose custom area is
// 150 px high; nothing for any other design.
std::optional<NavigationBar> navigationBarOf(const SearchBoxSettings &settings);

// The same check kept up to date as the design changes, field by field. The
// two memos can be large, so each is scanned only when it changed itself;
// every other finding comes from a handful of short fields and is worked out
// again at each change.
class DesignCheck {
public:
    // Checks the whole design: a design opened, a preset, a new design.
    void checkAll(const SearchBoxSettings &settings);
    // Checks again after the field with this key changed to its value in
    // `settings`.
    void fieldChanged(const SearchBoxSettings &settings, QAnyStringView key);
    // Takes the custom HTML's findings that checkCustomHtml() found for the
    // text `settings` holds, in place of the earlier ones: a window that
    // scans the custom HTML elsewhere tells fieldChanged() of every other
    // field and this of the custom HTML.
    void takeCustomHtmlFindings(const SearchBoxSettings &settings, const QList<DesignFinding> &findings);

    const QList<DesignFinding> &findings() const { return m_findings; }

    // What one scan of the hot-word memo found.
    struct HotWordFacts {
        bool any = false;
        QStringList sampleWords;
        QStringList commaWords;   // the first few
        qsizetype commaWordCount = 0;
    };

private:
    void checkShortFields(const SearchBoxSettings &settings);

    HotWordFacts m_hotWords;
    QList<DesignFinding> m_customHtml;
    QList<DesignFinding> m_findings;
};

// The findings that only the laid-out preview can measure, worded like the
// others, for the window to add to its list.
// Hot words of the memo (mmoreci) that do not fit in the hot-word row.
DesignFinding hotWordsHiddenFinding(const QStringList &words);
// A caption (edtanniuzi or edtshoucangzi) wider than its button.
DesignFinding captionCutFinding(const QString &setting, qreal captionWidth, qreal buttonWidth);
// A background picture (edtwenbenbg, edtanniubg or edtshoucangbg) smaller
// than the box it fills.
DesignFinding pictureRepeatsFinding(const QString &setting, QSizeF picture, QSizeF box);

// The obvious fixes, as the new text of the finding's setting; nothing for a
// finding without one.
std::optional<QString> fixedSetting(const DesignFinding &finding, const SearchBoxSettings &settings);

// The hot-word memo without the sample hot words of a new design: cleared,
// as a double-click clears it, when it holds nothing else; the seller's own
// words stay.
QString withoutSampleHotWords(const QString &memo);
// The custom HTML without the sample text of a new design (with its line
// break): cleared when it holds nothing else.
QString withoutSampleCustomHtml(const QString &memo);
// The hot-word memo with each "," and "、" of an unquoted word written as
// "，", so that the words they separate become words of their own. Quoted
// words keep theirs.
QString hotWordsSplitAtCommas(const QString &memo);
