// SPDX-License-Identifier: GPL-3.0-or-later
// The window on the page: the form made from the layout, its controls kept by their row in
// the groups the page shows them in, the layout for the screen in use (style.css) with the
// picture sized to whole device pixels and the scale that gives the drawing area, the focus,
// and the keyboard (Enter on a focused button). It hands what the user does to the program
// (web_port.cpp) by the control's row.
'use strict';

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
  // The steps with their captions, in the order they are read and tabbed through; the fields
  // with theirs in the other group, read row by row.
  const viewOrder = ['Label22', 'Alfa', 'Label2', 'Button2', 'Button3', 'Label1', 'Label25',
    'Button4', 'Button5', 'Label4', 'Button6', 'Label21', 'Button7', 'Label5', 'Label23',
    'Button8', 'Button9', 'Label24', 'Button10', 'Button11', 'Label3', 'Label26', 'Button12',
    'Button13'];
  // The working panel: its box, "Kopiraj" and the working, after everything else.
  const workingOrder = ['CheckBox1', 'Button14', 'Memo1'];
  const kWorkingGap = 5;   // layout pixels between the input part and the working's controls
  const groups = {};
  for (const name of ['view', 'scene', 'working']) {
    groups[name] = document.createElement('div');
    groups[name].id = `${name}-group`;
    groups[name].className = 'group';
  }
  let controls = [];   // the page's element of each row of the layout
  let running = false; // the page has started: a focus from now on is scrolled into view
  let scale = window.devicePixelRatio || 1;   // the drawing area's, screen pixels per pixel
  let laidOutRatio = 0;                        // the pixel ratio the page was last laid out for

  const picture = () => controls.find((c) => c instanceof HTMLCanvasElement);
  const number = (element, property) => Number(element.style.getPropertyValue(property));

  // Enter presses the focused button once, however long it is held; the key goes no further,
  // so that a message opened by the press does not take it too. (Enter in a field is the
  // program's: web_page.js hands it over.)
  form.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' || event.altKey || event.ctrlKey || event.metaKey) return;
    if (!(event.target instanceof HTMLButtonElement)) return;
    event.preventDefault();
    if (!event.repeat) event.target.click();
  });

  // The page's order is the order the layout in use shows: in the window the draw button
  // comes first, as the program's keyboard order has it; where the picture, the steps and the
  // fields come one below the other, the draw button comes last, where it is shown. The keyboard
  // goes round the same way in both.
  function placeDrawButton(kind) {
    const button = panel.querySelector(':scope > button');
    if (!button) return;
    const last = kind !== 'window';
    // Last of the controls: the working panel follows them.
    if ((button.nextElementSibling === groups.working) === last) return;
    const focused = document.activeElement === button;
    if (last) groups.working.before(button);
    else panel.prepend(button);
    if (focused) button.focus({ preventScroll: true });
  }

  // The layout the style sheet chose for this screen, and the picture's size in it: whole
  // device pixels, so that the canvas shows the program's pixels one to one. The scale the
  // program draws at gives a picture of exactly that many pixels (the program rounds a scaled
  // length up).
  function layOut() {
    const canvas = picture();
    if (!canvas) return;
    const root = document.documentElement;
    const kind = getComputedStyle(root).getPropertyValue('--layout').trim();
    const ratio = window.devicePixelRatio || 1;
    laidOutRatio = ratio;
    const designedWidth = Number(canvas.dataset.width);
    const designedHeight = Number(canvas.dataset.height);
    const viewWidth = root.clientWidth;
    // The window leaves room below it for the page's footer.
    const footer = document.getElementById('page-footer')?.offsetHeight ?? 0;
    const viewHeight = window.innerHeight - (kind === 'window' ? footer : 0);
    const rem = parseFloat(getComputedStyle(root).fontSize);
    let width;   // CSS pixels
    if (kind === 'window') {
      const formWidth = number(form, '--form-w');
      const formHeight = number(form, '--form-h');
      width = designedWidth * Math.min(viewWidth / formWidth, viewHeight / formHeight);
    } else {
      const padding = parseFloat(getComputedStyle(form).paddingLeft);
      const room = viewWidth - 2 * padding;
      width = kind === 'landscape'
        ? Math.min((viewHeight - 2 * padding) * designedWidth / designedHeight,
          room - 12.5 * rem)
        : Math.min(room, Math.max(viewHeight - 19 * rem, 12 * rem) *
          designedWidth / designedHeight);
    }
    const deviceWidth = Math.max(1, Math.floor(width * ratio + 1e-6));
    scale = deviceWidth / designedWidth;
    if (Math.ceil(designedWidth * scale) > deviceWidth) {
      scale = (deviceWidth - 1e-6) / designedWidth;
    }
    const deviceHeight = scale > 1 ? Math.ceil(designedHeight * scale)
      : designedHeight * deviceWidth / designedWidth;
    placeDrawButton(kind);
    canvas.classList.toggle('screen-pixels', scale >= 1);
    canvas.style.setProperty('--picture-w', `${deviceWidth / ratio}px`);
    canvas.style.setProperty('--picture-h', `${deviceHeight / ratio}px`);
    if (kind === 'window') {
      const u = deviceWidth / (designedWidth * ratio);
      // Centred, on whole device pixels.
      const at = (room, size) => `${Math.max(0, Math.round((room - size) / 2 * ratio)) / ratio}px`;
      root.style.setProperty('--u', `${u}px`);
      form.style.setProperty('--form-x', at(viewWidth, number(form, '--form-w') * u));
      form.style.setProperty('--form-y', at(viewHeight, number(form, '--form-h') * u));
      // The working hangs below the window: the page's footer comes after it.
      form.style.setProperty('--working-h', `${groups.working.getBoundingClientRect().height}px`);
    }
  }

  return {
    form,
    panel,
    control: (row) => controls[row],
    // Keeps the element made for the row: the drawing area leads the form; the draw button
    // leads the panel, then the steps' group, the fields' group and the working's.
    keep(row, element) {
      controls[row] = element;
      if (element instanceof HTMLCanvasElement) form.prepend(element);
      else if (viewOrder.includes(element.id)) groups.view.append(element);
      else if (workingOrder.includes(element.id)) groups.working.append(element);
      else if (element instanceof HTMLButtonElement) panel.prepend(element);
      else groups.scene.append(element);
    },
    // The row of a control by its name (the element's id), for the page's own calls.
    rowOf: (name) => controls.findIndex((element) => element?.id === name),

    destroy() {
      for (const group of Object.values(groups)) group.replaceChildren();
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
      panel.append(groups.view, groups.scene, groups.working);
      form.append(panel);
    },

    // The page's order is the reading order, which is also the keyboard's: the draw button
    // (or last, see placeDrawButton), the steps, the fields row by row, each caption before what
    // it names.
    setTabOrder(rows) {
      const rank = (element) => viewOrder.indexOf(element.id);
      groups.view.append(...[...groups.view.children].sort((a, b) => rank(a) - rank(b)));
      const workingRank = (element) => workingOrder.indexOf(element.id);
      groups.working.append(...[...groups.working.children]
        .sort((a, b) => workingRank(a) - workingRank(b)));
      const place = (c) => [number(c, '--y'), Number(c.dataset.left)];
      groups.scene.append(...[...groups.scene.children].sort((a, b) => {
        const [ay, ax] = place(a);
        const [by, bx] = place(b);
        return ay - by || ax - bx;
      }));
      // On the page the working follows the window, below it, at the window's width, so
      // that the window keeps the scale it is shown at; the window ends where the working's
      // controls begin in the layout.
      const working = controls.filter((c) => c && workingOrder.includes(c.id));
      if (working.length > 0) {
        form.style.setProperty('--form-w', Math.min(...working.map((c) =>
          Number(c.dataset.left))) - kWorkingGap);
      }
      for (const c of working) c.style.removeProperty('--y');
      // The panel begins at its leftmost control; the controls are placed from there.
      const placed = controls.filter((c) => c && !(c instanceof HTMLCanvasElement) &&
        !workingOrder.includes(c.id));
      const panelLeft = Math.min(...placed.map((c) => Number(c.dataset.left)));
      const panelRight = Math.max(...placed.map((c) =>
        Number(c.dataset.left) + number(c, '--w')));
      for (const c of placed) c.style.setProperty('--x', Number(c.dataset.left) - panelLeft);
      document.documentElement.style.setProperty('--panel-x', panelLeft);
      document.documentElement.style.setProperty('--panel-w', panelRight - panelLeft);
      planePage.controls.orderFields(rows);
      layOut();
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

    // Screen pixels per picture pixel: the picture's width on the screen, in device pixels,
    // over its designed width; laid out anew first where the pixel ratio changed, as a browser
    // may change it without a word (a zoom, another screen). Every other change of the layout
    // comes with an event (start), and asking the style at every picture would cost a layout.
    screenScale() {
      if ((window.devicePixelRatio || 1) !== laidOutRatio) layOut();
      return scale;
    },

    // From now on the window follows the page: a new size (a phone turned, a window resized),
    // a zoom or a screen of another pixel ratio lays the page out again, what fits in a field
    // changes, and a new scale is the program's to draw at.
    start() {
      running = true;
      let drawnAt = scale;
      const refit = () => {
        layOut();
        planePage.controls.refitFields();
        if (scale !== drawnAt) {
          drawnAt = scale;
          planePage.program.screenChanged();
        }
      };
      window.addEventListener('resize', refit);
      // Another screen's pixel ratio without a new size.
      const watchRatio = () => {
        matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`)
          .addEventListener('change', () => { refit(); watchRatio(); }, { once: true });
      };
      watchRatio();
      document.fonts.ready.then(refit);
      // The page's own size changes too (a scroll bar comes or goes).
      new ResizeObserver(refit).observe(document.documentElement);
      // The working grows, shrinks or hides.
      new ResizeObserver(refit).observe(groups.working);
      planePage.drawingArea.watch(picture(), refit);
    },
  };
})();
