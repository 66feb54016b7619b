// Every field of the main window says what it is: its caption reaches the
// accessibility bus as its name, and an error about its text names it.
#include "compose/searchboxsettings.h"
#include "compose/settingcaptions.h"
#include "gui/controls/fieldcaption.h"
#include "gui/qttranslations.h"
#include "gui/tfrmsearch.h"
#include "tests/support/children.h"
#include "tests/support/translators.h"
#include "tests/support/qtprinters.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/workdir.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTranslator>

#include <memory>

namespace {

bool isChinese(const QString &text)
{
    for (const QChar c : text)
        if (c >= u'\u3000' && c <= u'\u9FFF')
            return true;
    return false;
}

// The fields a seller types into or moves: line edits (not the one inside a
// drop-down, which belongs to it), drop-downs, sliders and memos.
bool isField(const QWidget *w)
{
    if (qobject_cast<const QLineEdit *>(w))
        return !qobject_cast<const QComboBox *>(w->parentWidget());
    return qobject_cast<const QComboBox *>(w) || qobject_cast<const QSlider *>(w)
        || qobject_cast<const QPlainTextEdit *>(w);
}

// The caption a screen reader gives the field: its accessible name, else the
// label that labels it (on Linux a drop-down's own name is its value, its
// caption comes from the label), else the name its interface reports.
QString accessibleName(QWidget *w)
{
    if (!w->accessibleName().isEmpty())
        return w->accessibleName();
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    if (!iface)
        return QString();
    for (const auto &[label, relation] : iface->relations(QAccessible::Labelled))
        return label->text(QAccessible::Name);
    return iface->text(QAccessible::Name);
}

class FieldNames : public WindowTest<Tfrmsearch> {
protected:
    void TearDown() override
    {
        WindowTest::TearDown();
        removeInstalledTranslators();
    }
    void start(const QLocale &locale)
    {
        TearDown();
        installWindowTranslations(locale);
        window = std::make_unique<Tfrmsearch>();
        dialogs.clear();
    }

    ScriptedDialogs dialogs;
    WorkDir work;
};

const QLocale Chinese(QLocale::Chinese, QLocale::China);
const QLocale English(QLocale::English, QLocale::UnitedStates);

TEST_F(FieldNames, EveryFieldHasANameOfItsOwnWithinItsGroupInBothLanguages)
{
    for (const QLocale &locale : {Chinese, English}) {
        start(locale);
        const std::string language = locale.name().toStdString();
        QMap<const QWidget *, QStringList> namesInGroup;
        int fields = 0;
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (!isField(w))
                continue;
            ++fields;
            const QString name = accessibleName(w);
            EXPECT_FALSE(name.isEmpty()) << language << ": " << w->objectName().toStdString();
            // The window's language: Chinese names in the Chinese window, none in the English one.
            EXPECT_EQ(isChinese(name), locale == Chinese) << language << ": " << name.toStdString();
            const QWidget *group = window.get();
            for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
                if (qobject_cast<const QGroupBox *>(p)) {
                    group = p;
                    break;
                }
            EXPECT_FALSE(namesInGroup[group].contains(name))
                << language << ": " << w->objectName().toStdString() << " shares the name " << name.toStdString();
            namesInGroup[group] << name;
        }
        EXPECT_EQ(fields, 35)
            << language;   // every field of the window and its three settings tabs, and the zoom switch
    }
}

// Each size the composer converts: an error about its text starts with the
// caption of the field that holds it, in the window's language.
TEST_F(FieldNames, AConversionErrorNamesItsField)
{
    struct Case {
        const char *field;
        QString chinese, english;
    } cases[] = {
        {"edtwenbenkuan", "宽度", "Width"},
        {"edtzuosuojin", "左缩进", "Left indent"},
        {"edtsousuogao", "高度", "Height"},
        {"cbbxiankuan", "边线宽", "Border width"},
        {"edttop", "距顶", "Top"},
        {"edtzdygao", "高度", "Height"},
    };
    for (const QLocale &locale : {Chinese, English}) {
        for (const Case &c : cases) {
            start(locale);
            QWidget *field = child(c.field);
            if (auto *combo = qobject_cast<QComboBox *>(field))
                combo->setEditText(QStringLiteral("x"));
            else
                qobject_cast<QLineEdit *>(field)->setText(QStringLiteral("x"));
            child<QAbstractButton>("btn1")->click();
            const QString expected = locale == Chinese
                                       ? c.chinese + QStringLiteral("：“x”不是有效的整数。")
                                       : c.english + QStringLiteral(": 'x' is not a valid integer value.");
            EXPECT_EQ(dialogs.errors(), QStringList {expected}) << c.field;
        }
    }
}

// The tools name a setting from the caption table, the window shows its
// labels: both say the same for every field, in both languages.
TEST_F(FieldNames, TheCaptionTableSaysWhatTheWindowShows)
{
    for (const QLocale &locale : {Chinese, English}) {
        start(locale);
        for (const TextSettingField &f : textSettingFields())
            EXPECT_EQ(settingCaption(QLatin1String(f.name)), fieldCaption(child(f.name)))
                << locale.name().toStdString() << ": " << f.name;
        for (const FlagSettingField &f : flagSettingFields())
            EXPECT_EQ(settingCaption(QLatin1String(f.name)), QString()) << f.name;   // captioned by their own text
        EXPECT_EQ(settingCaption(QStringLiteral("edtcolour")), QString());
    }
}

}   // namespace
