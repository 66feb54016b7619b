#include "gui/gallery/stylepainter.h"

#include "base/errors.h"

#include <QPixmap>
#include <QVariantList>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <algorithm>
#include <cstdlib>

namespace {

// The height of the mark below the area, in the page's pixels; the view's
// size leaves room for it (styleSampleViewSize).
constexpr int MarkHeight = 8;
// How often the drawn frame is looked at, and how many times at most.
constexpr int LookInterval = 40;   // milliseconds
constexpr int MostLooks = 150;
// A page that has not loaded by then is given up.
constexpr int LoadTimeLimit = 15000;   // milliseconds
// The largest picture kept; a larger box is scaled down to fit.
constexpr QSize LargestPicture(1200, 400);

// Finds the search box on the sample page: the overlay block the composer
// wrote (the body's last element placed relatively that holds the form),
// and in it what the seller sees, the fields, the buttons, the links and
// images, within the block's bounds. Then marks the page's frame with the
// colour given, in a strip below the custom area. Answers the box as
// [left, top, width, height] in the page's pixels, or null.
const char *const MeasureScript = R"((function (mark, markHeight) {
  const children = document.body ? Array.from(document.body.children) : [];
  let block = null;
  for (let i = children.length - 1; i >= 0 && !block; --i) {
    if (children[i].style.position === 'relative' && children[i].querySelector('form'))
      block = children[i];
  }
  if (!block)
    return null;
  const bounds = block.getBoundingClientRect();
  let left = Infinity, top = Infinity, right = -Infinity, bottom = -Infinity;
  for (const e of block.querySelectorAll('input, button, a, img')) {
    for (const r of e.getClientRects()) {
      if (r.width <= 0 || r.height <= 0)
        continue;
      left = Math.min(left, r.left);
      top = Math.min(top, r.top);
      right = Math.max(right, r.right);
      bottom = Math.max(bottom, r.bottom);
    }
  }
  left = Math.max(left, bounds.left, 0);
  top = Math.max(top, bounds.top, 0);
  right = Math.min(right, bounds.right, window.innerWidth);
  bottom = Math.min(bottom, bounds.bottom, window.innerHeight - markHeight);
  if (!(right > left && bottom > top))
    return null;
  const strip = document.createElement('div');
  strip.style.cssText = 'position:fixed;left:0;right:0;bottom:0;height:' + markHeight + 'px;background:' + mark
      + ';z-index:2147483647;margin:0;padding:0;border:0';
  document.documentElement.appendChild(strip);
  return [left, top, right - left, bottom - top];
}))";

// The page shows only itself: no link, refresh or form takes the view
// elsewhere, and no window opens.
class SamplePage final : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;
    QUrl samplePage;

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame) override
    {
        return isMainFrame && url.adjusted(QUrl::RemoveFragment) == samplePage;
    }
    QWebEnginePage *createWindow(WebWindowType) override { return nullptr; }
};

// A distinct colour for each page's mark, never grey, white or black.
QColor markColour(int pageNumber)
{
    return QColor(40 + (pageNumber * 67) % 180, 30 + (pageNumber * 131) % 190, 45 + (pageNumber * 89) % 170);
}

bool isMarkColour(QRgb pixel, const QColor &mark)
{
    constexpr int Tolerance = 3;
    return std::abs(qRed(pixel) - mark.red()) <= Tolerance && std::abs(qGreen(pixel) - mark.green()) <= Tolerance
        && std::abs(qBlue(pixel) - mark.blue()) <= Tolerance;
}

}   // namespace

StylePainter::StylePainter(QObject *parent) : QObject(parent), m_view(std::make_unique<QWebEngineView>())
{
    auto *page = new SamplePage(m_view.get());
    m_view->setPage(page);
    // As the preview: UTF-8 where the page declares no character set, remote
    // pictures on a local page, and none of the page's scripts.
    QWebEngineSettings *settings = m_view->settings();
    settings->setDefaultTextEncoding(QStringLiteral("utf-8"));
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    settings->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    // Drawn, never shown, and no reason to keep the program running.
    m_view->setAttribute(Qt::WA_DontShowOnScreen);
    m_view->setAttribute(Qt::WA_QuitOnClose, false);
    m_view->setFocusPolicy(Qt::NoFocus);

    m_frameTimer.setSingleShot(true);
    m_frameTimer.setInterval(LookInterval);
    m_giveUpTimer.setSingleShot(true);
    m_giveUpTimer.setInterval(LoadTimeLimit);
    connect(&m_frameTimer, &QTimer::timeout, this, &StylePainter::lookForFrame);
    connect(&m_giveUpTimer, &QTimer::timeout, this, &StylePainter::fail);
    connect(m_view.get(), &QWebEngineView::loadFinished, this, [this](bool ok) {
        if (!m_current || m_box.isValid() || m_frameTimer.isActive())
            return;   // a load of a page given up
        if (ok)
            measure();
        else
            fail();
    });
    connect(page, &QWebEnginePage::renderProcessTerminated, this, [this] {
        if (m_current)
            fail();
    });
}

