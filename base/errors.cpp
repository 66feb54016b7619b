#include "base/errors.h"

QString withFullStop(const QString &message)
{
    if (message.isEmpty())
        return message;
    char32_t last = message.back().unicode();
    if (message.size() >= 2 && message.back().isLowSurrogate()
        && message.at(message.size() - 2).isHighSurrogate())
        last = QChar::surrogateToUcs4(message.at(message.size() - 2), message.back());
    return last > U'.' ? message + QLatin1Char('.') : message;
}
