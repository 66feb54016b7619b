// The design model without a window: which fields a change changes, what it
// says about them, the fields that differ from the saved state, and texts
// kept as they are handed in.
#include "compose/designmodel.h"

#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

QStringList keysOf(const QList<FieldChange> &changes)
{
    QStringList keys;
    for (const FieldChange &c : changes)
        keys << c.key;
    return keys;
}

class Model : public ::testing::Test {
protected:
    Model()
    {
        QObject::connect(&model, &DesignModel::fieldChanged, [this](const QString &key) { fieldSignals << key; });
        QObject::connect(
            &model, &DesignModel::changed, [this](const QList<FieldChange> &changes, const ChangeOrigin &origin) {
                changeSignals << keysOf(changes).join(u',');
                lastChanges = changes;
                lastOrigin = origin;
            });
    }
    QStringList modified() const
    {
        QStringList keys(model.modifiedFields().begin(), model.modifiedFields().end());
        keys.sort();
        return keys;
    }

    DesignModel model;
    QStringList fieldSignals;
    QStringList changeSignals;   // the keys of each change, joined
    QList<FieldChange> lastChanges;
    ChangeOrigin lastOrigin;
};

TEST_F(Model, EachChangeNamesTheFieldsItChangedOnceWithTheirValues)
{
    EXPECT_EQ(model.settings(), SearchBoxSettings {});
    model.setText(
        QStringLiteral("edtanniuzi"), QStringLiteral("找"), ChangeOrigin::typing(QStringLiteral("edtanniuzi")));
    EXPECT_EQ(fieldSignals, QStringList {"edtanniuzi"});
    EXPECT_EQ(changeSignals, QStringList {"edtanniuzi"});
    ASSERT_EQ(lastChanges.size(), 1);
    EXPECT_EQ(std::get<QString>(lastChanges[0].before), QStringLiteral("搜索"));
    EXPECT_EQ(std::get<QString>(lastChanges[0].after), QStringLiteral("找"));
    EXPECT_EQ(lastOrigin.kind, ChangeOrigin::Kind::Typing);
    EXPECT_EQ(lastOrigin.source, QStringLiteral("edtanniuzi"));
    EXPECT_EQ(model.settings().edtanniuzi, QStringLiteral("找"));

    // The same value again says nothing; several fields are one change, and
    // a field set twice in it keeps its first value before.
    model.setText(QStringLiteral("edtanniuzi"), QStringLiteral("找"));
    EXPECT_EQ(changeSignals.size(), 1);
    model.apply({{QStringLiteral("edttop"), QStringLiteral("5")}, {QStringLiteral("chk2"), true},
                    {QStringLiteral("edttop"), QStringLiteral("6")}, {QStringLiteral("edtleft"), QStringLiteral("0")}},
        ChangeOrigin::step(QStringLiteral("样式")));
    EXPECT_EQ(changeSignals.last(), QStringLiteral("edttop,chk2"));
    EXPECT_EQ(std::get<QString>(lastChanges[0].before), QStringLiteral("0"));
    EXPECT_EQ(std::get<QString>(lastChanges[0].after), QStringLiteral("6"));
    EXPECT_EQ(std::get<bool>(lastChanges[1].after), true);
    EXPECT_EQ(lastOrigin.name, QStringLiteral("样式"));
    EXPECT_EQ(fieldSignals, (QStringList {"edtanniuzi", "edttop", "chk2"}));

    // Set and set back within one change is no change.
    model.apply({{QStringLiteral("edtleft"), QStringLiteral("9")}, {QStringLiteral("edtleft"), QStringLiteral("0")}});
    EXPECT_EQ(changeSignals.size(), 2);
}

TEST_F(Model, HoldsWhatTheWindowCanShow)
{
    // Memos keep CR LF breaks; both radio buttons on: the hot words above.
    SearchBoxSettings design;
    design.mmoreci = QStringLiteral("a\nb\rc\u2028d\u2029");
    design.rb1 = design.rb2 = true;
    model.apply(design);
    EXPECT_EQ(model.settings().mmoreci, QStringLiteral("a\r\nb\r\nc\r\nd\r\n"));
    EXPECT_TRUE(model.settings().rb1);
    EXPECT_FALSE(model.settings().rb2);
    model.setFlag(QStringLiteral("rb1"), false);
    model.setFlag(QStringLiteral("rb2"), true);
    model.setFlag(QStringLiteral("rb1"), true);
    EXPECT_EQ(changeSignals.last(), QStringLiteral("rb1,rb2"));
    EXPECT_FALSE(model.settings().rb2);
}

