/*
 * Overrides Dialogs with fixed answers: the texts of errors, information, yes/no, recovery and
 * name-clash questions are printed to standard error, while the choosers and the text prompt
 * return nothing.
 */
#pragma once

#include "gui/dialogs.h"

#include <cstdio>

// The dialogs of a benchmark run: no message box may stop it, so messages go
// to standard error and every question gets the answer that loses nothing
// and writes nothing.
class QuietDialogs : public Dialogs {
public:
    void showError(QWidget *, const QString &, const QString &text) override { say(text); }
    void showInformation(QWidget *, const QString &, const QString &text) override { say(text); }
    // An empty optional or an empty file name means that nothing was picked.
    std::optional<QColor> chooseColor(QWidget *, const QColor &) override { return std::nullopt; }
    QString chooseFileToOpen(QWidget *, const QString &, const QString &) override { return {}; }
    QString chooseFileToSave(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    // Discard answers the question without saving the document.
    SaveAnswer askToSave(QWidget *, const QString &, const QString &) override { return SaveAnswer::Discard; }
    ChangedFileAnswer askAboutChangedFile(QWidget *, const QString &, const QString &) override
    {
        return ChangedFileAnswer::Cancel;
    }
    // No browser or other program is started for the address.
    void openAddress(const QString &) override { }
    bool askYesNo(QWidget *, const QString &, const QString &text) override
    {
        say(text);
        // Every yes/no question is answered no once its text is printed.
        return false;
    }
    RecoveryAnswer askAboutRecovery(QWidget *, const QString &, const QString &text) override
    {
        say(text);
        return RecoveryAnswer::Later;
    }
    std::optional<QString> askText(QWidget *, const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    NameClashAnswer askAboutNameClash(QWidget *, const QString &, const QString &text) override
    {
        say(text);
        return NameClashAnswer::Skip;
    }

private:
    // The title is dropped, and qPrintable gives the text in the local 8-bit encoding.
    static void say(const QString &text) { std::fprintf(stderr, "message: %s\n", qPrintable(text)); }
};
