#include "gui/preview/previewcheckscript.h"

#include "compose/previewpage.h"

#include <QFile>
#include <QJsonDocument>

#include <array>
#include <utility>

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
    QString source = scriptResourceText(QStringLiteral(":/scripts/previewcheck.js")).trimmed();
    // Without the script every call fails, and the check measures nothing.
    if (source.isEmpty())
        source = QStringLiteral("(function () { return {}; })");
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

QString scriptResourceText(const QString &resource)
{
    // The program's scripts live in the gui library's resources, which a
    // program that links the library statically registers by this call.
    Q_INIT_RESOURCE(resources);
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString previewCheckCall(const QString &function, const QJsonArray &arguments)
{
    return setUp() + u'.' + function + QStringLiteral(".apply(null, ")
         + QString::fromUtf8(QJsonDocument(arguments).toJson(QJsonDocument::Compact)) + QStringLiteral(");");
}
