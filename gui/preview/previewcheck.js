// Runs in the application's script world of the preview, given the markup
// that heads the preview page (a style sheet, then the notice): measures the
// search box that the composer wrote, for the design check, and draws the
// check's guide over the page. The page's own scripts stay off; answers go
// back as the values of the calls.
//
// The box is found by its place, never by a name: the page is the notice, the
// custom area and then the overlay block, the body's last element, whose
// elements must be exactly those the composer writes (the form, the text
// field, the submit button, the extra button, the hot-word row of plain
// links). Custom HTML that leaves an element open holds the overlay, which is
// then not the body's last element, and nothing is measured.
//
// Pasted code must not change what is measured or drawn. The measurement lays
// out a copy of the box in a frame as wide as the custom area, inside a
// closed shadow root: the page's style sheets (which the shop drops anyway)
// do not reach it, and neither the preview's width nor its zoom changes the
// answer. The guide lives in the
// same shadow root; its host element sits under the document's root after the
// body, so the body's nodes (which the live preview compares) stay the page's
// own, and the host's inline style, all of it important, is what the page's
// style sheets cannot override. Nothing takes pointer events. Named elements
// can hide the document's own properties (an img named "body" becomes
// document.body), so the document is reached through the prototypes.
(function (headMarkup) {
  'use strict';
  const getter = (proto, name) => Object.getOwnPropertyDescriptor(proto, name).get;
  const bodyOf = getter(Document.prototype, 'body');
  const rootOf = getter(Document.prototype, 'documentElement');
  const childrenOf = getter(Element.prototype, 'children');
  const createElement = Document.prototype.createElement;
  const appendChild = Node.prototype.appendChild;
  const listen = (target, type, handler) => EventTarget.prototype.addEventListener.call(target, type, handler);

  const elements = node => Array.from(childrenOf.call(node));
  const make = (tag, style) => {
    const element = createElement.call(document, tag);
    if (style)
      element.setAttribute('style', style);
    return element;
  };
  const notice = new DOMParser().parseFromString(headMarkup, 'text/html').body.firstChild;

  // The composer's own markup of the custom area's tag and the overlay's.
  const AreaStyle = /^overflow:hidden;height:[^;]*px;width:[^;]*px;background-color:#ccc$/;
  const OverlayStyle = /^height:-?\d+px;overflow:hidden;position:relative;top:-?\d+px;left:.*px;$/;
  const onlyStyled = (element, tag, pattern) => element.localName === tag && element.attributes.length === 1
      && pattern.test(element.getAttribute('style') || '');

  // The notice and the custom area, or null on any other page.
  const findPage = () => {
    const body = bodyOf.call(document);
    const children = body ? elements(body) : [];
    if (children.length < 2 || !children[0].isEqualNode(notice) || !onlyStyled(children[1], 'div', AreaStyle))
      return null;
    return {children, area: children[1]};
  };

  // The parts of an overlay block as the composer writes it, or null.
  const partsOf = overlay => {
    if (!onlyStyled(overlay, 'div', OverlayStyle))
      return null;
    const inner = elements(overlay);
    if (inner.length !== 1 || inner[0].localName !== 'form')
      return null;
    const items = elements(inner[0]);
    let next = 0;
    const take = test => (next < items.length && test(items[next]) ? items[next++] : null);
    const isPlainLink = e => e.localName === 'a' && childrenOf.call(e).length === 0;
    const isRow = e => e.localName === 'div' && elements(e).every(isPlainLink);
    const isInput = type => e => e.localName === 'input' && e.getAttribute('type') === type;
    const rowAbove = take(isRow);
    const input = take(isInput('text'));
    const submit = take(isInput('submit'));
    const extra = take(isPlainLink);
    const rowBelow = rowAbove ? null : take(isRow);
    if (!input || !submit || next !== items.length)
      return null;
    return {overlay, input, submit, extra, row: rowAbove || rowBelow};
  };

  // The box the composer wrote: the body's last element, after the custom area.
  const findBox = page => (page.children.length > 2 ? partsOf(page.children[page.children.length - 1]) : null);

  // A size from the custom area's tag, in CSS pixels; NaN when it is none.
  const tagSize = value => (/px$/.test(value) ? parseFloat(value) : NaN);

  // The layer of our own: the guide and a finding's place on top of the
  // page, and a hidden stage where copies are laid out for measuring.
  let host = null, guideLayer = null, flashLayer = null, stage = null;
  const HostStyle = 'all:initial!important;display:block!important;position:absolute!important;'
      + 'left:0!important;top:0!important;width:0!important;height:0!important;overflow:visible!important;'
      + 'visibility:visible!important;opacity:1!important;pointer-events:none!important;'
      + 'z-index:2147483647!important';
  const layer = () => {
    if (!host) {
      host = make('div');
      const shadow = host.attachShadow({mode: 'closed'});
      guideLayer = make('div', 'position:absolute;left:0;top:0;pointer-events:none');
      flashLayer = make('div', 'position:absolute;left:0;top:0;pointer-events:none');
      stage = make('div', 'position:absolute;left:0;top:0;width:0;height:0;overflow:hidden;'
                          + 'visibility:hidden;contain:strict;pointer-events:none');
      shadow.append(guideLayer, flashLayer, stage);
    }
    host.setAttribute('style', HostStyle);
    const root = rootOf.call(document);
    if (root && (host.parentNode !== root || host.nextSibling))
      appendChild.call(root, host);
    return host;
  };

  // Where the custom area is shown, in the layer's pixels: its place on the
  // page and its size from its tag. An area that pasted CSS hides is marked
  // where a page without that CSS shows it.
  const areaPlace = page => {
    const origin = layer().getBoundingClientRect();
    const width = tagSize(page.area.style.width), height = tagSize(page.area.style.height);
    let at;
    if (page.area.getClientRects().length) {
      at = page.area.getBoundingClientRect();
    } else {
      const body = make('div', 'display:block;margin:8px');
      body.append(page.children[0].cloneNode(true), page.area.cloneNode(false));
      const frame = make('div', 'position:absolute;left:0;top:0;width:' + rootOf.call(document).clientWidth + 'px');
      frame.append(body);
      stage.replaceChildren(frame);
      const inFrame = body.lastChild.getBoundingClientRect(), frameAt = frame.getBoundingClientRect();
      stage.replaceChildren();
      at = {left: origin.left + inFrame.left - frameAt.left, top: origin.top + inFrame.top - frameAt.top,
            width: inFrame.width, height: inFrame.height};
    }
    return {left: at.left - origin.left, top: at.top - origin.top,
            width: width >= 0 ? width : at.width, height: height >= 0 ? height : at.height};
  };

  // --- Measuring -----------------------------------------------------------

  const Slack = 0.5;   // a part of a pixel that shows nothing
  const round = value => Math.round(value * 100) / 100;
  const px = (style, name) => parseFloat(style[name]) || 0;

  // The hot words of the row that do not show on its first line: wrapped to
  // a later line, cut by the overlay's hidden overflow, or reaching past the
  // custom area's side, where the shop cuts the box off.
  const hiddenHotWords = (box, area) => {
    if (!box.row)
      return [];
    const overlay = box.overlay.getBoundingClientRect();
    const clip = {left: Math.max(overlay.left, area.left), right: Math.min(overlay.right, area.right),
                  top: overlay.top, bottom: overlay.bottom};
    const row = box.row.getBoundingClientRect();
    const lineHeight = parseFloat(getComputedStyle(box.row).lineHeight);
    const firstLineEnd = row.top + (lineHeight > 0 ? lineHeight : row.height);
    const shows = r => r.left >= clip.left - Slack && r.right <= clip.right + Slack && r.top >= clip.top - Slack
        && r.bottom <= clip.bottom + Slack && (r.top + r.bottom) / 2 < firstLineEnd;
    return elements(box.row).filter(link => !Array.from(link.getClientRects()).every(shows))
        .map(link => link.textContent);
  };

  // The background picture of a part, as a browser tiles it; null when it
  // does not tile its own size (another size set by pasted CSS in a setting).
  const cssUrl = value => {
    const match = /^url\("((?:[^"\\]|\\.)*)"\)/.exec(value);
    return match ? match[1].replace(/\\([0-9a-fA-F]{1,6}) ?|\\(.)/g,
                                    (all, hex, other) => (hex ? String.fromCodePoint(parseInt(hex, 16)) : other))
                 : null;
  };
  const pictureOf = (element, part) => {
    const style = getComputedStyle(element);
    const url = cssUrl(style.backgroundImage);
    if (!url || !/^auto( auto)?$/.test(style.backgroundSize.split(',')[0].trim()))
      return null;
    const repeat = style.backgroundRepeat.split(',')[0].trim().split(/\s+/);
    const across = repeat.length === 2 ? repeat : repeat[0] === 'repeat-x' ? ['repeat', 'no-repeat']
        : repeat[0] === 'repeat-y' ? ['no-repeat', 'repeat'] : [repeat[0], repeat[0]];
    const r = element.getBoundingClientRect();
    return {part, url, repeatX: across[0] !== 'no-repeat', repeatY: across[1] !== 'no-repeat',
            width: round(r.width - px(style, 'borderLeftWidth') - px(style, 'borderRightWidth')),
            height: round(r.height - px(style, 'borderTopWidth') - px(style, 'borderBottomWidth'))};
  };

  // A button whose caption is cut: the caption starts at the button's
  // content edge and the button clips it at its inner edge. The width it
  // needs is the width the button takes when sized to its caption.
  const cutCaption = (element, part) => {
    const style = getComputedStyle(element);
    const button = element.getBoundingClientRect().width;
    const frame = px(style, 'borderLeftWidth') + px(style, 'borderRightWidth');
    const room = button - frame - px(style, 'paddingLeft');
    element.style.setProperty('width', 'auto', 'important');
    element.style.setProperty('min-width', '0', 'important');
    element.style.setProperty('max-width', 'none', 'important');
    const needs = element.getBoundingClientRect().width;
    const caption = needs - frame - px(style, 'paddingLeft') - px(style, 'paddingRight');
    return caption > room + Slack ? {kind: 'caption', part, needs: Math.ceil(needs - 0.01), button: round(button)}
                                  : null;
  };

  // The pictures' natural sizes by address, for this page.
  const pictures = new Map();
  const loadPicture = url => {
    let known = pictures.get(url);
    if (!known) {
      known = {state: 'loading'};
      pictures.set(url, known);
      const image = make('img');
      listen(image, 'load', () => Object.assign(known, {state: 'loaded', width: image.naturalWidth,
                                                          height: image.naturalHeight}));
      listen(image, 'error', () => { known.state = 'failed'; });
      image.src = url;
    }
    return known;
  };

  let measured = {findings: [], pictures: []};   // the last measurement

  // The findings of the last measurement, with the pictures loaded so far; a
  // picture that failed to load says nothing.
  const answer = () => {
    const findings = measured.findings.slice();
    let pending = false;
    for (const p of measured.pictures) {
      const picture = loadPicture(p.url);
      if (picture.state === 'loading') {
        pending = true;
      } else if (picture.state === 'loaded' && picture.width > 0 && picture.height > 0
                 && ((p.repeatX && picture.width < p.width - Slack / 10)
                     || (p.repeatY && picture.height < p.height - Slack / 10))) {
        findings.push({kind: 'picture', part: p.part, picture: [picture.width, picture.height],
                       box: [p.width, p.height]});
      }
    }
    return {findings, pending};
  };

  // The view's zoom scales the page and rounds its borders to whole screen
  // pixels; the copy is zoomed back, so that it is laid out as at 100 %.
  const measure = viewZoom => {
    measured = {findings: [], pictures: []};
    const page = findPage();
    const box = page && findBox(page);
    const width = page ? tagSize(page.area.style.width) : NaN;
    if (!box || !(width > 0))
      return answer();
    const copy = partsOf(box.overlay.cloneNode(true));
    const zoom = viewZoom > 0 && isFinite(viewZoom) ? 1 / viewZoom : 1;
    const frame = make('div', 'position:absolute;left:0;top:0;width:' + width + 'px;zoom:' + zoom);
    frame.append(copy.overlay);
    layer();
    stage.replaceChildren(frame);
    try {
      const hidden = hiddenHotWords(copy, frame.getBoundingClientRect());
      if (hidden.length)
        measured.findings.push({kind: 'hotWords', words: hidden});
      const parts = [['input', copy.input], ['submit', copy.submit], ['extra', copy.extra]];
      measured.pictures = parts.filter(([, e]) => e).map(([part, e]) => pictureOf(e, part)).filter(p => p);
      // Sizing a button to its caption comes last: it moves what follows.
      for (const [part, e] of parts.slice(1)) {
        const cut = e && cutCaption(e, part);
        if (cut)
          measured.findings.push(cut);
      }
    } finally {
      stage.replaceChildren();
    }
    return answer();
  };

  // --- The guide -----------------------------------------------------------

  let guide = {shown: false, band: null};
  const Blue = 'rgb(0,120,255)', Red = 'rgb(255,51,0)';
  // Lines two screen pixels wide at any zoom.
  const lineWidth = () => 2 / (window.devicePixelRatio || 1);

  const drawGuide = () => {
    layer();
    guideLayer.replaceChildren();
    const page = guide.shown && findPage();
    if (!page)
      return;
    const a = areaPlace(page), line = lineWidth();
    guideLayer.append(make('div', 'position:absolute;box-sizing:border-box;border:' + line + 'px solid ' + Blue
        + ';left:' + (a.left - line) + 'px;top:' + (a.top - line) + 'px;width:' + (a.width + 2 * line)
        + 'px;height:' + (a.height + 2 * line) + 'px'));
    const band = guide.band;
    if (band && band.top < a.height) {
      const shade = make('div', 'position:absolute;overflow:hidden;left:' + a.left + 'px;top:' + (a.top + band.top)
          + 'px;width:' + a.width + 'px;height:' + Math.min(band.height, a.height - band.top) + 'px;'
          + 'background:repeating-linear-gradient(45deg,rgba(0,0,0,.3) 0 6px,rgba(0,0,0,.12) 6px 12px);'
          + 'border-top:' + line + 'px solid ' + Red + ';box-sizing:border-box');
      const label = make('span', 'position:absolute;left:' + 4 * line + 'px;top:0;padding:0 ' + 2 * line + 'px;'
          + 'font:' + Math.min(12 * line / 2, band.height * 0.6) + 'px sans-serif;line-height:normal;'
          + 'color:#fff;background:rgba(0,0,0,.6);white-space:nowrap');
      label.textContent = band.label;
      shade.append(label);
      guideLayer.append(shade);
    }
  };

  // The guide follows the page's size, the view's zoom among it.
  let watching = false;
  const follow = () => {
    if (watching)
      return;
    watching = true;
    const redraw = () => {
      if (guide.shown)
        drawGuide();
    };
    listen(window, 'resize', redraw);
    const root = rootOf.call(document);
    if (root)
      new ResizeObserver(redraw).observe(root);
  };

  // --- A place on the preview ----------------------------------------------

  let flash = null;
  const unite = (rects, clip) => {
    let u = null;
    for (const r of rects) {
      const left = Math.max(r.left, clip ? clip.left : -Infinity), right = Math.min(r.right, clip ? clip.right : Infinity);
      const top = Math.max(r.top, clip ? clip.top : -Infinity), bottom = Math.min(r.bottom, clip ? clip.bottom : Infinity);
      if (right <= left || bottom <= top)
        continue;
      u = u ? {left: Math.min(u.left, left), top: Math.min(u.top, top), right: Math.max(u.right, right),
               bottom: Math.max(u.bottom, bottom)}
            : {left, top, right, bottom};
    }
    return u;
  };

  // The part's box on the page, in the layer's pixels; null when it shows none.
  const placeOf = (page, part) => {
    if (part === 'area') {
      const a = areaPlace(page);
      return {left: a.left, top: a.top, right: a.left + a.width, bottom: a.top + a.height};
    }
    const box = findBox(page);
    if (!box)
      return null;
    const clip = box.overlay.getBoundingClientRect();
    const links = box.row ? elements(box.row) : [];
    const rectsOf = list => list.filter(e => e).map(e => e.getBoundingClientRect());
    const rowRects = links.length ? rectsOf(links) : rectsOf([box.row]);
    const chosen = {box: rectsOf([box.input, box.submit, box.extra]).concat(rowRects), hotWords: rowRects,
                    input: rectsOf([box.input]), submit: rectsOf([box.submit]), extra: rectsOf([box.extra])}[part];
    const u = chosen && unite(chosen, clip);
    if (!u)
      return null;
    const origin = layer().getBoundingClientRect();
    return {left: u.left - origin.left, top: u.top - origin.top, right: u.right - origin.left,
            bottom: u.bottom - origin.top};
  };

  // Outlines the part for a moment and scrolls it into the view.
  const showPlace = part => {
    const page = findPage();
    const place = page && placeOf(page, part);
    if (!place)
      return false;
    if (flash)
      flash.remove();
    const line = lineWidth(), gap = 2 * line;
    flash = make('div', 'position:absolute;box-sizing:border-box;border:' + line + 'px solid ' + Red
        + ';box-shadow:0 0 0 ' + line + 'px rgba(255,255,255,.8);left:' + (place.left - gap) + 'px;top:'
        + (place.top - gap) + 'px;width:' + (place.right - place.left + 2 * gap) + 'px;height:'
        + (place.bottom - place.top + 2 * gap) + 'px');
    flashLayer.append(flash);
    const shown = flash;
    shown.animate([{opacity: 1}, {opacity: 1, offset: 0.75}, {opacity: 0}], {duration: 1600})
        .finished.then(() => shown.remove(), () => shown.remove());
    const origin = layer().getBoundingClientRect();
    const view = {left: -origin.left, top: -origin.top, right: -origin.left + window.innerWidth,
                  bottom: -origin.top + window.innerHeight};
    if (place.left < view.left || place.right > view.right || place.top < view.top || place.bottom > view.bottom)
      window.scrollBy((place.left + place.right - view.left - view.right) / 2,
                      (place.top + place.bottom - view.top - view.bottom) / 2);
    return true;
  };

  return {
    // Measures the box at the view's zoom factor. Answers {findings,
    // pending}: findings of kind hotWords {words}, caption {part, needs,
    // button} and picture {part, picture: [w, h], box: [w, h]}; pending while
    // a picture still loads (ask poll() again).
    measure: viewZoom => {
      try {
        return measure(viewZoom);
      } catch (error) {
        measured = {findings: [], pictures: []};
        return {findings: [], pending: false, error: String(error)};
      }
    },
    poll: () => answer(),
    // options: {shown, band: {top, height, label} or null}, in the area's pixels.
    drawGuide: options => {
      guide = options;
      follow();
      drawGuide();
      return true;
    },
    showPlace: part => showPlace(part),
  };
})
