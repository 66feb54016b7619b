#include "gui/dialogs.h"

#include "gui/windowplacement.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>
#include <QUrl>

namespace {

QString buttonText(const char *text)
{
    return QCoreApplication::translate("Dialogs", text);
}

// Qt's own file dialog opens small, its name column a fixed width, so that a
// seller's file names are cut. It opens at least 800 x 500 (never larger than
// the screen's free area), and the name column takes the width that the
// size, type and date columns leave.
void sizeFileDialog(QFileDialog &dialog)
{
    const QSize wanted = dialog.sizeHint().expandedTo(QSize(800, 500));
    dialog.resize(wanted.boundedTo(roomOnScreen(&dialog)));
    if (auto *files = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        files->header()->setStretchLastSection(false);
        files->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
}

class QtDialogs final : public Dialogs {
public:
    void showError(QWidget *owner, const QString &caption, const QString &text) override
    {
        QMessageBox::critical(owner, caption, text, QMessageBox::Ok);
    }

    void showInformation(QWidget *owner, const QString &caption, const QString &text) override
    {
        QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, owner);
        box.exec();
    }

    std::optional<QColor> chooseColor(QWidget *owner, const QColor &initial) override
    {
        const QColor c = QColorDialog::getColor(initial, owner);
        if (!c.isValid())
            return std::nullopt;
        return c;
    }

    QString chooseFileToOpen(QWidget *owner, const QString &filter, const QString &directory) override
    {
        QFileDialog dialog(owner, QString(), directory, filter);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        sizeFileDialog(dialog);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    }

    QString chooseFileToSave(
        QWidget *owner, const QString &filter, const QString &suggestedFile, const QString &suffix) override
    {
        QFileDialog dialog(owner, QString(), QString(), filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(suffix);
        dialog.selectFile(suggestedFile);
        sizeFileDialog(dialog);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    }

    SaveAnswer askToSave(QWidget *owner, const QString &caption, const QString &text) override
    {
        QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, owner);
        QPushButton *save = box.addButton(buttonText(QT_TRANSLATE_NOOP("Dialogs", "保存")), QMessageBox::AcceptRole);
        QPushButton *discard =
            box.addButton(buttonText(QT_TRANSLATE_NOOP("Dialogs", "不保存")), QMessageBox::DestructiveRole);
        QPushButton *cancel = box.addButton(buttonText(QT_TRANSLATE_NOOP("Dialogs", "取消")), QMessageBox::RejectRole);
        box.setDefaultButton(save);
        box.setEscapeButton(cancel);
        box.exec();
        if (box.clickedButton() == save)
            return SaveAnswer::Save;
        if (box.clickedButton() == discard)
            return SaveAnswer::Discard;
        return SaveAnswer::Cancel;
    }

    ChangedFileAnswer askAboutChangedFile(QWidget *owner, const QString &caption, const QString &text) override
    {
        QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::NoButton, owner);
        QPushButton *overwrite =
            box.addButton(buttonText(QT_TRANSLATE_NOOP("Dialogs", "覆盖")), QMessageBox::DestructiveRole);
        QPushButton *saveAs =
            box.addButton(buttonText(QT_TRANSLATE_NOOP("Dialogs", "另存为")), QMessageBox::AcceptRole);
        QPushButton *cancel = box.addButton(buttonText(QT_TRANSLATE_NOOP("Dialogs", "取消")), QMessageBox::RejectRole);
        // Writing over someone else's changes is never the default.
        box.setDefaultButton(saveAs);
        box.setEscapeButton(cancel);
        box.exec();
        if (box.clickedButton() == overwrite)
            return ChangedFileAnswer::Overwrite;
        if (box.clickedButton() == saveAs)
            return ChangedFileAnswer::SaveAs;
        return ChangedFileAnswer::Cancel;
    }

    void openAddress(const QString &address) override { QDesktopServices::openUrl(QUrl::fromUserInput(address)); }

    bool askYesNo(QWidget *owner, const QString &caption, const QString &text) override
    {
        return QMessageBox::question(owner, caption, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes;
    }

    RecoveryAnswer askAboutRecovery(QWidget *owner, const QString &caption, const QString &text) override
    {
        QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, owner);
        QPushButton *restore = box.addButton(buttonText(QT_TRANSLATE_NOOP("Dialogs", "恢复")), QMessageBox::AcceptRole);
        QPushButton *discard =
            box.addButton(buttonText(QT_TRANSLATE_NOOP("Dialogs", "丢弃")), QMessageBox::DestructiveRole);
        QPushButton *later =
            box.addButton(buttonText(QT_TRANSLATE_NOOP("Dialogs", "以后再说")), QMessageBox::RejectRole);
        box.setDefaultButton(restore);
        // Closing the question loses nothing.
        box.setEscapeButton(later);
        box.exec();
        if (box.clickedButton() == restore)
            return RecoveryAnswer::Restore;
        if (box.clickedButton() == discard)
            return RecoveryAnswer::Discard;
        return RecoveryAnswer::Later;
    }

    std::optional<QString> askText(
        QWidget *owner, const QString &caption, const QString &label, const QString &initial) override
    {
        bool ok = false;
        const QString text = QInputDialog::getText(owner, caption, label, QLineEdit::Normal, initial, &ok);
        if (!ok)
            return std::nullopt;
        return text;
    }

    NameClashAnswer askAboutNameClash(QWidget *owner, const QString &caption, const QString &text) override
    {
        QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, owner);
        QPushButton *replace =
            box.addButton(buttonText(QT_TRANSLATE_NOOP("Dialogs", "替换")), QMessageBox::DestructiveRole);
        QPushButton *keepBoth =
            box.addButton(buttonText(QT_TRANSLATE_NOOP("Dialogs", "保留两者")), QMessageBox::AcceptRole);
        QPushButton *skip = box.addButton(buttonText(QT_TRANSLATE_NOOP("Dialogs", "跳过")), QMessageBox::RejectRole);
        // Nothing of the seller's is replaced unless asked for.
        box.setDefaultButton(skip);
        box.setEscapeButton(skip);
        box.exec();
        if (box.clickedButton() == replace)
            return NameClashAnswer::Replace;
        if (box.clickedButton() == keepBoth)
            return NameClashAnswer::KeepBoth;
        return NameClashAnswer::Skip;
    }
};

QtDialogs qtDialogs;
Dialogs *installed = nullptr;

}   // namespace

Dialogs &Dialogs::current()
{
    return installed ? *installed : qtDialogs;
}

void Dialogs::install(Dialogs *dialogs)
{
    installed = dialogs;
}
