#include "gui/dialogs.h"

#include "gui/window/windowplacement.h"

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

#include <type_traits>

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

// A button of a question with three answers: its text (translated in the
// "Dialogs" context), its role, by which the platform places it, and the
// answer it gives.
template<typename Answer> struct Choice {
    const char *text;
    QMessageBox::ButtonRole role;
    Answer answer;
};

// Asks a question with three buttons, added in the order given, `preferred`
// the default one. The last button is also what Escape or closing the
// question chooses.
template<typename Answer>
Answer askThreeWay(QWidget *owner, QMessageBox::Icon icon, const QString &caption, const QString &text,
    const Choice<std::type_identity_t<Answer>> (&choices)[3], Answer preferred)
{
    QMessageBox box(icon, caption, text, QMessageBox::NoButton, owner);
    QPushButton *buttons[3];
    for (int i = 0; i < 3; ++i) {
        buttons[i] = box.addButton(buttonText(choices[i].text), choices[i].role);
        if (choices[i].answer == preferred)
            box.setDefaultButton(buttons[i]);
    }
    box.setEscapeButton(buttons[2]);
    box.exec();
    for (int i = 0; i < 2; ++i) {
        if (box.clickedButton() == buttons[i])
            return choices[i].answer;
    }
    return choices[2].answer;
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
        return askThreeWay(owner, QMessageBox::Question, caption, text,
            {{QT_TRANSLATE_NOOP("Dialogs", "保存"), QMessageBox::AcceptRole, SaveAnswer::Save},
                {QT_TRANSLATE_NOOP("Dialogs", "不保存"), QMessageBox::DestructiveRole, SaveAnswer::Discard},
                {QT_TRANSLATE_NOOP("Dialogs", "取消"), QMessageBox::RejectRole, SaveAnswer::Cancel}},
            SaveAnswer::Save);
    }

    ChangedFileAnswer askAboutChangedFile(QWidget *owner, const QString &caption, const QString &text) override
    {
        // Writing over someone else's changes is never the default.
        return askThreeWay(owner, QMessageBox::Warning, caption, text,
            {{QT_TRANSLATE_NOOP("Dialogs", "覆盖"), QMessageBox::DestructiveRole, ChangedFileAnswer::Overwrite},
                {QT_TRANSLATE_NOOP("Dialogs", "另存为"), QMessageBox::AcceptRole, ChangedFileAnswer::SaveAs},
                {QT_TRANSLATE_NOOP("Dialogs", "取消"), QMessageBox::RejectRole, ChangedFileAnswer::Cancel}},
            ChangedFileAnswer::SaveAs);
    }

    void openAddress(const QString &address) override { QDesktopServices::openUrl(QUrl::fromUserInput(address)); }

    bool askYesNo(QWidget *owner, const QString &caption, const QString &text) override
    {
        return QMessageBox::question(owner, caption, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes;
    }

    RecoveryAnswer askAboutRecovery(QWidget *owner, const QString &caption, const QString &text) override
    {
        // Closing the question loses nothing: it answers 以后再说.
        return askThreeWay(owner, QMessageBox::Question, caption, text,
            {{QT_TRANSLATE_NOOP("Dialogs", "恢复"), QMessageBox::AcceptRole, RecoveryAnswer::Restore},
                {QT_TRANSLATE_NOOP("Dialogs", "丢弃"), QMessageBox::DestructiveRole, RecoveryAnswer::Discard},
                {QT_TRANSLATE_NOOP("Dialogs", "以后再说"), QMessageBox::RejectRole, RecoveryAnswer::Later}},
            RecoveryAnswer::Restore);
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
        // Nothing of the seller's is replaced unless asked for.
        return askThreeWay(owner, QMessageBox::Question, caption, text,
            {{QT_TRANSLATE_NOOP("Dialogs", "替换"), QMessageBox::DestructiveRole, NameClashAnswer::Replace},
                {QT_TRANSLATE_NOOP("Dialogs", "保留两者"), QMessageBox::AcceptRole, NameClashAnswer::KeepBoth},
                {QT_TRANSLATE_NOOP("Dialogs", "跳过"), QMessageBox::RejectRole, NameClashAnswer::Skip}},
            NameClashAnswer::Skip);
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
