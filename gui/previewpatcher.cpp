#include "gui/previewpatcher.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <utility>

namespace {

// Runs in the application's script world of the loaded preview, given the
// notice at the page's head, then the custom area's opening tag and the
// overlay block of the page the view shows, then those of the new page.
// Answers "patched", or why it left the page alone or may have left it half
// patched; the caller loads the page file then.
//
// The new markup is parsed by the browser in a page made of the notice, the
// custom area's tag and the overlay block, without the custom HTML, exactly as
// the file is parsed when it loads (no doctype, so the same quirks mode; no
// page scripts). A fresh load gives the same nodes when the custom HTML ends
// in the state a bare custom area ends in: nothing left open. The overlay that
// the view shows proves that: parsed on its own it must equal the one in the
// page, and since it holds a search form with an input, an element the custom
// HTML left open would hold the block, an open form would drop its form, and
// an open bold or link would wrap its inputs.
const QString PatchFunction = QStringLiteral(R"JS((function (notice, oldTag, oldOverlay, newTag, newOverlay) {
  'use strict';
  const parse = text => new DOMParser().parseFromString(text, 'text/html');
  const isEmptyDiv = node => node && node.nodeName === 'DIV' && !node.firstChild;

  // The custom area as its opening tag makes it; null unless the tag is
  // one whole opening tag of a div.
  const areaOf = tag => {
    const nodes = parse(notice + tag + '</div>').body.childNodes;
    return nodes.length === 2 && isEmptyDiv(nodes[1]) ? nodes[1] : null;
  };

  // The nodes that an overlay block puts in the body; null when it also sets
  // attributes of the document's own elements or holds a meta tag, which a
  // change of the body cannot redo.
  const overlayOf = overlay => {
    const doc = parse(notice + '<div></div>' + overlay);
    if (doc.documentElement.attributes.length || doc.body.attributes.length || doc.querySelector('meta')
        || !isEmptyDiv(doc.body.childNodes[1]))
      return null;
    return Array.from(doc.body.childNodes).slice(2);
  };

  const sameAttributes = (a, b) => a.attributes.length === b.attributes.length
      && Array.prototype.every.call(a.attributes,
                                    (x, i) => x.name === b.attributes[i].name && x.value === b.attributes[i].value);

  try {
    const oldArea = areaOf(oldTag), newArea = areaOf(newTag);
    if (!oldArea || !newArea)
      return 'the custom area tag is not one opening tag';
    const oldNodes = overlayOf(oldOverlay), newNodes = overlayOf(newOverlay);
    if (!oldNodes || !newNodes)
      return 'the overlay block changes the document itself';

    const body = document.body;
    const area = body && body.children[1];
    if (!area || area.nodeName !== 'DIV')
      return 'the custom area is missing';
    const nodes = body.childNodes;
    const areaIndex = Array.prototype.indexOf.call(nodes, area);
    const holdsSearchForm = overlayNodes =>
        overlayNodes.some(node => node.nodeType === 1 && node.querySelector('form input'));
    // Whether the page ends with that custom area's tag and overlay block.
    const ends = (tagArea, overlayNodes) => {
      const first = nodes.length - overlayNodes.length;
      return sameAttributes(area, tagArea) && first > areaIndex
          && overlayNodes.every((node, i) => nodes[first + i].isEqualNode(node));
    };

    // A load that read the file after the new page was written shows it already.
    if (holdsSearchForm(newNodes) && ends(newArea, newNodes))
      return 'patched';
    if (!holdsSearchForm(oldNodes))
      return 'the shown overlay block holds no search form';
    if (!ends(oldArea, oldNodes))
      return 'the page is not the shown preview';

    // The custom area is restyled only when its tag changed: a restyle lays
    // out the whole custom HTML again.
    if (!sameAttributes(area, newArea)) {
      while (area.attributes.length)
        area.removeAttributeNode(area.attributes[0]);
      for (const attribute of Array.from(newArea.attributes))
        area.setAttributeNode(document.importNode(attribute, true));
    }
    const first = nodes.length - oldNodes.length;
    while (nodes.length > first)
      body.removeChild(body.lastChild);
    body.append(...newNodes);

    if (!sameAttributes(area, newArea) || nodes.length !== first + newNodes.length)
      return 'the patch did not take';
    return 'patched';
  } catch (error) {
    return 'error: ' + error;
  }
}))JS");

const QString Patched = QStringLiteral("patched");

QString patchScript(const QString &notice, const QString &oldTag, const QString &oldOverlay, const QString &newTag,
                    const QString &newOverlay)
{
    const QJsonArray arguments{notice, oldTag, oldOverlay, newTag, newOverlay};
    return PatchFunction + QStringLiteral(".apply(null, ")
         + QString::fromUtf8(QJsonDocument(arguments).toJson(QJsonDocument::Compact)) + QStringLiteral(");");
}

} // namespace

