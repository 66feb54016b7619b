// Runs in the application's script world of every preview page, after
// qwebchannel.js. It lets the seller move the search box on the preview: drag
// it with the mouse, or click it and nudge it with the arrow keys (1 px, with
// Shift 10 px). The page's own scripts stay off; this world still receives the
// page's mouse and key events. Offsets are in the page's own pixels, so the
// view's zoom does not change them.
//
// The window's object `box` holds the offsets (top, left) as the design has
// them and their limits (topMaximum, leftMaximum); moveTo(top, left) gives it
// the new ones, and selectionAsked() selects the box as a click on it does. composedOverlay() answers the overlay block's markup of the
// page the window last wrote, and overlayChanged(markup) brings the next one.
//
// The box moved is the one the composer wrote, found by its place in the page:
// the page must end with exactly the nodes that the overlay markup gives when
// parsed on its own, after the custom area. Pasted custom HTML cannot answer
// that: markup that closes the custom area early and adds a form of its own,
// leaves a form open, or swallows the rest of the page as text changes those
// last nodes, and then nothing moves. A press counts only when it lands on one
// of the box's own fields, buttons, links or images, inside that element and
// inside the overlay block, and while they are shown: pasted CSS that covers
// the box, hides it or spreads a part of it over the page leaves it where it is.
//
// Nothing is written into the page: the box is moved by an animation of its
// element (a translation only), the cursor over it and the selection's outline
// come from a style sheet adopted by the document. Neither has a name that
// pasted markup could take, and the box's markup stays what the composed page
// says, which the live preview relies on. The shift holds until the page shows
// a new box (the live preview patched it with the new offsets) or loads again.
(function () {
  'use strict';
  // The document's own accessors: a pasted img, form, embed, object or iframe
  // named "body" becomes a property of the document that hides the real one.
  const bodyOf = Object.getOwnPropertyDescriptor(Document.prototype, 'body').get;
  const adoptedSheets = Object.getOwnPropertyDescriptor(Document.prototype, 'adoptedStyleSheets');
  const listen = (type, handler) => EventTarget.prototype.addEventListener.call(window, type, handler, true);

  let bridge = null;
  let offsets = null;          // {top, left, topMaximum, leftMaximum}
  let composed = null;         // the overlay's nodes as the composer wrote them
  let overlayKnown = false;    // the window has answered which overlay that is
  let box = null;              // the overlay block shown, proved to be the composer's
  let shift = {x: 0, y: 0};    // how far the box is moved from its markup
  let placement = null;        // the animation that holds the shift: {element, animation}
  let selected = false;
  let drag = null;             // {x, y, top, left, dx, dy}
  let draggedOff = false;      // the last drag moved the box: its click is dropped
  const look = new CSSStyleSheet();

  const clamp = (value, maximum) => Math.max(0, Math.min(value, Math.max(0, maximum)));

  // The overlay's nodes: its markup parsed on its own, after an empty element
  // that stands for the custom area, as the page parses it (no doctype either
  // way). Null when the markup does not start with an element.
  const parseOverlay = markup => {
    const doc = new DOMParser().parseFromString('<div></div>' + markup, 'text/html');
    const nodes = Array.from(doc.body.childNodes).slice(1);
    return nodes.length && nodes[0].nodeType === Node.ELEMENT_NODE ? nodes : null;
  };

  // The overlay block when the page ends with the composed overlay's nodes,
  // after the notice and the custom area; else null.
  const provedBox = () => {
    const body = bodyOf.call(document);
    if (!composed || !body)
      return null;
    const nodes = body.childNodes;
    const first = nodes.length - composed.length;
    if (first < 0 || !composed.every((node, i) => nodes[first + i].isEqualNode(node)))
      return null;
    const element = nodes[first];
    return Array.prototype.indexOf.call(body.children, element) >= 2 ? element : null;
  };

  // The overlay block and its form span the page's width; the box the seller
  // sees is what they hold: the fields, the button, the links and images.
  const Grips = ['input', 'button', 'select', 'textarea', 'a', 'img', 'span', 'label'];

  // The cursor over the box and the selection's outline.
  const restyle = () => {
    if (!box) {
      look.replaceSync('');
      return;
    }
    const s = 'body > :nth-child(' + (Array.prototype.indexOf.call(box.parentNode.children, box) + 1) + ')';
    look.replaceSync(Grips.map(grip => s + ' ' + grip).join(', ') + ' { cursor: move !important; }\n'
        + (selected ? s + ' { outline: 1px dashed #f30; outline-offset: -1px; }\n' : ''));
  };

  // Shows the box moved by (x, y) from where its markup puts it. Unmoved, it
  // has no translation at all, which would change how the page lays out
  // fixed parts inside it.
  const place = (x, y) => {
    if (placement && (placement.element !== box || (x === 0 && y === 0))) {
      placement.animation.cancel();
      placement = null;
    }
    if (!box || (x === 0 && y === 0))
      return;
    const at = {transform: 'translate(' + x + 'px, ' + y + 'px)'};
    if (placement)
      placement.animation.effect.setKeyframes([at, at]);
    else
      placement = {element: box, animation: box.animate([at, at], {duration: 1, fill: 'forwards'})};
  };

  // Takes the box the page shows now. A new box carries the offsets in its
  // markup: its shift starts again.
  const takeBox = found => {
    if (found === box)
      return;
    box = found;
    shift = {x: 0, y: 0};
    if (!box) {
      selected = false;
      drag = null;
    }
    place(drag ? drag.dx : 0, drag ? drag.dy : 0);
    restyle();
  };

  // A new overlay from the window. The page may not show it yet (the live
  // preview patches it in next): the box proved before stays until then.
  const takeOverlay = markup => {
    composed = markup ? parseOverlay(markup) : null;
    const found = provedBox();
    if (found || !composed)
      takeBox(found);
  };

  // The window's offsets; a change made there (typed, undone) moves the box
  // shown, as the live preview's next patch would.
  const readOffsets = () => {
    if (!bridge)
      return;
    const now = {top: bridge.top, left: bridge.left, topMaximum: bridge.topMaximum, leftMaximum: bridge.leftMaximum};
    if (offsets && !drag && (now.top !== offsets.top || now.left !== offsets.left)) {
      shift = {x: shift.x + now.left - offsets.left, y: shift.y + now.top - offsets.top};
      place(shift.x, shift.y);
    }
    offsets = now;
  };

  // Moves the box by (dx, dy) from the offsets (top, left), within the limits;
  // answers the new offsets.
  const target = (top, left, dx, dy) => ({top: clamp(Math.round(top + dy), offsets.topMaximum),
                                         left: clamp(Math.round(left + dx), offsets.leftMaximum)});

  const report = (moved) => {
    if (moved.top === offsets.top && moved.left === offsets.left)
      return;
    shift = {x: shift.x + moved.left - offsets.left, y: shift.y + moved.top - offsets.top};
    offsets.top = moved.top;
    offsets.left = moved.left;
    place(shift.x, shift.y);
    bridge.moveTo(moved.top, moved.left);
  };

  const within = (rect, x, y) => x >= rect.left && x <= rect.right && y >= rect.top && y <= rect.bottom;
  // A pixel of leeway for the fractions of a fitted zoom.
  const inside = (inner, outer) => inner.left >= outer.left - 1 && inner.right <= outer.right + 1
      && inner.top >= outer.top - 1 && inner.bottom <= outer.bottom + 1;

  // Whether the press landed on the box as the page shows it: on one of its
  // grips, inside that element itself (not a pseudo-element spread over the
  // page), the grip wholly inside the overlay block, where the composer lays
  // out every part of the box (a part that pasted CSS took out of it is no
  // grip), visible, and nothing from it up to the overlay block transparent.
  const pressedOnBox = event => {
    const grip = event.target;
    if (!(grip instanceof Element) || !box.contains(grip) || !Grips.includes(grip.localName))
      return false;
    const gripRect = grip.getBoundingClientRect();
    if (!within(gripRect, event.clientX, event.clientY) || !inside(gripRect, box.getBoundingClientRect()))
      return false;
    if (getComputedStyle(grip).visibility !== 'visible')
      return false;
    for (let e = grip; e !== box.parentNode; e = e.parentNode) {
      if (Number(getComputedStyle(e).opacity) === 0)
        return false;
    }
    return true;
  };

  listen('mousedown', event => {
    draggedOff = false;   // a drag ended off its element had no click to drop
    const hit = !!(box && offsets && event.button === 0 && pressedOnBox(event));
    if (hit !== selected) {
      selected = hit;
      restyle();
    }
    if (!hit)
      return;
    event.preventDefault();   // no text selection, no focus in the box's field
    drag = {x: event.clientX, y: event.clientY, top: offsets.top, left: offsets.left, dx: 0, dy: 0};
  });

  listen('mousemove', event => {
    if (!drag)
      return;
    event.preventDefault();
    const moved = target(drag.top, drag.left, event.clientX - drag.x, event.clientY - drag.y);
    drag.dx = moved.left - drag.left;
    drag.dy = moved.top - drag.top;
    place(shift.x + drag.dx, shift.y + drag.dy);
  });

  // A link or button that was dragged is not followed or pressed as well.
  listen('click', event => {
    if (draggedOff) {
      draggedOff = false;
      event.preventDefault();
      event.stopImmediatePropagation();
    }
  });

  const endDrag = () => {
    if (!drag)
      return;
    const done = drag;
    drag = null;
    draggedOff = done.dx !== 0 || done.dy !== 0;
    report({top: done.top + done.dy, left: done.left + done.dx});
  };
  listen('mouseup', endDrag);
  listen('blur', endDrag);

  listen('keydown', event => {
    const steps = {ArrowUp: [0, -1], ArrowDown: [0, 1], ArrowLeft: [-1, 0], ArrowRight: [1, 0]};
    const step = steps[event.key];
    if (!selected || !box || !step || !offsets || drag || event.ctrlKey || event.altKey || event.metaKey)
      return;
    event.preventDefault();   // the arrow keys move the box, not the page
    const size = event.shiftKey ? 10 : 1;
    report(target(offsets.top, offsets.left, step[0] * size, step[1] * size));
  });

  const select = () => {
    if (box && !selected) {
      selected = true;
      restyle();
    }
  };

  // For the program's own checks: whether the window's offsets and overlay
  // have come, whether the page shows the composed box, and whether it is selected.
  window.searchboxBoxDrag = {
    get ready() { return offsets !== null && overlayKnown; },
    get found() { return box !== null; },
    get selected() { return selected; },
  };

  adoptedSheets.set.call(document, [...adoptedSheets.get.call(document), look]);
  const body = bodyOf.call(document);
  if (body)
    new MutationObserver(() => takeBox(provedBox())).observe(body, {childList: true});
  if (typeof qt !== 'undefined' && qt.webChannelTransport) {
    new QWebChannel(qt.webChannelTransport, channel => {
      bridge = channel.objects.box;
      if (!bridge)
        return;
      readOffsets();
      bridge.offsetsChanged.connect(readOffsets);
      bridge.overlayChanged.connect(takeOverlay);
      bridge.selectionAsked.connect(select);
      bridge.composedOverlay(markup => {
        takeOverlay(markup);
        overlayKnown = true;
      });
    });
  }
})();
