#pragma once

#include <QList>
#include <QString>

// An ordered list of text lines with one canonical text form: every line
// followed by CR LF, the last one included. The list keeps that text form
// itself, so reading it costs nothing and handing one list's text to another
// list only checks it.
class LineList {
public:
    void add(const QString &line);
    qsizetype count() const { return m_lineEnds.size(); }
    QString item(qsizetype index) const;

    // Every line followed by CR LF; the empty text for an empty list.
    const QString &text() const { return m_text; }

    // Refills the list from a text that ends at its end or at its first NUL.
    // A line ends at CR LF, a lone CR or a lone LF; a break at the very end
    // opens no further line. A text that already has CR LF breaks only is
    // taken over as it is (moved in, when the caller passes a temporary).
    void setText(QString text);

    // Refills the list with the items of a delimited text: blanks (U+0001 to
    // U+0020) separate items as the delimiter does, and an item in double
    // quotes keeps blanks and delimiters, a doubled quote standing for one.
    void setDelimitedText(const QString &text, QChar delimiter);

    void clear();

private:
    QString m_text;
    QList<qsizetype> m_lineEnds;   // where each line's CR LF starts in m_text
};
