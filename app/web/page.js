// SPDX-License-Identifier: GPL-3.0-or-later
// The page's half of the main window: the operations the program calls (web_port.cpp), done on
// the page's elements, and what the user does handed back to the program. The window's
// behaviour is the program's; here is only the page, the address's scene and the offline copy.
'use strict';

const planePage = (() => {
  const kinds = ['image', 'button', 'edit', 'label'];
  const form = document.getElementById('Form1');
  const panel = document.createElement('div');
  panel.id = 'panel';
  const dialog = document.getElementById('message');
  const dialogTitle = document.getElementById('message-title');
  const dialogText = document.getElementById('message-text');
  const dialogButton = document.getElementById('message-ok');
  let pendingFocus = null;   // a focus asked for while the message is open
  let running = false;       // the page has started: a focus from now on is scrolled into view
  let fieldsInOrder = [];    // the coordinate fields, in the order the address carries them
  let writtenHash = null;    // the fragment this page last wrote

  const element = (name) => document.getElementById(name);

  // A colour of the layout, 0x00BBGGRR; the top byte marks the system's window text.
  function cssColour(colour) {
    const c = colour >>> 0;
    if (c >>> 24 !== 0) return 'CanvasText';
    return `rgb(${c & 0xff}, ${(c >>> 8) & 0xff}, ${(c >>> 16) & 0xff})`;
  }

  function place(el, left, top, width, height, fontHeight) {
    el.classList.add('control');
    el.dataset.left = left;
    el.style.setProperty('--y', top);
    el.style.setProperty('--w', width);
    el.style.setProperty('--h', height);
    if (fontHeight !== 0) el.style.setProperty('--f', fontHeight);
  }

  function click(name) {
    const good = Module.ccall('PageClick', 'number', ['string'], [name]) === 1;
    if (good) writeAddress();
    return good;
  }

  // The scene in the address: the eighteen texts, each percent-encoded, separated by ";".
  function writeAddress() {
    const hash = '#' + fieldsInOrder.map((f) => encodeURIComponent(f.value)).join(';');
    if (hash === location.hash) return;
    writtenHash = hash;
    history.replaceState(history.state, '', hash);
  }

  // Fills the fields from the address and draws once, as the draw button would: a malformed
  // address fills what it can, and the draw button's message says what is wrong.
  function readAddress() {
    const hash = location.hash;
    if (hash.length <= 1 || hash === writtenHash) return;
    writtenHash = hash;
    const texts = hash.slice(1).split(';');
    fieldsInOrder.forEach((field, i) => {
      let text = '';
      if (i < texts.length) {
        try {
          text = decodeURIComponent(texts[i]);
        } catch {
          text = texts[i];  // not percent-encoding: the text as it stands
        }
      }
      setFieldText(field.id, text);
    });
    click('Button1');
  }

  function setFieldText(name, text) {
    const field = element(name);
    field.value = text;
    Module.ccall('PageTextChanged', null, ['string'], [name]);
  }

  // Once the message is closed the focus is where it was when it opened, a field's selection
  // with it, or where the program asked for it meanwhile.
  function closeMessage() {
    const target = pendingFocus;
    pendingFocus = null;
    if (!target) return;
    target.element.focus();
    if (target.selectAll) target.element.select();
    else if (target.selection) target.element.setSelectionRange(...target.selection);
  }

  // The button closes the message at once, so that the focus is back before anything else
  // happens; Escape closes it through the dialog's own close event.
  dialogButton.addEventListener('click', (event) => {
    event.preventDefault();
    dialog.close();
    closeMessage();
  });
  dialog.addEventListener('close', closeMessage);

  return {
    destroyWindow() {
      panel.replaceChildren();
      form.replaceChildren();
      fieldsInOrder = [];
    },

    // The page's own title names the program; the window's caption is not shown.
    createWindow(caption, width, height, fontHeight) {
      form.style.setProperty('--form-w', width);
      form.style.setProperty('--form-h', height);
      document.documentElement.style.setProperty('--window-font', fontHeight);
      form.append(panel);
    },

    createControl(kind, name, left, top, width, height, caption, colour, fontHeight,
                  accessibleName) {
      let el;
      switch (kinds[kind]) {
        case 'image':
          el = document.createElement('canvas');
          el.width = width;
          el.height = height;
          el.setAttribute('role', 'img');
          el.dataset.width = width;
          el.style.setProperty('--w', width);
          el.style.setProperty('--h', height);
          {
            const words = document.createElement('p');
            words.id = `${name}-description`;
            words.hidden = true;
            form.append(words);
            el.setAttribute('aria-describedby', words.id);
          }
          break;
        case 'button':
          el = document.createElement('button');
          el.type = 'button';
          el.textContent = caption;
          el.addEventListener('click', () => click(name));
          // Enter presses a button once, however long it is held; the key goes no further,
          // so that a message opened by the press does not take it too.
          el.addEventListener('keydown', (event) => {
            if (event.key !== 'Enter' || event.altKey || event.ctrlKey || event.metaKey) return;
            event.preventDefault();
            if (!event.repeat) el.click();
          });
          break;
        case 'edit':
          el = document.createElement('input');
          el.type = 'text';
          // Digits, the minus sign and the decimal separator on a touch screen's keyboard.
          el.inputMode = 'decimal';
          el.autocomplete = 'off';
          el.spellcheck = false;
          el.setAttribute('autocapitalize', 'off');
          el.addEventListener('input', () =>
            Module.ccall('PageTextChanged', null, ['string'], [name]));
          el.addEventListener('blur', (event) => {
            // Only a focus that moves to another control, as within the desktop's window: not
            // to the message, another window or the browser's own controls.
            if (dialog.open || dialog.contains(event.relatedTarget)) return;
            if (event.relatedTarget !== null || document.hasFocus()) {
              Module.ccall('PageFocusLost', null, ['string'], [name]);
            }
          });
          fieldsInOrder.push(el);
          break;
        default:
          el = document.createElement('span');
          el.textContent = caption;
          break;
      }
      el.id = name;
      if (accessibleName !== '') el.setAttribute('aria-label', accessibleName);
      if (kinds[kind] === 'image') {
        form.prepend(el);
        return;
      }
      place(el, left, top, width, height, fontHeight);
      el.style.color = cssColour(colour);
      panel.append(el);
    },

    // The keyboard's order is the page's order: the focusable controls follow the captions in
    // that order, which is also the order a screen reader reads them in.
    setTabOrder(names) {
      for (const name of names) panel.append(element(name));
      // The panel begins at its leftmost control; the controls are placed from there.
      const controls = [...panel.children];
      const panelLeft = Math.min(...controls.map((c) => Number(c.dataset.left)));
      const panelRight = Math.max(...controls.map((c) =>
        Number(c.dataset.left) + Number(c.style.getPropertyValue('--w'))));
      for (const c of controls) c.style.setProperty('--x', Number(c.dataset.left) - panelLeft);
      document.documentElement.style.setProperty('--panel-x', panelLeft);
      document.documentElement.style.setProperty('--panel-w', panelRight - panelLeft);
      // The fields come in their tab order, which is the reading order of the texts.
      const rank = new Map(names.map((n, i) => [n, i]));
      fieldsInOrder.sort((a, b) => rank.get(a.id) - rank.get(b.id));
    },

    fieldText(name) { return element(name).value; },
    setFieldText,

    focusField(name, selectAll) {
      const field = element(name);
      if (dialog.open) {
        pendingFocus = { element: field, selectAll };
        return;
      }
      // The first focus leaves the page at its top, where the picture is (on a phone the fields
      // lie below it); a field that the program points to later is scrolled into view.
      field.focus({ preventScroll: !running });
      if (selectAll) field.select();
    },

    fieldTextFits(name) {
      const field = element(name);
      return field.scrollWidth <= field.clientWidth;
    },

    setToolTip(name, text) {
      if (text === '') element(name).removeAttribute('title');
      else element(name).title = text;
    },

    showFieldStart(name) {
      const field = element(name);
      field.setSelectionRange(0, 0);
      field.scrollLeft = 0;
    },

    // The picture's pixels, R, G, B, A, straight onto the canvas; only the changed part is
    // copied. A picture of another size (another screen scale) sizes the canvas anew.
    showPicture(name, rgba, width, height, left, top, right, bottom) {
      const canvas = element(name);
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

    showMessage(title, text) {
      const active = document.activeElement;
      if (!pendingFocus && active && active !== document.body && !dialog.contains(active)) {
        pendingFocus = { element: active, selectAll: false,
          selection: active instanceof HTMLInputElement
            ? [active.selectionStart, active.selectionEnd, active.selectionDirection] : null };
      }
      dialogTitle.textContent = title;
      dialogText.textContent = text;
      if (!dialog.open) dialog.showModal();
      dialogButton.focus();
    },

    setDescription(name, words) {
      element(`${name}-description`).textContent = words;
    },

    // Screen pixels per picture pixel: the canvas's width on the page at the screen's ratio.
    screenScale() {
      const canvas = element('Image1');
      if (!canvas) return window.devicePixelRatio || 1;
      const shown = canvas.getBoundingClientRect().width;
      const designed = Number(canvas.dataset.width);
      if (!(shown > 0) || !(designed > 0)) return window.devicePixelRatio || 1;
      return shown * (window.devicePixelRatio || 1) / designed;
    },

    // The browser's language decides, as the regional settings do on the desktop.
    decimalSeparator() {
      try {
        const part = new Intl.NumberFormat(navigator.language).formatToParts(1.5)
          .find((p) => p.type === 'decimal');
        if (part) return part.value;
      } catch {
        // an unknown language: the default below
      }
      return '.';
    },

    run() {
      running = true;
      readAddress();
      window.addEventListener('hashchange', readAddress);
      // What fits in a field changes with the page's size (a phone turned) and its font.
      // The drawing area's scale too: the next picture is drawn at the new one.
      let scale = planePage.screenScale();
      const refit = () => {
        for (const field of fieldsInOrder) {
          Module.ccall('PageTextChanged', null, ['string'], [field.id]);
        }
        const now = planePage.screenScale();
        if (now !== scale) {
          scale = now;
          Module.ccall('PageScreenChanged', null, [], []);
        }
      };
      window.addEventListener('resize', refit);
      document.fonts.ready.then(refit);
      document.documentElement.dataset.ready = 'true';
      window.planeReadyAt = performance.now();
      // Installing and working offline need a web server; a page opened from a folder works
      // as it is.
      if (location.protocol === 'https:' || location.protocol === 'http:') {
        const manifest = document.createElement('link');
        manifest.rel = 'manifest';
        manifest.href = 'manifest.webmanifest';
        document.head.append(manifest);
        if ('serviceWorker' in navigator) {
          navigator.serviceWorker.register('service-worker.js').catch(() => {
            // no offline copy (a private window, say): the page works online all the same
          });
        }
      }
    },
  };
})();

// The program's module: emscripten's code takes its settings from here.
var Module = {
  // The program writes nothing to its output; anything that comes is no error of the page's.
  print: () => {},
};
