/*
 * Decides which colour a field's text names and paints a QLineEdit with it. namedColour filters
 * the text, colourFieldStyle builds a style sheet from that colour with black or white ink chosen
 * by contrast, showNamedColour reapplies the style on every text change, and dialogStartColour
 * falls back to the last picked colour.
 */
#include "gui/controls/colourfield.h"

#include <QLineEdit>

#include <cmath>

namespace {

// Whether black text has more contrast on the colour than white, by the
// colour's relative luminance (the eye sees green brightest, blue darkest).
bool blackReadsBetter(const QColor &colour)
{
    // Each sRGB channel is turned into linear light before weighting; for example, 0.5 becomes
    // about 0.214.
    auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    // The test below is the two contrast ratios cross-multiplied, so black wins once luminance
    // exceeds about 0.179.
    const float luminance =
        0.2126f * linear(colour.redF()) + 0.7152f * linear(colour.greenF()) + 0.0722f * linear(colour.blueF());
    // Contrast with black (L + 0.05) / 0.05 against with white 1.05 / (L + 0.05).
    return (luminance + 0.05f) * (luminance + 0.05f) > 0.05f * 1.05f;
}

}   // namespace

std::optional<QColor> namedColour(const QString &text)
{
    const QString name = text.trimmed();
    if (name.startsWith(u'#') && name.size() != 4 && name.size() != 7)
        return std::nullopt;
    if (!QColor::isValidColorName(name))
        return std::nullopt;
    const QColor colour = QColor::fromString(name);
    // Zero alpha is how "transparent" comes out of fromString, so it names no colour.
    if (colour.alpha() == 0)
        return std::nullopt;
    return colour;
}

QString colourFieldStyle(const QString &text)
{
    const std::optional<QColor> colour = namedColour(text);
    if (!colour)
        return QString();
    const QColor ink = blackReadsBetter(*colour) ? QColor(Qt::black) : QColor(Qt::white);
    return QStringLiteral("QLineEdit { background-color: %1; color: %2; }").arg(colour->name(), ink.name());
}

void showNamedColour(QLineEdit *field)
{
    auto restyle = [field](const QString &text) { field->setStyleSheet(colourFieldStyle(text)); };
    // The field is the connection's context, so the restyling stops when the field is destroyed.
    QObject::connect(field, &QLineEdit::textChanged, field, restyle);
    // Applied once now, so a field that already holds text shows its colour before any change.
    restyle(field->text());
}

QColor dialogStartColour(const QString &fieldText, const QColor &lastPicked)
{
    return namedColour(fieldText).value_or(lastPicked);
}
