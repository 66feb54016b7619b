// Runs in the application's script world of every preview page, after
// qwebchannel.js. It lets the seller move the search box on the preview: drag
// it with the mouse, or click it and nudge it with the arrow keys (1 px, with
// Shift 10 px). The page's own scripts stay off; this world still receives the
// page's mouse and key events. Offsets are in the page's own pixels, so the
// view's zoom does not change them.
//
// The window's object `box` holds the offsets (top, left) as the design has
// them and their limits (topMaximum, leftMaximum); moveTo(top, left) gives it
// the new ones. The box is moved on screen with a translation only: during a
// drag in its own style, restored word for word on release, and afterwards in
// a style sheet of this script, until the page shows a new box (the live
// preview patched it with the new offsets) or loads again. The box's markup
// thus stays what the composed page says, which the live preview relies on.
(function () {
  'use strict';
  const SheetId = 'searchbox-box-drag';
  let bridge = null;
  let offsets = null;          // {top, left, topMaximum, leftMaximum}
  let shift = {x: 0, y: 0};    // how far the sheet moves the box from its markup
  let selected = false;
  let drag = null;             // {box, style, x, y, top, left, dx, dy}
  let draggedOff = false;      // the last drag moved the box: its click is dropped

  const clamp = (value, maximum) => Math.max(0, Math.min(value, Math.max(0, maximum)));

  // The overlay block: the body's last element that is placed relatively and
  // holds the search form.
  const findBox = () => {
    const children = document.body ? Array.from(document.body.children) : [];
    for (let i = children.length - 1; i >= 0; --i) {
      const e = children[i];
      if (e.style.position === 'relative' && e.querySelector('form'))
        return {element: e, selector: 'body > :nth-child(' + (i + 1) + ')'};
    }
    return null;
  };

  const sheet = () => {
    let style = document.getElementById(SheetId);
    if (!style) {
      style = document.createElement('style');
      style.id = SheetId;
      (document.head || document.documentElement).appendChild(style);
    }
    return style;
  };

  // The cursor over the box, the selection's outline and the box's shift.
  const restyle = () => {
    const box = findBox();
    if (!box)
      return;
    const s = box.selector;
    sheet().textContent = Grips.map(grip => s + ' ' + grip).join(', ') + ' { cursor: move !important; }\n'
        + s + ' { transform: translate(' + shift.x + 'px, ' + shift.y + 'px);'
        + (selected ? ' outline: 1px dashed #f30; outline-offset: -1px;' : '') + ' }\n';
  };

  // The window's offsets; a change made there (typed, undone) moves the box
  // shown, as the live preview's next patch would.
  const readOffsets = () => {
    if (!bridge)
      return;
    const now = {top: bridge.top, left: bridge.left, topMaximum: bridge.topMaximum, leftMaximum: bridge.leftMaximum};
    if (offsets && !drag && (now.top !== offsets.top || now.left !== offsets.left)) {
      shift = {x: shift.x + now.left - offsets.left, y: shift.y + now.top - offsets.top};
      offsets = now;
      restyle();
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
    restyle();
    bridge.moveTo(moved.top, moved.left);
  };

  // The overlay block and its form span the page's width; the box the seller
  // sees is what they hold: the fields, the button, the links and images.
  const Grips = ['input', 'button', 'select', 'textarea', 'a', 'img', 'span', 'label'];
  const onBox = (node, box) => node instanceof Element && box.contains(node)
      && Grips.includes(node.localName);

  window.addEventListener('mousedown', event => {
    draggedOff = false;   // a drag ended off its element had no click to drop
    const box = findBox();
    const hit = box && offsets && event.button === 0 && onBox(event.target, box.element);
    if (hit !== selected) {
      selected = !!hit;
      restyle();
    }
    if (!hit)
      return;
    event.preventDefault();   // no text selection, no focus in the box's field
    drag = {box: box.element, style: box.element.getAttribute('style'), x: event.clientX, y: event.clientY,
            top: offsets.top, left: offsets.left, dx: 0, dy: 0};
  }, true);

  window.addEventListener('mousemove', event => {
    if (!drag)
      return;
    event.preventDefault();
    const moved = target(drag.top, drag.left, event.clientX - drag.x, event.clientY - drag.y);
    drag.dx = moved.left - drag.left;
    drag.dy = moved.top - drag.top;
    drag.box.style.transform = 'translate(' + (shift.x + drag.dx) + 'px, ' + (shift.y + drag.dy) + 'px)';
  }, true);

  // A link or button that was dragged is not followed or pressed as well.
  window.addEventListener('click', event => {
    if (draggedOff) {
      draggedOff = false;
      event.preventDefault();
      event.stopImmediatePropagation();
    }
  }, true);

  const endDrag = () => {
    if (!drag)
      return;
    const done = drag;
    drag = null;
    draggedOff = done.dx !== 0 || done.dy !== 0;
    if (done.style === null)
      done.box.removeAttribute('style');
    else
      done.box.setAttribute('style', done.style);
    report({top: done.top + done.dy, left: done.left + done.dx});
  };
  window.addEventListener('mouseup', endDrag, true);
  window.addEventListener('blur', endDrag, true);

  window.addEventListener('keydown', event => {
    const steps = {ArrowUp: [0, -1], ArrowDown: [0, 1], ArrowLeft: [-1, 0], ArrowRight: [1, 0]};
    const step = steps[event.key];
    if (!selected || !step || !offsets || drag || event.ctrlKey || event.altKey || event.metaKey)
      return;
    event.preventDefault();   // the arrow keys move the box, not the page
    const size = event.shiftKey ? 10 : 1;
    report(target(offsets.top, offsets.left, step[0] * size, step[1] * size));
  }, true);

  // A new box carries the offsets in its markup: its shift starts again.
  const watchBox = () => {
    if (!document.body)
      return;
    new MutationObserver(() => {
      shift = {x: 0, y: 0};
      if (drag) {
        const box = findBox();
        if (box && box.element !== drag.box)
          drag = Object.assign(drag, {box: box.element, style: box.element.getAttribute('style')});
      }
      restyle();
    }).observe(document.body, {childList: true});
  };

  // For the program's own checks: whether the window's offsets have come.
  window.searchboxBoxDrag = {get ready() { return offsets !== null; }};

  watchBox();
  restyle();
  if (typeof qt !== 'undefined' && qt.webChannelTransport) {
    new QWebChannel(qt.webChannelTransport, channel => {
      bridge = channel.objects.box;
      if (!bridge)
        return;
      readOffsets();
      bridge.offsetsChanged.connect(readOffsets);
    });
  }
})();
