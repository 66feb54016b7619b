#include "gui/preview/previewcheckscript.h"

#include "compose/previewpage.h"

#include <QFile>
#include <QJsonDocument>

#include <array>
#include <utility>

// The script lives in the gui library's resources, which a program that
// links the library statically registers by this call.
static void initPreviewScripts()
{
    Q_INIT_RESOURCE(resources);
}

namespace {

constexpr std::array<std::pair<PreviewPart, const char *>, 6> PartNames {{
    {PreviewPart::Area, "area"},
    {PreviewPart::Box, "box"},
    {PreviewPart::TextField, "input"},
    {PreviewPart::SubmitButton, "submit"},
    {PreviewPart::ExtraButton, "extra"},
    {PreviewPart::HotWordRow, "hotWords"},
}};

// The script's set-up: its function expression applied to the preview
// page's head (its notice is the body's first node), kept under a key of the world's own, so that each page sets it up
// once. ("?" "?=" is JavaScript's assignment when nothing is set yet.)
QString setUpText(const QString &pageHead)
{
    initPreviewScripts();
    QFile file(QStringLiteral(":/scripts/previewcheck.js"));
    // Without the script every call fails, and the check measures nothing.
    QString source = QStringLiteral("(function () { return {}; })");
    if (file.open(QIODevice::ReadOnly))
        source = QString::fromUtf8(file.readAll()).trimmed();
    QString text = QStringLiteral("(globalThis[Symbol.for('searchbox.previewcheck')] ?"
                                  "?= ");
    text += source;
    text += QStringLiteral(".apply(null, ");
    text += QString::fromUtf8(QJsonDocument(QJsonArray {pageHead}).toJson(QJsonDocument::Compact));
    text += QStringLiteral("))");
    return text;
}

const QString &setUp()
{
    // Made again only when the head changes, with the program's language.
    static QString head;
    static QString text;
    if (const QString now = previewPageHead(); text.isEmpty() || now != head) {
        head = now;
        text = setUpText(head);
    }
    return text;
}

}   // namespace

QString previewPartName(PreviewPart part)
{
    for (const auto &[p, name] : PartNames)
        if (p == part)
            return QLatin1String(name);
    return QString();
}

std::optional<PreviewPart> previewPartNamed(const QString &name)
{
    for (const auto &[part, n] : PartNames)
        if (name == QLatin1String(n))
            return part;
    return std::nullopt;
}

QString previewCheckCall(const QString &function, const QJsonArray &arguments)
{
    return setUp() + u'.' + function + QStringLiteral(".apply(null, ")
         + QString::fromUtf8(QJsonDocument(arguments).toJson(QJsonDocument::Compact)) + QStringLiteral(");");
}