StylePainter::~StylePainter()
{
    // The view goes first, while the painter is whole: the engine may still
    // answer a script of the page being drawn as the page is taken down, and
    // that answer then finds nothing being drawn.
    m_queue.clear();
    cleanUpJob();
    disconnect(m_view.get(), nullptr, this, nullptr);
    disconnect(m_view->page(), nullptr, this, nullptr);
    m_view.reset();
}

void StylePainter::draw(const QString &key, const QString &page, QSize viewSize)
{
    if (m_current && m_current->key == key)
        return;
    if (std::any_of(m_queue.begin(), m_queue.end(), [&](const Job &job) { return job.key == key; }))
        return;
    m_queue.push_back({key, page, viewSize});
    if (!m_current)
        startNext();
}

void StylePainter::startNext()
{
    while (!m_current && !m_queue.empty()) {
        m_current = std::move(m_queue.front());
        m_queue.pop_front();
        m_box = QRectF();
        m_lastCut = QImage();
        m_looks = 0;
        m_mark = markColour(++m_pageNumber);
        try {
            m_file.write(m_current->page);
        } catch (const FileError &) {
            const QString key = m_current->key;
            m_current.reset();
            Q_EMIT failed(key);
            continue;
        }
        const QUrl url = QUrl::fromLocalFile(m_file.path());
        static_cast<SamplePage *>(m_view->page())->samplePage = url;
        m_view->resize(m_current->viewSize);
        if (!m_view->isVisible())
            m_view->show();
        m_giveUpTimer.start();
        m_view->load(url);
    }
    if (!m_current) {
        m_file.remove();
        Q_EMIT idle();
    }
}

void StylePainter::measure()
{
    const QString script = QStringLiteral("%1(%2, %3)")
                               .arg(QLatin1String(MeasureScript))
                               .arg(QStringLiteral("'%1'").arg(m_mark.name()))
                               .arg(MarkHeight);
    const QString key = m_current->key;
    m_view->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [this, key](const QVariant &result) {
        if (!m_current || m_current->key != key)
            return;
        const QVariantList box = result.toList();
        if (box.size() != 4) {
            fail();
            return;
        }
        m_box = QRectF(box[0].toDouble(), box[1].toDouble(), box[2].toDouble(), box[3].toDouble());
        m_frameTimer.start();
    });
}

void StylePainter::lookForFrame()
{
    if (!m_current)
        return;
    // The frame shows this page once its mark is drawn; the box is taken when
    // two frames in a row show it alike (pictures may come a frame later).
    QImage frame = m_view->grab().toImage();
    const qreal ratio = frame.devicePixelRatio();
    const QPoint markPixel(frame.width() / 2, frame.height() - int(MarkHeight * ratio / 2));
    if (frame.rect().contains(markPixel) && isMarkColour(frame.pixel(markPixel), m_mark)) {
        const QRect cut = QRectF(m_box.topLeft() * ratio, m_box.size() * ratio).toAlignedRect() & frame.rect();
        QImage box = frame.copy(cut);
        box.setDevicePixelRatio(1);
        if (!m_lastCut.isNull() && box == m_lastCut) {
            finish(box);
            return;
        }
        m_lastCut = box;
    }
    if (++m_looks >= MostLooks) {
        fail();
        return;
    }
    m_frameTimer.start();
}

void StylePainter::finish(const QImage &picture)
{
    const QString key = m_current->key;
    QImage kept = picture;
    if (kept.width() > LargestPicture.width() || kept.height() > LargestPicture.height())
        kept = kept.scaled(LargestPicture, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    ++m_drawnCount;
    cleanUpJob();
    Q_EMIT drawn(key, kept);
    startNext();
}

void StylePainter::fail()
{
    if (!m_current)
        return;
    const QString key = m_current->key;
    cleanUpJob();
    Q_EMIT failed(key);
    startNext();
}

void StylePainter::cleanUpJob()
{
    m_frameTimer.stop();
    m_giveUpTimer.stop();
    m_current.reset();
    m_box = QRectF();
}
