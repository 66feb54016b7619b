#pragma once

#include "gui/dialogs.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

// Records every message, dialog and shell open, and answers as told.
class ScriptedDialogs : public Dialogs {
public:
    struct Message {
        bool error;
        QString caption;
        QString text;
    };

    ScriptedDialogs() { install(this); }
    ~ScriptedDialogs() override { install(nullptr); }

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
    std::optional<QColor> chooseColor(QWidget *, const QColor &initial) override
    {
        colourInitials.push_back(initial);
        std::optional<QColor> answer = colourAnswers.empty() ? std::nullopt : colourAnswers.front();
        if (!colourAnswers.empty())
            colourAnswers.pop_front();
        return answer;
    }
    QString chooseFileToOpen(QWidget *, const QString &filter) override
    {
        fileFilters << filter;
        QString answer = fileAnswers.empty() ? QString() : fileAnswers.front();
        if (!fileAnswers.empty())
            fileAnswers.pop_front();
        return answer;
    }
    void openAddress(const QString &address) override
    {
        opened << address;
        events << QStringLiteral("open:") + address;
    }

    QStringList errors() const
    {
        QStringList out;
        for (const Message &m : messages)
            if (m.error)
                out << m.text;
        return out;
    }
    void clear()
    {
        messages.clear();
        opened.clear();
        events.clear();
    }

    std::vector<Message> messages;
    QStringList opened;
    QStringList events;   // messages and opens in the order they happened
    std::deque<std::optional<QColor>> colourAnswers;   // nullopt: Cancel
    std::vector<QColor> colourInitials;
    std::deque<QString> fileAnswers;                   // empty: Cancel
    QStringList fileFilters;
    std::function<void()> whileErrorShown;   // runs while an error box would be open
};
