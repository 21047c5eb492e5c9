// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing area: a canvas that shows the picture the program gives it, its backing store the
// picture's own pixels, which the window sizes to whole device pixels on the screen; it takes
// the focus and reports the hand on it (pointer, fingers, wheel, pinch, the view keys) in layout
// pixels, and the program decides what each does.
'use strict';

planePage.drawingArea = (() => {
  const element = (row) => planePage.window.control(row);
  // Each call answers whether the hand came to rest on a new picture; the page then writes the
  // view into its address and says it once.
  const call = (name, types, values) => {
    if (Module.ccall(name, 'number', types, values) === 1) planePage.page.viewSettled();
  };
  const report = {
    pointer: (phase, x, y, moves) => call('PagePointer', ['number', 'number', 'number', 'number'],
      [phase, x, y, moves ? 1 : 0]),
    wheel: (notches, pinch, distance) => call('PageWheel', ['number', 'number', 'number'],
      [notches, pinch, distance ? 1 : 0]),
    key: (key, shift) => call('PageViewKey', ['number', 'number'], [key, shift ? 1 : 0]),
  };
  const [PRESS, MOVE, RELEASE] = [0, 1, 2];
  // As TViewKey: Left, Right, Up, Down, Plus, Minus, PageUp, PageDown.
  const viewKeys = { ArrowLeft: 0, ArrowRight: 1, ArrowUp: 2, ArrowDown: 3, '+': 4, '-': 5,
    PageUp: 6, PageDown: 7 };

  // A place on the page in the canvas's layout pixels, whatever its size on the page.
  function layoutPlace(canvas, clientX, clientY) {
    const box = canvas.getBoundingClientRect();
    const perPixel = box.width / Number(canvas.dataset.width);
    return [(clientX - box.left) / perPixel, (clientY - box.top) / perPixel];
  }

  // The pointers down on the canvas; one turns the view (or moves it: Shift, the middle or the
  // right button), two move it by their midpoint and pinch it by their spread.
  function follow(canvas) {
    const down = new Map();
    let spread = 0;
    const midpoint = () => {
      const points = [...down.values()].slice(0, 2);
      const x = points.reduce((sum, p) => sum + p.x, 0) / points.length;
      const y = points.reduce((sum, p) => sum + p.y, 0) / points.length;
      return layoutPlace(canvas, x, y);
    };
    const spreadNow = () => {
      const [a, b] = [...down.values()];
      return Math.hypot(a.x - b.x, a.y - b.y);
    };
    // Another number of pointers is another drag, from where they are now.
    const restart = (moves) => {
      if (down.size === 0) return;
      report.pointer(PRESS, ...midpoint(), moves || down.size >= 2);
      spread = down.size >= 2 ? spreadNow() : 0;
    };

    canvas.addEventListener('pointerdown', (event) => {
      if (down.size >= 2 || (event.pointerType === 'mouse' && down.size > 0)) return;
      event.preventDefault();
      canvas.focus({ preventScroll: true });
      canvas.setPointerCapture(event.pointerId);
      if (down.size > 0) report.pointer(RELEASE, ...midpoint(), false);
      down.set(event.pointerId, { x: event.clientX, y: event.clientY });
      restart(event.button !== 0 || event.shiftKey);
    });
    canvas.addEventListener('pointermove', (event) => {
      const point = down.get(event.pointerId);
      if (!point) return;
      // Every move the browser joined into this one counts only by where it ends.
      point.x = event.clientX;
      point.y = event.clientY;
      report.pointer(MOVE, ...midpoint(), false);
      if (down.size >= 2) {
        const now = spreadNow();
        if (spread > 0 && now > 0) report.wheel(0, now / spread, false);
        spread = now;
      }
    });
    const up = (event) => {
      if (!down.has(event.pointerId)) return;
      report.pointer(RELEASE, ...midpoint(), false);
      down.delete(event.pointerId);
      restart(false);
    };
    canvas.addEventListener('pointerup', up);
    canvas.addEventListener('pointercancel', up);
    canvas.addEventListener('lostpointercapture', up);
    // The right button moves the picture; it opens no menu on it.
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());

    canvas.addEventListener('wheel', (event) => {
      event.preventDefault();  // the picture, not the page, is magnified or scrolled
      // Shift turns a wheel sideways in some browsers.
      const delta = event.deltaY !== 0 ? event.deltaY : event.deltaX;
      if (event.ctrlKey) {
        // A trackpad's pinch, as the browser reports it: the page would zoom by e^(−delta/100).
        report.wheel(0, Math.exp(-delta / 100), false);
        return;
      }
      const perNotch = [100, 3, 1][event.deltaMode] ?? 100;  // pixels, lines, pages
      report.wheel(-delta / perNotch, 1, event.shiftKey);
    }, { passive: false });

    canvas.addEventListener('keydown', (event) => {
      const key = viewKeys[event.key];
      if (key === undefined || event.ctrlKey || event.altKey || event.metaKey) return;
      event.preventDefault();  // the arrows and pages would scroll the page
      report.key(key, event.shiftKey);
    });
  }

  return {
    // Calls `changed` whenever the canvas's size in device pixels changes (a zoom, another
    // screen, a new layout), and notes that size on the canvas (data-device-width, -height).
    watch(canvas, changed) {
      const observer = new ResizeObserver(([entry]) => {
        const box = entry.devicePixelContentBoxSize?.[0];
        const ratio = window.devicePixelRatio || 1;
        canvas.dataset.deviceWidth = box ? box.inlineSize
          : Math.round(entry.contentRect.width * ratio);
        canvas.dataset.deviceHeight = box ? box.blockSize
          : Math.round(entry.contentRect.height * ratio);
        changed();
      });
      try {
        observer.observe(canvas, { box: 'device-pixel-content-box' });
      } catch {
        observer.observe(canvas);   // a browser without it: the CSS size times the ratio
      }
    },

    create(row, name, width, height, accessibleName) {
      const canvas = document.createElement('canvas');
      canvas.id = name;
      canvas.width = width;
      canvas.height = height;
      canvas.dataset.width = width;
      canvas.dataset.height = height;
      canvas.tabIndex = 0;
      planePage.window.keep(row, canvas);
      planePage.accessibility.picture(canvas, accessibleName);
      // How to turn it by hand and by keys: shown on the picture while the keyboard is on it,
      // and read with the picture's description.
      const help = document.createElement('p');
      help.id = `${name}-help`;
      help.className = 'picture-help';
      canvas.after(help);
      canvas.setAttribute('aria-describedby',
        `${canvas.getAttribute('aria-describedby') ?? ''} ${help.id}`.trim());
      follow(canvas);
    },

    // The help as the tooltip and as the text beside the picture.
    setHelp(row, text) {
      const canvas = element(row);
      canvas.title = text;
      document.getElementById(`${canvas.id}-help`).textContent = text;
    },

    // The program's frame, when the browser is about to paint.
    frame: () => call('PageFrame', [], []),

    // The picture's pixels, R, G, B, A, straight onto the canvas; only the changed part is
    // copied. A picture of another size (another screen scale) sizes the canvas anew.
    showPicture(row, rgba, width, height, left, top, right, bottom) {
      const canvas = element(row);
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
        left = 0; top = 0; right = width; bottom = height;
      }
      if (right <= left || bottom <= top) return;
      const pixels = new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset,
                                                         rgba.length), width, height);
      canvas.getContext('2d').putImageData(pixels, 0, 0, left, top, right - left, bottom - top);
    },
  };
})();
