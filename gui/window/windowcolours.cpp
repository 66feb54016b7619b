#include "gui/window/windowcolours.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace {

const QColor Blue(0x00, 0x4e, 0x98);
const QColor Teal(0x00, 0x80, 0x80);
const QColor LightGrey(0xa4, 0xa0, 0xa0);
const QColor Grey(0x80, 0x80, 0x80);

// The roles a control draws its text with: a caption's, an edit field's and a button's.
constexpr QPalette::ColorRole TextRoles[] = {QPalette::WindowText, QPalette::Text, QPalette::ButtonText};

void setTextColour(QWidget *control, const QColor &colour)
{
    QPalette palette = control->palette();
    for (const QPalette::ColorRole role : TextRoles)
        palette.setColor(role, colour);
    control->setPalette(palette);
}

// The text colours of the application's palette, in every state (a disabled
// control keeps its grey).
void setOrdinaryTextColours(QWidget *control)
{
    const QPalette ordinary = QApplication::palette(control);
    QPalette palette = control->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const QPalette::ColorRole role : TextRoles)
            palette.setBrush(group, role, ordinary.brush(group, role));
    }
    control->setPalette(palette);
}

template<size_t N> void colour(QWidget *window, const char *const (&names)[N], const QColor &colour)
{
    for (const char *name : names) {
        if (auto *control = window->findChild<QWidget *>(QLatin1String(name)))
            setTextColour(control, colour);
    }
}

}   // namespace

void colourMainWindow(QWidget *window)
{
    // The groups' titles are blue; a group's palette passes to what it holds,
    // so its controls take the ordinary text colours back.
    const char *const titled[] = {"grp5", "grp6", "grp7", "grp8", "grp10"};
    colour(window, titled, Blue);
    for (const char *name : titled) {
        if (auto *group = window->findChild<QWidget *>(QLatin1String(name))) {
            for (QWidget *control : group->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                setOrdinaryTextColours(control);
        }
    }
    // Then single controls, inside the groups or not.
    const char *const captions[] = {"lbl12", "lbl12b", "lbl13", "lbl13b", "lbl14", "lbl16", "lbl15", "lbl15b", "lbl17",
        "lbl7", "lbl7b", "lbl10", "lbl8", "lbl8b", "lbl18", "lbl18b", "lbl20", "lbl20b", "lbl24", "lbl25", "lbl26",
        "lbl27", "mmoreci", "mmozidingyi"};
    colour(window, captions, Teal);
    const char *const seldomNeeded[] = {"lbl9", "lbl19", "lbl21", "lbl23"};
    colour(window, seldomNeeded, LightGrey);
    const char *const hint[] = {"lbl11"};
    colour(window, hint, Grey);
    if (auto *note = window->findChild<QWidget *>(QStringLiteral("lbl22")))
        setTextColour(note, note->palette().color(QPalette::Highlight));
}
