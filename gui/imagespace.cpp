#include "gui/imagespace.h"

#include "gui/addresses.h"

#include <QLabel>
#include <QLayout>
#include <QUrl>
#include <QWebEngineSettings>
#include <QWebEngineView>

ImageSpace::ImageSpace(QWidget *tab, QLabel *status) : QObject(tab), m_tab(tab), m_status(status)
{
    m_status->hide();
}

QWebEngineView *ImageSpace::view()
{
    if (!m_view) {
        m_view = new QWebEngineView(m_tab);
        m_view->setObjectName(QStringLiteral("ewbcr1"));
        // As the preview: pages in UTF-8 where they declare no character
        // set; a local page may load remote images.
        m_view->settings()->setDefaultTextEncoding(QStringLiteral("utf-8"));
        m_view->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
        m_tab->layout()->addWidget(m_view);
        connect(m_view, &QWebEngineView::loadFinished, this, &ImageSpace::showLoaded);
    }
    return m_view;
}

void ImageSpace::enter()
{
    view()->load(QUrl(Addresses::imageSpace()));
}

void ImageSpace::showLoaded(bool ok)
{
    // The engine's own error page says little and only in English; the line
    // says what the seller can do, in the window's language.
    m_status->setText(ok ? QString() : tr("无法连接图片空间，请检查网络连接后再点“进入空间”。"));
    m_status->setVisible(!ok);
}
