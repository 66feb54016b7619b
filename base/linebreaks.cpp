#include "base/linebreaks.h"

void appendWithCrLfBreaks(QString &out, QStringView text, QList<qsizetype> *lineEnds)
{
    out.reserve(out.size() + text.size() + text.size() / 16);
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        out.append(text.mid(start, i - start));
        if (lineEnds)
            lineEnds->append(out.size());
        out.append(QLatin1String("\r\n"));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    out.append(text.mid(start));
}

QString withCrLfBreaks(QStringView text)
{
    QString out;
    appendWithCrLfBreaks(out, text);
    return out;
}