TEST_F(Model, KeepsTheTextsItIsGivenAndHandsThemOut)
{
    const QString html = QStringLiteral("<p>店招</p>\r\n").repeated(1000);
    model.setText(QStringLiteral("mmozidingyi"), html);
    EXPECT_EQ(model.settings().mmozidingyi.constData(), html.constData());
    EXPECT_EQ(model.text(QStringLiteral("mmozidingyi")).constData(), html.constData());
    EXPECT_EQ(std::get<QString>(lastChanges[0].after).constData(), html.constData());
    EXPECT_EQ(std::get<QString>(model.value(QStringLiteral("mmozidingyi"))).constData(), html.constData());
    // A memo text with a lone break is kept as the memo holds it.
    const QString lone = QStringLiteral("a\nb");
    model.setText(QStringLiteral("mmozidingyi"), lone);
    EXPECT_EQ(model.settings().mmozidingyi, QStringLiteral("a\r\nb"));
}

TEST_F(Model, ModifiedFieldsFollowEachChangeAgainstTheSavedState)
{
    QSignalSpy modifiedSignals(&model, &DesignModel::modifiedChanged);
    QSignalSpy pathSignals(&model, &DesignModel::pathChanged);
    EXPECT_FALSE(model.isModified());
    model.setText(QStringLiteral("edtanniuzi"), QStringLiteral("找"));
    model.setFlag(QStringLiteral("chk2"), true);
    EXPECT_EQ(modified(), (QStringList {"chk2", "edtanniuzi"}));
    EXPECT_TRUE(model.isModified());
    // Typed back to the saved text, with a text of its own data.
    model.setText(QStringLiteral("edtanniuzi"), QString::fromUtf8("搜索"));
    EXPECT_EQ(modified(), QStringList {"chk2"});
    model.setFlag(QStringLiteral("chk2"), false);
    EXPECT_FALSE(model.isModified());
    EXPECT_EQ(modifiedSignals.size(), 2);   // on, then off

    model.setText(QStringLiteral("edtshop"), QStringLiteral("http://x"));
    model.markSaved(QStringLiteral("/designs/a.json"));
    EXPECT_FALSE(model.isModified());
    EXPECT_EQ(model.path(), QStringLiteral("/designs/a.json"));
    EXPECT_EQ(pathSignals.size(), 1);
    EXPECT_EQ(model.savedSettings().edtshop, QStringLiteral("http://x"));
    model.setText(QStringLiteral("edtshop"), SearchBoxSettings {}.edtshop);
    EXPECT_EQ(modified(), QStringList {"edtshop"});

    // A design marked unsaved differs from any file until it is saved.
    model.markSaved(model.path());
    model.markUnsaved();
    EXPECT_TRUE(model.isModified());
    EXPECT_TRUE(model.modifiedFields().isEmpty());
    EXPECT_EQ(model.path(), QString());
    model.markSaved(QStringLiteral("/designs/b.json"));
    EXPECT_FALSE(model.isModified());

    // A design recovered after a crash belongs to its file and is changed.
    model.markUnsaved(QStringLiteral("/designs/c.json"));
    EXPECT_TRUE(model.isModified());
    EXPECT_EQ(model.path(), QStringLiteral("/designs/c.json"));
    EXPECT_EQ(pathSignals.size(), 4);
}

TEST_F(Model, OpeningSaysSoEvenWhenNoFieldChanged)
{
    const quint64 before = model.revision();
    model.apply(SearchBoxSettings {}, ChangeOrigin::open());
    EXPECT_EQ(changeSignals, QStringList {QString()});
    EXPECT_EQ(lastOrigin.kind, ChangeOrigin::Kind::Open);
    EXPECT_GT(model.revision(), before);
}

}   // namespace
