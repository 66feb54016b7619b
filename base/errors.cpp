#include "base/errors.h"

#include <QCoreApplication>

QString withFullStop(const QString &message)
{
    if (message.isEmpty())
        return message;
    char32_t last = message.back().unicode();
    if (message.size() >= 2 && message.back().isLowSurrogate() && message.at(message.size() - 2).isHighSurrogate())
        last = QChar::surrogateToUcs4(message.at(message.size() - 2), message.back());
    // The full stop of the message's language: a Chinese message ends with
    // "。", and one that ends with it already gets none.
    const QString fullStop = QCoreApplication::translate("Messages", ".", "the full stop added at a message's end");
    if (fullStop.size() == 1 && last == fullStop.front().unicode())
        return message;
    return last > U'.' ? message + fullStop : message;
}
