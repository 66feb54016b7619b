#include "gui/converter/converterpreview.h"

#include "compose/previewpage.h"
#include "gui/preview/previewguard.h"
#include "gui/window/windowplacement.h"

#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>

ConverterPreview::ConverterPreview(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("converterPreview"));
    setWindowTitle(tr("通栏预览"));
    m_view = new QWebEngineView(this);
    m_view->setObjectName(QStringLiteral("ewbpreview"));
    // No start page: the view shows only its own page file.
    m_guard = new PreviewGuard(m_view, QUrl());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}

void ConverterPreview::showEvent(QShowEvent *event)
{
    // 1000 x 600 where the screen has room, over the middle of its converter
    // and inside the screen's free area, so that its edges stay in reach.
    if (!m_placed) {
        m_placed = true;
        fitOnScreen(this, QSize(1000, 600));
    }
    QWidget::showEvent(event);
}

void ConverterPreview::showCode(const QString &code)
{
    const QString path = m_guard->writePage(previewPageText(code));
    m_view->load(QUrl::fromLocalFile(path));
}

QString ConverterPreview::pagePath() const
{
    return m_guard->pagePath();
}
