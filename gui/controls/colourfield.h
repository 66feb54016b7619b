#pragma once

#include <QColor>
#include <QString>

#include <optional>

class QLineEdit;

// The rules of the seven colour fields (text, button and link colours).

// The colour that a field's text names, as the shop's CSS reads it: "#rgb",
// "#rrggbb" or a colour name ("red", "Navy"), with spaces around allowed.
// Other "#" forms that Qt knows but CSS does not, and "transparent", name
// none.
std::optional<QColor> namedColour(const QString &text);

// The field's style sheet for its text: the named colour as background, with
// black or white text, whichever reads on it; empty (the ordinary look) when
// the text names no colour.
QString colourFieldStyle(const QString &text);

// From now on the field shows the colour its text names, whatever writes the
// text: typing, the colour dialog, a preset, a design.
void showNamedColour(QLineEdit *field);

// Where the colour dialog opens for a field: at the field's colour when its
// text names one, else at the colour picked last.
QColor dialogStartColour(const QString &fieldText, const QColor &lastPicked);
