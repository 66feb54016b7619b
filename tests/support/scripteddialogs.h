/*
 * Stands in for the program's Dialogs in tests: each call is written down instead of shown, and
 * each question takes its answer from a queue the test fills beforehand. Every method appends to
 * messages and events, or to its own record of filters, directories, initial values and suggested
 * files. It then takes the front of its answer queue through next, falling back to a fixed default
 * once the queue is empty. Construction passes the object to install and destruction passes
 * nullptr.
 */
#pragma once

#include "gui/dialogs.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

// Records every message, dialog and shell open, and answers as told.
class ScriptedDialogs : public Dialogs {
public:
    // One recorded box or question; for askText the label is stored as the text.
    struct Message {
        // True only for entries from showError, which is what errors() filters on.
        bool error;
        QString caption;
        QString text;
    };

    ScriptedDialogs() { install(this); }
    ~ScriptedDialogs() override { install(nullptr); }

    // The error is recorded before whileErrorShown runs, so the callback already sees it in
    // messages and events.
    void showError(QWidget *, const QString &caption, const QString &text) override
    {
        messages.push_back({true, caption, text});
        events << QStringLiteral("error:") + text;
        if (whileErrorShown)
            whileErrorShown();
    }
    void showInformation(QWidget *, const QString &caption, const QString &text) override
    {
        messages.push_back({false, caption, text});
        events << QStringLiteral("message:") + text;
    }
    // An empty queue and a queued nullopt give the same result, a cancelled choice; every call
    // records the colour the dialog would start from.
    std::optional<QColor> chooseColor(QWidget *, const QColor &initial) override
    {
        colourInitials.push_back(initial);
        std::optional<QColor> answer = colourAnswers.empty() ? std::nullopt : colourAnswers.front();
        if (!colourAnswers.empty())
            colourAnswers.pop_front();
        return answer;
    }
    // Both file choosers append to fileFilters, so its entries interleave open and save calls in
    // call order; only opening records a directory.
    QString chooseFileToOpen(QWidget *, const QString &filter, const QString &directory) override
    {
        fileFilters << filter;
        fileDirectories << directory;
        return next(fileAnswers, QString());
    }
    // The fourth argument is ignored; only the filter and the suggested file are recorded.
    QString chooseFileToSave(QWidget *, const QString &filter, const QString &suggestedFile, const QString &) override
    {
        fileFilters << filter;
        suggestedFiles << suggestedFile;
        return next(saveAnswers, QString());
    }
    // Logged with the same "ask:" prefix as askYesNo, so events alone cannot tell a save question
    // from a yes/no question.
    SaveAnswer askToSave(QWidget *, const QString &caption, const QString &text) override
    {
        messages.push_back({false, caption, text});
        events << QStringLiteral("ask:") + text;
        return next(saveQuestionAnswers, SaveAnswer::Cancel);
    }
    ChangedFileAnswer askAboutChangedFile(QWidget *, const QString &caption, const QString &text) override
    {
        messages.push_back({false, caption, text});
        events << QStringLiteral("changed:") + text;
        return next(changedFileAnswers, ChangedFileAnswer::Cancel);
    }
    void openAddress(const QString &address) override
    {
        opened << address;
        events << QStringLiteral("open:") + address;
    }
    bool askYesNo(QWidget *, const QString &caption, const QString &text) override
    {
        messages.push_back({false, caption, text});
        events << QStringLiteral("ask:") + text;
        return next(yesNoAnswers, false);
    }
    // Records the label as the message text and the starting text separately in textInitials.
    std::optional<QString> askText(
        QWidget *, const QString &caption, const QString &label, const QString &initial) override
    {
        messages.push_back({false, caption, label});
        events << QStringLiteral("text:") + label;
        textInitials << initial;
        const QString answer = next(textAnswers, QString());
        // Only a null QString means cancel; a queued empty but non-null QString is returned as the
        // answer.
        if (answer.isNull())
            return std::nullopt;
        return answer;
    }
    NameClashAnswer askAboutNameClash(QWidget *, const QString &caption, const QString &text) override
    {
        messages.push_back({false, caption, text});
        events << QStringLiteral("clash:") + text;
        return next(nameClashAnswers, NameClashAnswer::Skip);
    }

    RecoveryAnswer askAboutRecovery(QWidget *, const QString &caption, const QString &text) override
    {
        messages.push_back({false, caption, text});
        events << QStringLiteral("recovery:") + text;
        return next(recoveryAnswers, RecoveryAnswer::Later);
    }

    // Texts of showError calls only, in call order; informations and questions are left out.
    QStringList errors() const
    {
        QStringList out;
        for (const Message &m : messages)
            if (m.error)
                out << m.text;
        return out;
    }
    // Empties messages, opens and events; queued answers and the other records (initials, filters,
    // directories, suggested files) stay as they are.
    void clear()
    {
        messages.clear();
        opened.clear();
        events.clear();
    }

    // Every box and question in call order, from showError and the asking methods alike;
    // openAddress adds nothing here.
    std::vector<Message> messages;
    QStringList opened;
    QStringList events;   // messages and opens in the order they happened
    std::deque<std::optional<QColor>> colourAnswers;   // nullopt: Cancel
    std::vector<QColor> colourInitials;
    std::deque<QString> fileAnswers;   // files to open; empty: Cancel
    std::deque<QString> saveAnswers;   // files to save to; empty: Cancel
    std::deque<SaveAnswer> saveQuestionAnswers;   // none left: Cancel
    std::deque<ChangedFileAnswer> changedFileAnswers;   // none left: Cancel
    std::deque<bool> yesNoAnswers;   // none left: 否
    std::deque<QString> textAnswers;   // a null text (QString()) or none left: Cancel
    QStringList textInitials;   // the text each question started with
    std::deque<NameClashAnswer> nameClashAnswers;   // none left: 跳过
    QStringList fileFilters;
    std::function<void()> whileErrorShown;   // runs while an error box would be open
    QStringList fileDirectories;
    QStringList suggestedFiles;
    std::deque<RecoveryAnswer> recoveryAnswers;   // none left: 以后再说

private:
    // Takes answers front first, so each queued answer serves exactly one call in the order
    // queued; once the queue runs dry, whenNone is returned and the queue is left untouched.
    template<typename T> static T next(std::deque<T> &answers, T whenNone)
    {
        if (answers.empty())
            return whenNone;
        T answer = answers.front();
        answers.pop_front();
        return answer;
    }
};
