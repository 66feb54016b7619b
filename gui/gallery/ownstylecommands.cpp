/*
 * Runs the seller's own-style commands on a UserStyleStore: saving the design's style under a
 * name, renaming, deleting, exporting to a file and importing from one. Each asks through
 * Dialogs::current() first and touches the store only once the seller goes on. A cancelled dialog
 * returns nothing, false or an empty list, and the store stays as it was. Import reads the whole
 * file first, then asks about each clashing name, then hands all the answers to the store in one
 * call.
 */
#include "gui/gallery/ownstylecommands.h"

#include "compose/searchboxstyle.h"
#include "gui/apptitle.h"
#include "gui/dialogs.h"
#include "presets/userstylestore.h"

#include <QCoreApplication>
#include <QHash>

namespace {

QString text(const char *source)
{
    return QCoreApplication::translate("OwnStyles", source);
}

QString styleFileFilter()
{
    return text(QT_TRANSLATE_NOOP("OwnStyles", "样式文件 (*.json)"));
}

// Maps the dialog's answer onto the store's answer; any value not listed falls through to Skip.
ClashAnswer clashAnswer(Dialogs::NameClashAnswer answer)
{
    switch (answer) {
    case Dialogs::NameClashAnswer::Replace: return ClashAnswer::Replace;
    case Dialogs::NameClashAnswer::KeepBoth: return ClashAnswer::KeepBoth;
    case Dialogs::NameClashAnswer::Skip: break;
    }
    return ClashAnswer::Skip;
}

}   // namespace

std::optional<QString> saveDesignStyle(QWidget *owner, UserStyleStore &store, const SearchBoxSettings &design)
{
    // A design that shows one of the seller's styles offers its name, so
    // that a changed style is saved over the old one in two keystrokes.
    const QString offered = store.contains(design.cbbsousuostyle) ? design.cbbsousuostyle : QString();
    const auto name = Dialogs::current().askText(owner, text(QT_TRANSLATE_NOOP("OwnStyles", "保存为样式")),
        text(QT_TRANSLATE_NOOP("OwnStyles", "样式名称：")), offered);
    if (!name)
        return std::nullopt;
    // A taken name asks before replacing; answering 否 leaves the store unchanged and returns
    // nothing.
    if (store.contains(*name)
        && !Dialogs::current().askYesNo(owner, AppTitle::get(),
            text(QT_TRANSLATE_NOOP("OwnStyles", "已有名为“%1”的样式。要替换它吗？")).arg(*name)))
        return std::nullopt;
    store.save({*name, styleOf(design)});
    return name;
}

std::optional<QString> renameOwnStyle(QWidget *owner, UserStyleStore &store, const QString &name)
{
    const auto newName = Dialogs::current().askText(owner, text(QT_TRANSLATE_NOOP("OwnStyles", "重命名样式")),
        text(QT_TRANSLATE_NOOP("OwnStyles", "新名称：")), name);
    // Cancelling, or keeping the same name, renames nothing and returns nothing.
    if (!newName || *newName == name)
        return std::nullopt;
    store.rename(name, *newName);
    return newName;
}

bool deleteOwnStyle(QWidget *owner, UserStyleStore &store, const QString &name)
{
    if (!Dialogs::current().askYesNo(
            owner, AppTitle::get(), text(QT_TRANSLATE_NOOP("OwnStyles", "要删除样式“%1”吗？")).arg(name)))
        return false;
    store.remove(name);
    return true;
}

bool exportOwnStyles(QWidget *owner, UserStyleStore &store)
{
    const QString file = Dialogs::current().chooseFileToSave(owner, styleFileFilter(),
        text(QT_TRANSLATE_NOOP("OwnStyles", "我的样式")) + QStringLiteral(".json"), QStringLiteral("json"));
    if (file.isEmpty())
        return false;
    store.exportTo(file);
    return true;
}

QStringList importOwnStyles(QWidget *owner, UserStyleStore &store)
{
    // No directory is passed, so the dialog starts in the working directory.
    const QString file = Dialogs::current().chooseFileToOpen(owner, styleFileFilter());
    if (file.isEmpty())
        return {};
    const StyleImport styles = store.readImport(file);
    // One answer per clash that was asked about; shipped-style names get no entry here.
    QHash<QString, ClashAnswer> answers;
    for (const QString &name : styles.clashes) {
        if (isShippedStyleName(name))
            continue;   // kept under a new name: a shipped style cannot be replaced
        answers.insert(name,
            clashAnswer(Dialogs::current().askAboutNameClash(owner, AppTitle::get(),
                text(
                    QT_TRANSLATE_NOOP("OwnStyles",
                        "你已有名为“%1”的样式。要用导入的样式替换它、两者都保留（导入的改名），还是跳过导入的这一个？"))
                    .arg(name))));
    }
    return store.import(styles, answers);
}
