#pragma once

#include <QString>

// The red notice that heads the preview page (never the copied code).
extern const QString PreviewNotice;

// The preview page's text: the notice joined to the code's first line, every
// line followed by CR LF.
QString previewPageText(const QString &code);

// Writes the text as UTF-8 without a byte-order mark, atomically: the page is
// written beside the target and then renamed over it, so a failure never
// leaves a torn page and a link planted under the page's name is replaced, not
// followed. Throws FileError "Cannot create file "<path>". <reason>" when the
// page cannot be created, and "Stream write error" when writing fails.
void writePreviewPage(const QString &path, const QString &text);
