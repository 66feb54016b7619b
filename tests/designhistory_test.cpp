// The design's history without a window: which changes make one step, what
// 撤销 and 重做 bring back (and the title's "*" with them), the texts shared
// between the design and its steps, and the limit on the history's memory.
#include "gui/design/designhistory.h"

#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

#include <QTest>

#include <functional>

namespace {

// History is declared after model, so it is built after the model and destroyed before it, and it
// never outlives the DesignModel whose address it holds.
class History : public ::testing::Test {
public:
    void type(const char *key, const QString &text)
    {
        // The typing origin's source is the key itself, so successive calls for one key join one
        // burst until endBurst or a change from another source ends it.
        model.setText(QLatin1String(key), text, ChangeOrigin::typing(QLatin1String(key)));
    }
    void typeSuffix(const char *key, const QString &suffix)
    {
        type(key, model.text(QString::fromLatin1(key)) + suffix);
    }
    // Counts the commands on the stack, including steps already undone and still waiting for redo.
    int steps() { return history.stack()->count(); }

    DesignModel model;
    DesignHistory history {&model};
};

TEST_F(History, EachKindOfStepIsUndoneAndRedoneWholeWithTheTitlesStar)
{
    struct Kind {
        const char *name;
        std::function<void(History &)> make;
        int steps;   // how many steps it makes
    };
    const Kind kinds[] = {
        {"a typing burst in one field",
            [](History &h) {
                for (const char *c : {"a", "b", "c"})
                    h.typeSuffix("edtanniuzi", QLatin1String(c));
            },
            1},
        {"typing in two fields",
            [](History &h) {
                h.typeSuffix("edtanniuzi", QStringLiteral("a"));
                h.typeSuffix("edtwenbenzi", QStringLiteral("b"));
            },
            2},
        {"typing ended by the focus",
            [](History &h) {
                h.typeSuffix("edtanniuzi", QStringLiteral("a"));
                h.history.endBurst();
                h.typeSuffix("edtanniuzi", QStringLiteral("b"));
            },
            2},
        {"a slider until released",
            [](History &h) {
                // All five writes share the slider's source "trckbrtop" rather than the field's
                // key, so they form one step, and only endBurst closes it.
                for (int top = 1; top <= 5; ++top)
                    h.model.setText(QStringLiteral("edttop"), QString::number(top),
                        ChangeOrigin::typing(QStringLiteral("trckbrtop")));
                h.history.endBurst();
            },
            1},
        {"nudges within a second",
            [](History &h) {
                for (const char *left : {"1", "2", "12"})
                    h.model.setText(QStringLiteral("edtleft"), QLatin1String(left), ChangeOrigin::nudge());
            },
            1},
        {"nudges a second apart",
            [](History &h) {
                h.model.setText(QStringLiteral("edtleft"), QStringLiteral("1"), ChangeOrigin::nudge());
                // 1,100 ms is past the one-second window, so the second nudge starts its own step
                // instead of joining the first.
                QTest::qWait(1100);
                h.model.setText(QStringLiteral("edtleft"), QStringLiteral("2"), ChangeOrigin::nudge());
            },
            2},
        {"a preset",
            [](History &h) {
                h.model.apply({{QStringLiteral("cbbsousuostyle"), QStringLiteral("红色-火爆")},
                                  {QStringLiteral("edtwenbenkuan"), QStringLiteral("220")},
                                  {QStringLiteral("cbbxiankuan"), QStringLiteral("0")}},
                    ChangeOrigin::step());
            },
            1},
        {"a drag",
            [](History &h) {
                h.model.apply({{QStringLiteral("edttop"), QStringLiteral("30")},
                                  {QStringLiteral("edtleft"), QStringLiteral("40")}},
                    ChangeOrigin::step());
            },
            1},
        {"新建",
            [](History &h) {
                h.model.apply(SearchBoxSettings {}, ChangeOrigin::step());
                // Marking the defaults saved with an empty path changes isModified, and undo and
                // redo must carry that flag back and forth with the settings.
                h.model.markSaved(QString());
            },
            1},
        {"a switch after typing",
            [](History &h) {
                h.typeSuffix("edtanniuzi", QStringLiteral("a"));
                // The switch is a step of its own and also ends the typing burst before it, which
                // gives two steps.
                h.model.setFlag(QStringLiteral("chk2"), !h.model.flag(QStringLiteral("chk2")), ChangeOrigin::step());
            },
            2},
    };
    for (const Kind &kind : kinds) {
        SCOPED_TRACE(kind.name);
        // Each starts from a design changed by an earlier step.
        history.endBurst();
        typeSuffix("edtwenbenzi", QStringLiteral("x"));
        history.endBurst();
        const SearchBoxSettings before = model.settings();
        const bool modifiedBefore = model.isModified();
        const int stepsBefore = steps();
        kind.make(*this);
        const SearchBoxSettings after = model.settings();
        const bool modifiedAfter = model.isModified();
        // If a kind changed nothing, the undo and redo checks below would pass without proving
        // anything.
        ASSERT_NE(after, before);
        EXPECT_EQ(steps() - stepsBefore, kind.steps);

        // Undo runs exactly kind.steps times, so a kind that makes more steps than expected leaves
        // the design short of before, and the check fails.
        for (int i = 0; i < kind.steps; ++i)
            history.undo();
        EXPECT_EQ(model.settings(), before);
        EXPECT_EQ(model.isModified(), modifiedBefore);
        for (int i = 0; i < kind.steps; ++i)
            history.redo();
        EXPECT_EQ(model.settings(), after);
        EXPECT_EQ(model.isModified(), modifiedAfter);
    }
    // Undone back to the design last saved, the "*" goes.
    model.markSaved(QStringLiteral("/designs/a.json"));
    history.endBurst();
    typeSuffix("edtanniuzi", QStringLiteral("z"));
    EXPECT_TRUE(model.isModified());
    history.undo();
    EXPECT_FALSE(model.isModified());

    // Opening a design starts a new history.
    model.apply(SearchBoxSettings {}, ChangeOrigin::open());
    // The open origin leaves no undo steps at all, not even one for the opened design.
    EXPECT_EQ(steps(), 0);
}

TEST_F(History, UndoAndRedoHandBackTheVeryTextsTheStepHolds)
{
    // The text has 10,000 repeats of an 11-character line, 110,000 characters or 220,000 bytes.
    const QString h0 = QStringLiteral("<p>店招</p>\r\n").repeated(10000);
    // The open origin records no step, so the two typed letters below make the only step, running
    // from h0 to h2.
    model.setText(QStringLiteral("mmozidingyi"), h0, ChangeOrigin::open());
    typeSuffix("mmozidingyi", QStringLiteral("a"));
    typeSuffix("mmozidingyi", QStringLiteral("b"));
    const QString h2 = model.settings().mmozidingyi;
    ASSERT_EQ(steps(), 1);

    history.undo();
    // Comparing data pointers, not contents, shows that undo hands back the very string the step
    // kept, not a copy.
    EXPECT_EQ(model.settings().mmozidingyi.constData(), h0.constData());
    history.redo();
    EXPECT_EQ(model.settings().mmozidingyi.constData(), h2.constData());
    history.undo();
    history.endBurst();
    // A new change after an undo drops the redoable step, so the count stays 1, not 2.
    typeSuffix("mmozidingyi", QStringLiteral("c"));   // a new step from h0, the redo dropped
    EXPECT_EQ(steps(), 1);
    history.undo();
    EXPECT_EQ(model.settings().mmozidingyi.constData(), h0.constData());
    // Beyond the design's own text the history holds one: the one typed.
    EXPECT_GE(history.textBytes(), qint64(h0.size() + 1) * 2);
    EXPECT_LT(history.textBytes(), qint64(h0.size()) * 2 * 2);
}

// A 30 MB design through 40 ordinary steps and ten rounds of 撤销, 重做 and a
// new step: the history's texts grow by less than one copy of its custom HTML.
TEST_F(History, RoundsOfUndoRedoAndNewStepsHoldNoFurtherCopyOfALargeText)
{
    // 15,000,000 characters at 2 bytes each make copy 30,000,000 bytes.
    model.setText(QStringLiteral("mmozidingyi"), QString(30'000'000 / 2, u'x'), ChangeOrigin::open());
    const qint64 copy = model.settings().mmozidingyi.size() * qint64(sizeof(QChar));
    for (int i = 0; i < 40; ++i) {
        history.endBurst();
        // endBurst plus alternating fields give 40 separate steps, none of them touching the large
        // text.
        typeSuffix(i % 2 ? "edtanniuzi" : "edtwenbenzi", QString::number(i));
    }
    const qint64 before = history.textBytes();
    for (int round = 0; round < 10; ++round) {
        history.undo();
        history.redo();
        // Each round's flag step follows a redo, so a redo branch is never dropped over the large
        // text here.
        model.setFlag(QStringLiteral("chk2"), !model.flag(QStringLiteral("chk2")), ChangeOrigin::step());
    }
    EXPECT_LT(history.textBytes() - before, copy);
    // The total stays below 1 MiB while the design's text alone is 30 MB.
    EXPECT_LT(history.textBytes(), qint64(1024) * 1024);
}

TEST_F(History, OldestStepsGoWhenTheTextsPassTheLimit)
{
    // The limit is 6,000 bytes, which is 3 × 1,000 characters × 2 bytes.
    history.setTextLimit(3 * 1000 * 2);   // three texts of 1,000 characters
    for (char c = 'a'; c <= 'f'; ++c) {
        history.endBurst();
        // Each step replaces the whole 1,000-character text, so after "a" through "f" only the
        // three newest steps fit: c→d, d→e and e→f.
        type("mmozidingyi", QString(1000, QLatin1Char(c)));
    }
    EXPECT_LE(history.textBytes(), 3 * 1000 * 2);
    EXPECT_EQ(steps(), 3);   // the design holds "f": "c", "d" and "e" are kept
    for (int i = 0; i < 3; ++i)
        history.undo();
    EXPECT_EQ(model.settings().mmozidingyi, QString(1000, u'c'));
    // The dropped steps are gone for good, so there is no undo below "c".
    EXPECT_FALSE(history.stack()->canUndo());
    for (int i = 0; i < 3; ++i)
        history.redo();
    EXPECT_EQ(model.settings().mmozidingyi, QString(1000, u'f'));
}

}   // namespace
