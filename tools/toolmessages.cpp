/*
 * Builds the error lines that the tools write: one names a setting by its caption and key, the
 * other names a command-line option.
 */
#include "tools/toolmessages.h"

#include "base/translations.h"

#include <QCoreApplication>

QString settingErrorMessage(const ConversionError &error, const QString &caption)
{
    // Without translated messages, a key or a caption, the error's own message is used with a full
    // stop.
    if (!messagesTranslated() || error.setting().isEmpty() || caption.isEmpty())
        return withFullStop(error.message());
    return withFullStop(QCoreApplication::translate("ToolMessages", "%1 (%2): %3",
        "a setting's caption, its key in the settings file, then the message about its text")
                            .arg(caption, error.setting(), error.aboutText()));
}

QString optionErrorMessage(const QString &option, const ConversionError &error)
{
    return withFullStop(
        QCoreApplication::translate("ToolMessages", "%1: %2", "an option, then the message about its value")
            .arg(option, error.aboutText()));
}
