#include "compose/previewpage.h"

#include "compose/composer.h"
#include "base/linelist.h"

const QString PreviewNotice =
    QStringLiteral(R"(<div style="line-height:35px;color:#f30;font-size:14px;">温馨提示：以实际安装效果为准！</div>)");

QString previewPageText(const QString &code)
{
    LineList page;
    page.setText(PreviewNotice + code);
    return page.text();
}

std::optional<PreviewPageParts> previewPageParts(QStringView pageText)
{
    if (!pageText.startsWith(PreviewNotice))
        return std::nullopt;
    const qsizetype codeBegin = PreviewNotice.size();
    const auto code = locateSearchBoxCodeParts(pageText.mid(codeBegin));
    if (!code)
        return std::nullopt;
    return PreviewPageParts {codeBegin, codeBegin + code->customHtmlBegin, codeBegin + code->overlayBegin};
}

void writePreviewPage(const QString &path, const QString &text)
{
    writeFileAtomically(path, text.toUtf8());
}

void writePreviewPage(const QString &path, const QString &text, const PageWriter &write)
{
    writeFileAtomically(path, text.toUtf8(), write);
}
