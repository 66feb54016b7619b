#pragma once

#include <QColor>
#include <QString>

#include <optional>

class QWidget;

// Every message box, the colour dialog, the open dialog and the shell's
// "open" pass through this one interface. The program uses the Qt one; tests
// install a scripted one that records what was shown and answers as told.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Stop icon, one OK button.
    virtual void showError(QWidget *owner, const QString &caption, const QString &text) = 0;
    // No icon, one OK button.
    virtual void showInformation(QWidget *owner, const QString &caption, const QString &text) = 0;
    // The chosen colour, or nothing when the dialog was cancelled.
    virtual std::optional<QColor> chooseColor(QWidget *owner, const QColor &initial) = 0;
    // The chosen file, or the empty text when the dialog was cancelled. The
    // dialog starts in the directory, or in the working directory without one.
    virtual QString chooseFileToOpen(QWidget *owner, const QString &filter, const QString &directory = QString()) = 0;
    // The file to save to (the dialog confirms replacing one), or the empty
    // text when cancelled. A name typed without an extension gets the suffix.
    virtual QString chooseFileToSave(
        QWidget *owner, const QString &filter, const QString &suggestedFile, const QString &suffix) = 0;
    // Asks whether to save changes before they are discarded: 保存, 不保存, 取消.
    enum class SaveAnswer { Save, Discard, Cancel };
    virtual SaveAnswer askToSave(QWidget *owner, const QString &caption, const QString &text) = 0;
    // Asks what to do with a file that changed on the disk since it was
    // opened or last saved: 覆盖 (write over it), 另存为, 取消.
    enum class ChangedFileAnswer { Overwrite, SaveAs, Cancel };
    virtual ChangedFileAnswer askAboutChangedFile(QWidget *owner, const QString &caption, const QString &text) = 0;
    // Hands an address to the desktop's default handler; the result is ignored.
    virtual void openAddress(const QString &address) = 0;
    // A question with 是 and 否 (the default); true for 是.
    virtual bool askYesNo(QWidget *owner, const QString &caption, const QString &text) = 0;
    // Asks for one line of text, such as a name, starting with `initial`:
    // the text given, or nothing when the seller cancelled.
    virtual std::optional<QString> askText(
        QWidget *owner, const QString &caption, const QString &label, const QString &initial) = 0;
    // Asks what to do with something brought in under a name that is taken:
    // 替换, 保留两者 (under a new name) or 跳过 (the default, and Escape).
    enum class NameClashAnswer { Replace, KeepBoth, Skip };
    virtual NameClashAnswer askAboutNameClash(QWidget *owner, const QString &caption, const QString &text) = 0;

    // Offers the designs that a program which ended unexpectedly left
    // unsaved: 恢复 (open them), 丢弃 (remove their copies), 以后再说 (keep
    // them for the next start, the answer on Esc).
    enum class RecoveryAnswer { Restore, Discard, Later };
    virtual RecoveryAnswer askAboutRecovery(QWidget *owner, const QString &caption, const QString &text) = 0;

    static Dialogs &current();
    // Installs a replacement (not owned); nullptr restores the Qt dialogs.
    static void install(Dialogs *dialogs);
};
