// The windows given files that no reader takes in (a FIFO, a folder, a link
// to /dev/zero, a file over 256 MiB, an unreadable file): each is refused at
// once by name, the window keeps what it shows, and 最近打开 stays as it was.
#include "base/errors.h"
#include "compose/designfile.h"
#include "gui/apptitle.h"
#include "gui/converter/tfrmtonglan3.h"
#include "gui/design/designdocument.h"
#include "gui/tfrmsearch.h"

#include "tests/support/children.h"
#include "tests/support/filekinds.h"
#include "tests/support/qtprinters.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/shown.h"
#include "tests/support/workdir.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

#include <functional>
#include <memory>

namespace {

class RefusedDesign : public WindowTest<Tfrmsearch> {
protected:
    QStringList recentEntries() const
    {
        QStringList out;
        for (QAction *a : child<QMenu>("N14")->actions())
            out << a->text();
        return out;
    }

    ScriptedDialogs dialogs;
    WorkDir work;
    const FileKinds kinds;
};

TEST_F(RefusedDesign, EachWayOfOpeningRefusesAtOnceAndKeepsTheDesign)
{
    // A design opened from its file, then changed and not saved.
    const QString mine = work.file("mine.json");
    SearchBoxSettings saved;
    saved.edtanniuzi = QStringLiteral("找宝贝");
    writeDesignFile(mine, saved);
    window = std::make_unique<Tfrmsearch>();
    window->openDesign(mine);
    child<QLineEdit>("edtwenbenzi")->setText(QStringLiteral("unsaved"));
    const SearchBoxSettings shown = shownDesign(window.get());
    const QStringList recent = DesignDocument::recentFiles();
    const QStringList recentMenu = recentEntries();
    ASSERT_EQ(recent, QStringList {mine});

    // 打开 through the dialog, a design named on the command line (what
    // main() does with it), an entry of 最近打开.
    const std::pair<const char *, std::function<void(const QString &)>> ways[] = {
        {"open",
            [&](const QString &path) {
                dialogs.saveQuestionAnswers.push_back(Dialogs::SaveAnswer::Discard);
                dialogs.fileAnswers.push_back(path);
                child<QAction>("N11")->trigger();
            }},
        {"command_line", [&](const QString &path) { guarded(window.get(), [&] { window->openDesign(path); }); }},
        {"recent",
            [&](const QString &path) {
                dialogs.saveQuestionAnswers.push_back(Dialogs::SaveAnswer::Discard);
                guarded(window.get(), [&] { window->findChild<DesignDocument *>()->openRecent(path); });
            }},
    };
    for (const FileKind &k : kinds.all()) {
        if (cannotBeMadeHere(k))
            continue;
        for (const auto &w : ways) {
            SCOPED_TRACE(std::string(k.name) + " by " + w.first);
            dialogs.clear();
            EXPECT_TRUE(returnsWithin(
                RefusalTimeLimit, [&] { w.second(k.path); }, [&] { kinds.releaseFifos(); }));
            EXPECT_EQ(dialogs.errors(),
                QStringList {withFullStop(QStringLiteral("Cannot open design file \"%1\". %2").arg(k.path, k.reason))});
            EXPECT_EQ(shownDesign(window.get()), shown);
            EXPECT_EQ(window->designPath(), mine);
            EXPECT_EQ(DesignDocument::recentFiles(), recent);
            EXPECT_EQ(recentEntries(), recentMenu);
        }
    }
}

class RefusedImport : public WindowTest<Tfrmtonglan3> {
protected:
    RefusedImport() { window = std::make_unique<Tfrmtonglan3>(); }

    ScriptedDialogs dialogs;
    const FileKinds kinds;
};

TEST_F(RefusedImport, ImportRefusesAtOnceAndKeepsTheCode)
{
    auto *input = child<QPlainTextEdit>("mmo1");
    input->setPlainText(QStringLiteral("<p>the shop's code</p>"));
    for (const FileKind &k : kinds.all()) {
        SCOPED_TRACE(k.name);
        if (cannotBeMadeHere(k))
            continue;
        dialogs.clear();
        dialogs.fileAnswers.push_back(k.path);
        EXPECT_TRUE(returnsWithin(
            RefusalTimeLimit, [&] { child<QAbstractButton>("btn3")->click(); }, [&] { kinds.releaseFifos(); }));
        const QString message =
            k.tooLarge ? QStringLiteral("Cannot read file \"%1\". %2") : QStringLiteral("Cannot open file \"%1\". %2");
        EXPECT_EQ(dialogs.errors(), QStringList {withFullStop(message.arg(k.path, k.reason))});
        EXPECT_EQ(input->toPlainText(), QStringLiteral("<p>the shop's code</p>"));
    }
}

}   // namespace
