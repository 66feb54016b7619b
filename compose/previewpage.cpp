#include "compose/previewpage.h"

#include "compose/composer.h"
#include "base/linelist.h"

#include <QCoreApplication>
#include <QIODevice>

QString previewPageHead()
{
    // The root scrolls as before; its overflow set keeps the body's own
    // clipping on the body instead of handing it to the view.
    static const QString sheet =
        QStringLiteral("<style>html{overflow:auto}body{min-width:min-content;overflow-x:clip}</style>");
    return sheet + QStringLiteral(R"(<div style="line-height:35px;color:#f30;font-size:14px;">)")
         + QCoreApplication::translate("PreviewPage", "温馨提示：以实际安装效果为准！").toHtmlEscaped()
         + QStringLiteral("</div>");
}

QString previewPageText(const QString &code)
{
    LineList page;
    page.setText(previewPageHead() + code);
    return page.text();
}

std::optional<PreviewPageParts> previewPageParts(QStringView pageText)
{
    const QString head = previewPageHead();
    if (!pageText.startsWith(head))
        return std::nullopt;
    const qsizetype codeBegin = head.size();
    const auto code = locateSearchBoxCodeParts(pageText.mid(codeBegin));
    if (!code)
        return std::nullopt;
    return PreviewPageParts {codeBegin, codeBegin + code->customHtmlBegin, codeBegin + code->overlayBegin};
}

void writePreviewPage(const QString &path, const QString &text)
{
    writeFileAtomically(path, text.toUtf8());
}

namespace {

// Characters encoded at a time: a megabyte or so of UTF-8 for a shop's HTML.
constexpr qsizetype EncodedPiece = 1 << 20;

// Writes the text in UTF-8 as toUtf8() gives it, a piece at a time. A piece
// never ends between the two halves of a surrogate pair; an unpaired half
// becomes "?", as in toUtf8().
bool writeUtf8(QIODevice &file, QStringView text)
{
    for (qsizetype at = 0; at < text.size();) {
        qsizetype size = std::min(EncodedPiece, text.size() - at);
        if (at + size < text.size() && text[at + size - 1].isHighSurrogate() && text[at + size].isLowSurrogate())
            --size;
        const QByteArray bytes = text.sliced(at, size).toUtf8();
        if (file.write(bytes) != bytes.size())
            return false;
        at += size;
    }
    return true;
}

}   // namespace

void writePreviewPage(const QString &path, const SearchBoxCode &code)
{
    writeFileAtomically(path, [&](QIODevice &file) {
        // No part ends with half of a pair whose other half starts the next:
        // each ends with markup or a line break.
        bool written =
            writeUtf8(file, previewPageHead()) && writeUtf8(file, code.areaTag) && writeUtf8(file, code.customHtml);
        if (written && code.hasBox())
            written = writeUtf8(file, SearchBoxCode::AreaClose) && writeUtf8(file, code.overlay);
        return written;
    });
}

void writePreviewPage(const QString &path, const QString &text, const PageWriter &write)
{
    writeFileAtomically(path, text.toUtf8(), write);
}
