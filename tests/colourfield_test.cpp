// The colour fields: each shows the colour its text names, whoever wrote the
// text, and the colour dialog opens at that colour, else at the last one
// picked.
#include "gui/controls/colourfield.h"
#include "gui/tfrmsearch.h"
#include "tests/support/children.h"
#include "tests/support/qtprinters.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/workdir.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>

namespace {

TEST(ColourField, NamedColours)
{
    const std::pair<const char *, std::optional<QColor>> cases[] = {
        {"#f00", QColor(255, 0, 0)},
        {"#12AB05", QColor(0x12, 0xAB, 0x05)},
        {" #12ab05 ", QColor(0x12, 0xAB, 0x05)},
        {"navy", QColor(0, 0, 0x80)},
        {"NAVY", QColor(0, 0, 0x80)},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"#12", std::nullopt},
        {"#12345", std::nullopt},
        {"#ggg", std::nullopt},
        {"#ff12ab05", std::nullopt},   // Qt reads #aarrggbb, CSS does not
        {"#fff000fff", std::nullopt},   // nor #rrrgggbbb
        {"transparent", std::nullopt},
        {"none", std::nullopt},
        {"red1", std::nullopt},
    };
    for (const auto &[text, colour] : cases)
        EXPECT_EQ(namedColour(QString::fromUtf8(text)), colour) << text;
}

// colourFieldStyle has to pick ink that stays readable on the background. Light colours such as
// white, yellow, pure green and pure red get black ink, and dark ones such as black, navy, #123456
// and #c00 get white ink. Text that names no colour gives an empty style, so the field keeps its
// ordinary look.
TEST(ColourField, TextStaysReadable)
{
    const std::pair<const char *, const char *> cases[] = {
        {"#fff", "color: #000000"},
        {"yellow", "color: #000000"},
        {"#0f0", "color: #000000"},
        {"red", "color: #000000"},
        {"#000", "color: #ffffff"},
        {"navy", "color: #ffffff"},
        {"#123456", "color: #ffffff"},
        {"#c00", "color: #ffffff"},
    };
    // Each case checks only that the style contains the expected ink declaration, so the
    // background part of the style sheet may take any form.
    for (const auto &[text, ink] : cases)
        EXPECT_TRUE(colourFieldStyle(QString::fromUtf8(text)).contains(QLatin1String(ink))) << text;
    EXPECT_EQ(colourFieldStyle(QStringLiteral("#12")), QString());
}

// A fresh Tfrmsearch is built for every test. dialogs decides what each colour dialog answers and
// records where it opened and any messages shown, and work supplies file paths such as the design
// file written below.
class ColourFields : public WindowTest<Tfrmsearch> {
protected:
    ColourFields() { window = std::make_unique<Tfrmsearch>(); }

    QLineEdit *field(const char *name) const { return child<QLineEdit>(name); }
    QColor background(const char *name) const
    {
        // ensurePolished applies the field's style sheet before the palette is read, so the colour
        // returned is the current one and not the unpolished default.
        field(name)->ensurePolished();
        return field(name)->palette().color(QPalette::Base);
    }
    QColor ink(const char *name) const
    {
        field(name)->ensurePolished();
        return field(name)->palette().color(QPalette::Text);
    }
    // Clearing first makes the keystrokes replace the text instead of adding to it. keyClicks
    // sends real key events, so the field's text-change handling runs as it would for a seller
    // typing.
    void type(const char *name, const char *text)
    {
        field(name)->clear();
        QTest::keyClicks(field(name), QString::fromUtf8(text));
    }
    void pick(const char *name, const QColor &colour)
    {
        // Exactly one answer is queued, so the double-click opens the dialog once and it returns
        // this colour.
        dialogs.colourAnswers = {colour};
        QTest::mouseDClick(field(name), Qt::LeftButton);
    }
    // Where the dialog opens for the field (then cancelled).
    QColor dialogStart(const char *name)
    {
        // A nullopt answer cancels, which leaves the field as it was, so checking where the dialog
        // opens does not disturb the next case. An invalid QColor is returned when no opening was
        // recorded.
        dialogs.colourAnswers = {std::nullopt};
        QTest::mouseDClick(field(name), Qt::LeftButton);
        return dialogs.colourInitials.empty() ? QColor() : dialogs.colourInitials.back();
    }

