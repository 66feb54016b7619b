// Runs in the application's script world of the loaded preview, given the
// page's head (a style sheet, which goes into the document's head, and the
// notice, the body's first node), then the custom area's opening tag and the
// overlay block of the page the view shows, then those of the new page.
// Answers "patched", or why it left the page alone or may have left it half
// patched; the caller loads the page file then.
//
// The new markup is parsed by the browser in a page made of the head, the
// custom area's tag and the overlay block, without the custom HTML, exactly as
// the file is parsed when it loads (no doctype, so the same quirks mode; no
// page scripts). A fresh load gives the same nodes when the custom HTML ends
// in the state a bare custom area ends in: nothing left open. The overlay that
// the view shows proves that: parsed on its own it must equal the one in the
// page, and since it holds a search form with an input, an element the custom
// HTML left open would hold the block, an open form would drop its form, and
// an open bold or link would wrap its inputs.
(function (head, oldTag, oldOverlay, newTag, newOverlay) {
  'use strict';
  const parse = text => new DOMParser().parseFromString(text, 'text/html');
  const isEmptyDiv = node => node && node.nodeName === 'DIV' && !node.firstChild;

  // The custom area as its opening tag makes it; null unless the tag is
  // one whole opening tag of a div.
  const areaOf = tag => {
    const nodes = parse(head + tag + '</div>').body.childNodes;
    return nodes.length === 2 && isEmptyDiv(nodes[1]) ? nodes[1] : null;
  };

  // The nodes that an overlay block puts in the body; null when it also sets
  // attributes of the document's own elements or holds a meta tag, which a
  // change of the body cannot redo.
  const overlayOf = overlay => {
    const doc = parse(head + '<div></div>' + overlay);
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
})
