#pragma once

#include "base/errors.h"
#include "compose/searchboxmarkup.h"
#include "compose/searchboxsettings.h"

#include <QString>
#include <QStringView>

#include <optional>

// Turns the design settings into the search-box code: the custom-area block
// holding the seller's own HTML, followed by the overlay block with the search
// form. Every line ends with CR LF. Setting texts go in as typed, except that
// a double quote inside an attribute value becomes &quot; and each hot word is
// percent-encoded in its link's address and entity-escaped in its text, and
// the extra button's caption, which is a link's text, gets "<" as &lt;; the
// custom HTML is copied unchanged. A NUL character ends the code: what stands
// before it is the code. Throws ConversionError for the first of
// edtwenbenkuan, edtzuosuojin, edtsousuogao, cbbxiankuan, edttop, edtzdygao
// whose text is not a whole number, then for a custom-area width edtzdykuan
// that is not a positive number (read as the banner reads its width); nothing
// is changed then.
//
// The code has the limit of the input files, 256 MiB in UTF-8 (InputLimit):
// its size is found before it is built, and a larger code raises
// CodeTooLargeError "The search-box code would be larger than 256 MiB".
QString composeSearchBoxCode(const SearchBoxSettings &settings);

// A search-box code in its parts. The custom area is its opening tag, the
// seller's HTML (with CR LF breaks) and its closing tag; the box is the
// overlay block with the search form, to the code's last CR LF. The whole code
// is the custom area followed by the box, so a page patched with a new box
// and a page made from a new whole code are the same text.
struct SearchBoxCode {
    static constexpr QStringView AreaClose = SearchBoxMarkup::BlockClose;

    QString areaTag;
    QString customHtml;
    // The overlay block; empty when the code has no box: a NUL character in
    // the custom area ended the code there (areaTag then holds all of it), or
    // the custom area was composed alone.
    QString overlay;

    bool hasBox() const { return !overlay.isEmpty(); }
    QString text() const;
    // The length of text(), found without building it.
    qint64 size() const;
};

// Composes designs one after another. It keeps the custom HTML of the last
// one with CR LF breaks, so a design whose custom HTML is the same text (as a
// design model hands on an unchanged text) is composed without another pass
// over it: a change of the box costs what the box costs.
class SearchBoxComposer {
public:
    // The code's parts; throws as composeSearchBoxCode does. The custom HTML
    // part shares its text with the design's when its breaks are CR LF already.
    SearchBoxCode compose(const SearchBoxSettings &settings);
    // The custom area alone, ended with CR LF, without a box: what a design
    // whose sizes are no numbers shows. Throws nothing.
    SearchBoxCode composeCustomArea(const SearchBoxSettings &settings);

private:
    void takeCustomHtml(const QString &customHtml);

    bool m_customHtmlKnown = false;
    QString m_customHtmlSource;   // the design's text
    QString m_customHtml;   // with CR LF breaks
    qint64 m_customHtmlSize = 0;   // in UTF-8
    bool m_customHtmlHoldsNul = false;
};

class CodeTooLargeError : public AppError {
public:
    using AppError::AppError;
};

// The size in UTF-8 of the code that composeSearchBoxCode gives, found without
// building its hot-word links (the custom HTML is measured, not copied). The
// count stops once it passes `limit`, and is then above it but no more exact.
// Throws ConversionError as composeSearchBoxCode does.
qint64 searchBoxCodeSize(const SearchBoxSettings &settings, qint64 limit);

// Where the parts of a search-box code lie that a change of the box itself
// touches: the custom area's opening tag is [0, customHtmlBegin), the overlay
// block with the search form is [overlayBegin, end of the code). Between them
// lie the custom HTML and the custom area's closing tag, which only a change
// of the custom HTML alters.
struct SearchBoxCodeParts {
    qsizetype customHtmlBegin = 0;
    qsizetype overlayBegin = 0;
};

// Finds those parts in a code that composeSearchBoxCode wrote, by the fixed
// markup that it puts around the seller's texts. The opening tag ends at the
// first end of the custom area's style after its height; the overlay block
// starts at the last overlay opening, so a custom HTML that holds an earlier
// search-box code is passed over. Returns nothing when the code has not that
// shape. A setting typed with that markup in it can shift a part's bounds;
// whoever patches a loaded page by them checks the result in the page.
std::optional<SearchBoxCodeParts> locateSearchBoxCodeParts(QStringView code);
