#pragma once

#include "base/atomicfile.h"
#include "compose/composer.h"

#include <QString>
#include <QStringView>

#include <optional>

// What heads the preview page, in front of the code (never in the copied
// code): a style sheet and the red notice, in the program's language. The
// style sheet goes into the page's head, so the body's nodes are the notice,
// then the code's. It keeps the page from scrolling sideways for the empty
// part of the overlay block, which is as wide as the page and shifted right
// by the box's left offset: the body is at least as wide as the widest
// thing that cannot wrap (the custom area, the box's fields) and cuts off
// what reaches past it. A custom area wider than the view still scrolls.
QString previewPageHead();

// The preview page's text: the head joined to the code's first line, every
// line followed by CR LF.
QString previewPageText(const QString &code);

// Where the parts of a preview page lie that a change of the box touches,
// found as locateSearchBoxCodeParts finds them in the code: the custom area's
// opening tag is [customAreaBegin, customHtmlBegin), the overlay block with
// the search form, up to the page's end, starts at overlayBegin. What lies
// between changes only with the custom HTML. Nothing for a text that is not a
// preview page.
struct PreviewPageParts {
    qsizetype customAreaBegin = 0;
    qsizetype customHtmlBegin = 0;
    qsizetype overlayBegin = 0;
};
std::optional<PreviewPageParts> previewPageParts(QStringView pageText);

// Writes the text as UTF-8 without a byte-order mark, atomically: the page is
// written beside the target, flushed to the disk and then renamed over it, so
// a failure never leaves a torn page and a link planted under the page's name
// is replaced, not followed. Throws FileError "Cannot create file "<path>".
// <reason>" when the page cannot be created, and "Stream write error. Cannot
// write file "<path>": <reason>" (a full disk: "No space left on device")
// when writing fails; the old page then stays as it was and nothing is left beside
// it. The writing is writeFileAtomically's.
void writePreviewPage(const QString &path, const QString &text);

// Writes the preview page of a code given in its parts, as writePreviewPage
// writes previewPageText(code.text()): the head, then each part in UTF-8,
// piece by piece, so that a large custom HTML is never copied whole.
void writePreviewPage(const QString &path, const SearchBoxCode &code);

// The same with the page's bytes put into the temporary file by the writer, so
// that a test can route them through a device that fails part way.
using PageWriter = BytesWriter;
void writePreviewPage(const QString &path, const QString &text, const PageWriter &write);
