// The window's language follows the locale: the program's messages and Qt's
// own dialogs speak it. Under a locale the program has no catalogue for, the
// window speaks its own Chinese, and Qt's dialogs with it.
#include "gui/qttranslations.h"
#include "gui/tfrmsearch.h"
#include "tests/support/children.h"
#include "tests/support/qtprinters.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/workdir.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTranslator>

#include <memory>

namespace {

class WindowLanguage : public WindowTest<Tfrmsearch> {
protected:
    void TearDown() override
    {
        WindowTest::TearDown();
        for (QTranslator *t : qApp->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }

    ScriptedDialogs dialogs;
    WorkDir work;
};

TEST_F(WindowLanguage, MessagesAndQtsDialogsFollowTheLocale)
{
    struct Case {
        QLocale locale;
        QString okButton;
        QString conversionError;
    } cases[] = {
        {QLocale::c(), QStringLiteral("确定"), QStringLiteral("'40 ' is not a valid integer value.")},
        {QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("确定"), QStringLiteral("“40 ”不是有效的整数。")},
        {QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("OK"),
         QStringLiteral("'40 ' is not a valid integer value.")},
        {QLocale(QLocale::German, QLocale::Germany), QStringLiteral("确定"),
         QStringLiteral("'40 ' is not a valid integer value.")},
    };
    for (const Case &c : cases) {
        installWindowTranslations(c.locale);
        const QMessageBox box(QMessageBox::Critical, QStringLiteral("x"), QStringLiteral("y"), QMessageBox::Ok);
        EXPECT_EQ(box.button(QMessageBox::Ok)->text(), c.okButton) << c.locale.name().toStdString();

        window = std::make_unique<Tfrmsearch>();
        dialogs.clear();
        child<QLineEdit>("edtsousuogao")->setText(QStringLiteral("40 "));
        child<QAbstractButton>("btn1")->click();
        EXPECT_EQ(dialogs.errors(), QStringList{c.conversionError}) << c.locale.name().toStdString();
        TearDown();
    }
}

} // namespace
