// SPDX-License-Identifier: GPL-3.0-or-later
// The window on the page: the form made from the layout, its controls kept by their row, the
// panel that lays them out in the keyboard's order, the scale the page gives the drawing area,
// the focus, and the keyboard (Enter on a focused button). It also starts the one namespace
// the page's scripts share (web_controls.js, web_drawing_area.js, web_message_box.js,
// web_accessibility.js, web_page.js add their parts), and hands what the user does to the
// program (web_port.cpp) by the control's row.
'use strict';

const planePage = {};

// The functions the program exports for the page; a control is named by its row.
planePage.program = {
  // Answers whether the click ended without a message.
  click: (row) => Module.ccall('PageClick', 'number', ['number'], [row]) === 1,
  focusLost: (row) => Module.ccall('PageFocusLost', null, ['number'], [row]),
  textChanged: (row) => Module.ccall('PageTextChanged', null, ['number'], [row]),
  screenChanged: () => Module.ccall('PageScreenChanged', null, [], []),
};

planePage.window = (() => {
  const form = document.getElementById('Form1');
  const panel = document.createElement('div');
  panel.id = 'panel';
  let controls = [];   // the page's element of each row of the layout
  let running = false; // the page has started: a focus from now on is scrolled into view

  // Enter presses the focused button once, however long it is held; the key goes no further,
  // so that a message opened by the press does not take it too.
  form.addEventListener('keydown', (event) => {
    if (!(event.target instanceof HTMLButtonElement)) return;
    if (event.key !== 'Enter' || event.altKey || event.ctrlKey || event.metaKey) return;
    event.preventDefault();
    if (!event.repeat) event.target.click();
  });

  return {
    form,
    panel,
    control: (row) => controls[row],
    // Keeps the element made for the row; the drawing area leads the form, the rest are the
    // panel's.
    keep(row, element) {
      controls[row] = element;
      if (element instanceof HTMLCanvasElement) form.prepend(element);
      else panel.append(element);
    },
    // The row of a control by its name (the element's id), for the page's own calls.
    rowOf: (name) => controls.findIndex((element) => element?.id === name),

    destroy() {
      panel.replaceChildren();
      form.replaceChildren();
      controls = [];
      planePage.controls.forget();
    },

    // The page's own title names the program; the window's caption is not shown.
    create(width, height, fontHeight, rows) {
      controls = new Array(rows).fill(null);
      form.style.setProperty('--form-w', width);
      form.style.setProperty('--form-h', height);
      document.documentElement.style.setProperty('--window-font', fontHeight);
      form.append(panel);
    },

    // The keyboard's order is the page's order: the focusable controls follow the captions in
    // that order, which is also the order a screen reader reads them in.
    setTabOrder(rows) {
      // The picture, first in the order, already leads the form.
      for (const row of rows) {
        if (!(controls[row] instanceof HTMLCanvasElement)) panel.append(controls[row]);
      }
      // The panel begins at its leftmost control; the controls are placed from there.
      const placed = [...panel.children];
      const panelLeft = Math.min(...placed.map((c) => Number(c.dataset.left)));
      const panelRight = Math.max(...placed.map((c) =>
        Number(c.dataset.left) + Number(c.style.getPropertyValue('--w'))));
      for (const c of placed) c.style.setProperty('--x', Number(c.dataset.left) - panelLeft);
      document.documentElement.style.setProperty('--panel-x', panelLeft);
      document.documentElement.style.setProperty('--panel-w', panelRight - panelLeft);
      planePage.controls.orderFields(rows);
    },

    // While the message is open the focus waits for it to close.
    focusField(row, selectAll) {
      const field = controls[row];
      if (planePage.messageBox.isOpen()) {
        planePage.messageBox.focusAfterwards(field, selectAll);
        return;
      }
      // The first focus leaves the page at its top, where the picture is (on a phone the fields
      // lie below it); a field that the program points to later is scrolled into view.
      field.focus({ preventScroll: !running });
      if (selectAll) field.select();
    },

    // Screen pixels per picture pixel: the canvas's width on the page at the screen's ratio.
    screenScale() {
      const canvas = controls.find((c) => c instanceof HTMLCanvasElement);
      if (!canvas) return window.devicePixelRatio || 1;
      const shown = canvas.getBoundingClientRect().width;
      const designed = Number(canvas.dataset.width);
      if (!(shown > 0) || !(designed > 0)) return window.devicePixelRatio || 1;
      return shown * (window.devicePixelRatio || 1) / designed;
    },

    // From now on the window follows the page: what fits in a field changes with the page's
    // size (a phone turned) and its font, and so may the drawing area's scale, at which the
    // next picture is drawn.
    start() {
      running = true;
      let scale = this.screenScale();
      const refit = () => {
        planePage.controls.refitFields();
        const now = this.screenScale();
        if (now !== scale) {
          scale = now;
          planePage.program.screenChanged();
        }
      };
      window.addEventListener('resize', refit);
      document.fonts.ready.then(refit);
    },
  };
})();