PreviewPatcher::PreviewPatcher(QWebEngineView *view) : QObject(view), m_view(view)
{
    QWebEnginePage *page = view->page();
    connect(page, &QWebEnginePage::loadStarted, this, &PreviewPatcher::onLoadStarted);
    connect(page, &QWebEnginePage::urlChanged, this, &PreviewPatcher::onUrlChanged);
    connect(page, &QWebEnginePage::loadFinished, this, &PreviewPatcher::onLoadFinished);
    connect(page, &QWebEnginePage::renderProcessTerminated, this, &PreviewPatcher::forgetShownPage);
}

void PreviewPatcher::show(const QString &pageText, const QString &path)
{
    Page page = makePage(pageText, path);
    // A patch runs for a few milliseconds; a load of the same custom HTML may
    // run for seconds, and patching it afterwards is quicker than restarting it.
    if (m_patchRunning || (m_loading && sameCustomHtml(*m_loading, page))) {
        m_waiting = std::move(page);
        return;
    }
    m_waiting.reset();
    update(page);
}

void PreviewPatcher::load(const QString &pageText, const QString &path)
{
    m_waiting.reset();
    m_patchRunning = false;
    startLoad(makePage(pageText, path));
}

PreviewPatcher::Page PreviewPatcher::makePage(const QString &pageText, const QString &path)
{
    return Page{QUrl::fromLocalFile(path), pageText, previewPageParts(pageText)};
}

bool PreviewPatcher::sameCustomHtml(const Page &a, const Page &b)
{
    if (a.url != b.url || !a.parts || !b.parts)
        return false;
    auto custom = [](const Page &page) {
        return QStringView(page.text).sliced(page.parts->customHtmlBegin,
                                             page.parts->overlayBegin - page.parts->customHtmlBegin);
    };
    return custom(a) == custom(b);
}

bool PreviewPatcher::canPatch(const Page &page) const
{
    return m_shown && !m_view->page()->isLoading() && m_view->url() == page.url
        && !m_view->settings()->testAttribute(QWebEngineSettings::JavascriptEnabled)
        && sameCustomHtml(*m_shown, page);
}

void PreviewPatcher::update(const Page &page)
{
    if (canPatch(page))
        startPatch(page);
    else
        startLoad(page);
}

void PreviewPatcher::startLoad(const Page &page)
{
    m_shown.reset();
    m_loading = page;
    // A load given while the view loads carries on that loading: no new start
    // is reported then.
    m_expectStart = !m_view->page()->isLoading();
    m_view->load(page.url);
}

void PreviewPatcher::startPatch(const Page &page)
{
    const Page &shown = *m_shown;
    const PreviewPageParts &from = *shown.parts;
    const PreviewPageParts &to = *page.parts;
    const QString script = patchScript(
        page.text.first(to.customAreaBegin),
        shown.text.sliced(from.customAreaBegin, from.customHtmlBegin - from.customAreaBegin),
        shown.text.sliced(from.overlayBegin),
        page.text.sliced(to.customAreaBegin, to.customHtmlBegin - to.customAreaBegin),
        page.text.sliced(to.overlayBegin));

    const QPointer<PreviewPatcher> self(this);
    const quint64 patch = ++m_patch;
    m_patchRunning = true;
    m_view->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                                  [self, page, patch](const QVariant &result) {
                                      if (self)
                                          self->patchDone(result, page, patch);
                                  });
}

void PreviewPatcher::patchDone(const QVariant &result, Page page, quint64 patch)
{
    if (!m_patchRunning || patch != m_patch)
        return;   // stopped by a load or a navigation, which shows a newer page
    m_patchRunning = false;
    if (result.toString() == Patched) {
        m_shown = std::move(page);
        Q_EMIT updated(true);
        showWaiting();
        return;
    }
    // The page may be half patched: load the newest page.
    startLoad(m_waiting ? *std::exchange(m_waiting, std::nullopt) : page);
}

void PreviewPatcher::showWaiting()
{
    if (m_waiting)
        update(*std::exchange(m_waiting, std::nullopt));
}

void PreviewPatcher::forgetShownPage()
{
    m_shown.reset();
    m_loading.reset();
    m_patchRunning = false;
    // A page that waited for a stopped patch shows once the view is done with
    // the navigation; the end of a load shows it, else it shows right after.
    if (m_waiting) {
        QTimer::singleShot(0, this, [this] {
            if (!m_patchRunning && !m_loading && !m_view->page()->isLoading())
                showWaiting();
        });
    }
}

void PreviewPatcher::onLoadStarted()
{
    if (m_expectStart)
        m_expectStart = false;
    else
        forgetShownPage();   // a navigation of the seller's, or a load of the view's other users
}

void PreviewPatcher::onUrlChanged(const QUrl &url)
{
    if ((m_shown && url != m_shown->url) || (m_loading && url != m_loading->url))
        forgetShownPage();
}

void PreviewPatcher::onLoadFinished(bool ok)
{
    m_expectStart = false;
    if (m_loading) {
        Page page = *std::exchange(m_loading, std::nullopt);
        if (ok && m_view->url() == page.url) {
            m_shown = std::move(page);
            Q_EMIT updated(false);
        }
    }
    showWaiting();
}
