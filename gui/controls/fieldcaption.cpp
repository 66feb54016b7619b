#include "gui/controls/fieldcaption.h"

#include "base/errors.h"
#include "compose/settingcaptions.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

namespace {

QString withoutAccessKeyAndColon(QString text)
{
    // "&&" stands for a "&" itself; a single "&" marks the access key.
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    text = text.trimmed();
    while (text.endsWith(u'：') || text.endsWith(u':'))
        text.chop(1);
    return text.trimmed();
}

}   // namespace

QString fieldCaption(const QWidget *field)
{
    if (!field->accessibleName().isEmpty())
        return field->accessibleName();
    for (const QLabel *label : field->window()->findChildren<QLabel *>())
        if (label->buddy() == field)
            return withoutAccessKeyAndColon(label->text());
    return QString();
}

QString conversionMessage(const QWidget *window, const ConversionError &error)
{
    if (error.setting().isEmpty())
        return error.message();
    // A design setting is named from the caption table that the tools share;
    // a field of another window (the converter's sizes) by its label.
    QString caption = settingCaption(error.setting());
    if (caption.isEmpty() && window) {
        const auto *field = window->window()->findChild<const QWidget *>(error.setting());
        caption = field ? fieldCaption(field) : QString();
    }
    if (caption.isEmpty())
        return error.message();
    return QCoreApplication::translate("Messages", "%1: %2", "a field's caption, then the message about its text")
        .arg(caption, error.aboutText());
}

QString errorMessage(const QWidget *window, const AppError &error)
{
    if (const auto *conversion = dynamic_cast<const ConversionError *>(&error))
        return conversionMessage(window, *conversion);
    return error.message();
}