    ScriptedDialogs dialogs;
    WorkDir work;
};

// The cases run in order on one window and depend on the state left before them. The pick made in
// "picked" is the remembered colour that "typed invalid after a pick" and "design, no colour"
// expect, and the design loaded in "design" is what "undo of a pick" returns to.
TEST_F(ColourFields, ShowTheColourTheirTextNames)
{
    window->show();
    // A bare QLineEdit gives the background a field has when no colour style is set.
    const QColor ordinary = QLineEdit().palette().color(QPalette::Base);
    const QColor picked(0x12, 0x34, 0x56);
    struct Case {
        const char *what;
        std::function<void()> act;
        const char *field;
        QColor shown;   // invalid: the ordinary look
        QColor dialogStart;
        // Ink defaults to black; cases whose background is dark, such as the picked #123456 or
        // navy, expect white.
        QColor ink = QColor(Qt::black);
    } cases[] = {
        {"typed valid", [&] { type("edtwenbenbgs", "#0f0"); }, "edtwenbenbgs", QColor(0, 255, 0), QColor(0, 255, 0)},
        {"typed invalid, nothing picked yet", [&] { type("edtwenbenbgs", "#0f"); }, "edtwenbenbgs", QColor(),
            QColor(Qt::black)},
        {"picked", [&] { pick("edtanniubgs", picked); }, "edtanniubgs", picked, picked, QColor(Qt::white)},
        {"typed after a pick", [&] { type("edtanniubgs", "yellow"); }, "edtanniubgs", QColor(Qt::yellow),
            QColor(Qt::yellow)},
        {"typed invalid after a pick", [&] { type("edtrecise", "red1"); }, "edtrecise", QColor(), picked},
        {"design",
            [&] {
                QFile design(work.file(QStringLiteral("d.json")));
                ASSERT_TRUE(design.open(QIODevice::WriteOnly));
                // The design names edtshoucangwzs in mixed case, which namedColour accepts. It
                // gives edtrecise a four-digit value, which namedColour refuses, so the next case
                // expects the ordinary look there and a dialog opening at the last pick.
                design.write(R"({"edtshoucangwzs": "Navy", "edtrecise": "#abcd"})");
                design.close();
                window->openDesign(design.fileName());
            },
            "edtshoucangwzs", QColor(0, 0, 0x80), QColor(0, 0, 0x80), QColor(Qt::white)},
        {"design, no colour", [] {}, "edtrecise", QColor(), picked},
        {"undo of a pick",
            [&] {
                // A different colour is picked over the loaded design and then undone, and both
                // the background and the dialog's opening colour must return to navy.
                pick("edtshoucangwzs", QColor(0x65, 0x43, 0x21));
                QCoreApplication::processEvents();   // the pick is one step of the design's history
                child<QAction>("N31")->trigger();   // 撤销
            },
            "edtshoucangwzs", QColor(0, 0, 0x80), QColor(0, 0, 0x80), QColor(Qt::white)},
    };
    // For each case the test acts, then checks the background, then the ink (only when a colour is
    // shown), then the dialog's opening colour.
    for (const Case &c : cases) {
        c.act();
        EXPECT_EQ(background(c.field), c.shown.isValid() ? c.shown : ordinary) << c.what;
        if (c.shown.isValid()) {
            EXPECT_EQ(ink(c.field), c.ink) << c.what;
        }
        EXPECT_EQ(dialogStart(c.field), c.dialogStart) << c.what;
    }
    // No case may have raised a message box.
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ColourFields, APresetPaintsEveryField)
{
    window->show();
    const char *const fields[] = {
        "edtwenbenbgs", "edtwenbenzs", "edtanniubgs", "edtanniuwzs", "edtrecise", "edtshoucangbgs", "edtshoucangwzs"};
    // Selecting presets 0 and 4 rewrites all seven fields. Each field must then name a colour that
    // namedColour accepts, be painted in it, and open the dialog at it.
    for (int preset : {0, 4}) {
        child<QComboBox>("cbbsousuostyle")->setCurrentIndex(preset);
        for (const char *name : fields) {
            const std::optional<QColor> named = namedColour(field(name)->text());
            ASSERT_TRUE(named) << name << " " << field(name)->text().toStdString();
            EXPECT_EQ(background(name), *named) << name;
            EXPECT_EQ(dialogStart(name), *named) << name;
        }
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

}   // namespace
