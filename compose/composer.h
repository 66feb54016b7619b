#pragma once

#include "base/errors.h"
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
// custom HTML is copied unchanged. Throws ConversionError for the first of
// edtwenbenkuan, edtzuosuojin, edtsousuogao, cbbxiankuan, edttop, edtzdygao
// whose text is not a whole number, then for a custom-area width edtzdykuan
// that is not a positive number (read as the banner reads its width); nothing
// is changed then.
//
// The code has the limit of the input files, 256 MiB in UTF-8 (InputLimit):
// its size is found before it is built, and a larger code raises
// CodeTooLargeError "The search-box code would be larger than 256 MiB".
QString ComposeSearchBoxCode(const SearchBoxSettings &settings);

class CodeTooLargeError : public AppError {
public:
    using AppError::AppError;
};

// The size in UTF-8 of the code that ComposeSearchBoxCode gives, found without
// building its hot-word links (the custom HTML is measured, not copied). The
// count stops once it passes `limit`, and is then above it but no more exact.
// Throws ConversionError as ComposeSearchBoxCode does.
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

// Finds those parts in a code that ComposeSearchBoxCode wrote, by the fixed
// markup that it puts around the seller's texts. The opening tag ends at the
// first end of the custom area's style after its height; the overlay block
// starts at the last overlay opening, so a custom HTML that holds an earlier
// search-box code is passed over. Returns nothing when the code has not that
// shape. A setting typed with that markup in it can shift a part's bounds;
// whoever patches a loaded page by them checks the result in the page.
std::optional<SearchBoxCodeParts> locateSearchBoxCodeParts(QStringView code);
