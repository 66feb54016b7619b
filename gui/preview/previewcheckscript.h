#pragma once

#include <QJsonArray>
#include <QString>

#include <optional>

// The parts of the search box, and the custom area, as the design check names
// them on the preview.
enum class PreviewPart { Area, Box, TextField, SubmitButton, ExtraButton, HotWordRow };

// The part's name in the preview's check script; the part of a name, or
// nothing for a name that is no part.
QString previewPartName(PreviewPart part);
std::optional<PreviewPart> previewPartNamed(const QString &name);

// A call of the preview's check script (previewcheck.js), for
// QWebEnginePage::runJavaScript in the application's script world: the script
// is set up in the page the first time, and its function `function` called
// with the arguments. Its state lives in that world of that page, out of
// reach of the page's markup, and goes with the page.
QString previewCheckCall(const QString &function, const QJsonArray &arguments = {});

// The text of a script among the resources (the program's own page scripts
// under ":/scripts/", Qt's web channel client); the empty text when it cannot
// be read.
QString scriptResourceText(const QString &resource);
