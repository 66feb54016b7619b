#include "gui/preview/previewmeasure.h"

#include "gui/preview/previewcheckscript.h"
#include "gui/preview/previewpatcher.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QSizeF>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcPreviewMeasure, "searchbox.preview.measure", QtWarningMsg)

namespace {

// Pictures are waited for with growing pauses, up to a limit; one that has
// not loaded by then says nothing.
constexpr int FirstPollDelay = 20;
constexpr int LongestPollDelay = 500;
constexpr int PictureWait = 30000;

std::optional<QString> captionSetting(PreviewPart part)
{
    switch (part) {
    case PreviewPart::SubmitButton: return QStringLiteral("edtanniuzi");
    case PreviewPart::ExtraButton: return QStringLiteral("edtshoucangzi");
    default: return std::nullopt;
    }
}

std::optional<QString> pictureSetting(PreviewPart part)
{
    switch (part) {
    case PreviewPart::TextField: return QStringLiteral("edtwenbenbg");
    case PreviewPart::SubmitButton: return QStringLiteral("edtanniubg");
    case PreviewPart::ExtraButton: return QStringLiteral("edtshoucangbg");
    default: return std::nullopt;
    }
}

// A size the script gave: a finite number of pixels, 0 or more, to a tenth
// of a pixel. The copy is laid out zoomed back from the view's zoom, which
// leaves a few hundredths of a pixel on a size the design sets whole (a
// 40 px button measured as 39.98 px at 127 %).
std::optional<qreal> size(const QVariant &value)
{
    bool ok = false;
    const qreal number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number) || number < 0)
        return std::nullopt;
    return std::round(number * 10) / 10;
}

std::optional<QSizeF> sizeOf(const QVariant &value)
{
    const QVariantList pair = value.toList();
    const auto width = size(pair.value(0)), height = size(pair.value(1));
    return pair.size() == 2 && width && height ? std::optional(QSizeF(*width, *height)) : std::nullopt;
}

// One finding of the script's answer as the check words it; nothing for
// anything else.
std::optional<DesignFinding> findingOf(const QVariantMap &item)
{
    const QString kind = item.value(QStringLiteral("kind")).toString();
    const auto part = previewPartNamed(item.value(QStringLiteral("part")).toString());
    if (kind == u"hotWords") {
        const QStringList words = item.value(QStringLiteral("words")).toStringList();
        return words.isEmpty() ? std::nullopt : std::optional(hotWordsHiddenFinding(words));
    }
    if (kind == u"caption" && part && captionSetting(*part)) {
        const auto needs = size(item.value(QStringLiteral("needs")));
        const auto button = size(item.value(QStringLiteral("button")));
        if (needs && button)
            return captionCutFinding(*captionSetting(*part), *needs, *button);
    }
    if (kind == u"picture" && part && pictureSetting(*part)) {
        const auto picture = sizeOf(item.value(QStringLiteral("picture")));
        const auto box = sizeOf(item.value(QStringLiteral("box")));
        if (picture && box)
            return pictureRepeatsFinding(*pictureSetting(*part), *picture, *box);
    }
    return std::nullopt;
}

}   // namespace

PreviewMeasure::PreviewMeasure(QWebEngineView *view, PreviewPatcher *patcher) : QObject(view), m_view(view)
{
    m_poll.setSingleShot(true);
    connect(&m_poll, &QTimer::timeout, this, [this] { ask(QStringLiteral("poll"), {}); });
    connect(patcher, &PreviewPatcher::updated, this, &PreviewMeasure::measure);
    // A page on its way out answers for nothing shown.
    connect(view->page(), &QWebEnginePage::loadStarted, this, &PreviewMeasure::stop);
}

void PreviewMeasure::measure()
{
    stop();
    m_since.start();
    ask(QStringLiteral("measure"), {m_view->zoomFactor()});
}

void PreviewMeasure::stop()
{
    ++m_run;
    m_running = false;
    m_poll.stop();
    m_pollDelay = FirstPollDelay;
}

void PreviewMeasure::ask(const QString &function, const QJsonArray &arguments)
{
    const bool first = function == u"measure";
    const QPointer<PreviewMeasure> self(this);
    const quint64 run = m_run;
    m_running = true;
    m_view->page()->runJavaScript(previewCheckCall(function, arguments), QWebEngineScript::ApplicationWorld,
        [self, run, first](const QVariant &answer) {
            if (self && self->m_run == run)
                self->take(answer, first);
        });
}

void PreviewMeasure::take(const QVariant &answer, bool first)
{
    m_running = false;
    const QVariantMap map = answer.toMap();
    if (map.contains(QStringLiteral("error")))
        qCWarning(lcPreviewMeasure) << "the measurement failed:" << map.value(QStringLiteral("error")).toString();
    QList<DesignFinding> findings;
    for (const QVariant &item : map.value(QStringLiteral("findings")).toList())
        if (const auto finding = findingOf(item.toMap()))
            findings << *finding;

    if (map.value(QStringLiteral("pending")).toBool() && m_since.elapsed() < PictureWait) {
        m_poll.start(m_pollDelay);
        m_pollDelay = std::min(2 * m_pollDelay, LongestPollDelay);
    }
    if (first || findings != m_findings) {
        m_findings = findings;
        Q_EMIT measured(m_findings);
    }
}
