// SPDX-License-Identifier: GPL-3.0-or-later
// The fields, buttons, check boxes, captions and the working's view: each made from its row of
// the layout, placed and coloured as designed, and what the user does with it handed to the
// program by the row.
'use strict';

planePage.controls = (() => {
  const kinds = ['image', 'button', 'edit', 'label', 'checkbox', 'textview'];
  let fieldsInOrder = [];   // the coordinate fields' rows, in their keyboard order

  const element = (row) => planePage.window.control(row);

  // The window's teal, darkened for the page: text on the page's grey needs a contrast of
  // 4.5:1, which the teal (4.2:1) falls short of.
  const kTeal = 0x808000;
  const kPageTeal = 'rgb(0, 117, 117)';

  // A colour of the layout, 0x00BBGGRR; the top byte marks the system's window text.
  function cssColour(colour) {
    const c = colour >>> 0;
    if (c >>> 24 !== 0) return 'CanvasText';
    if (c === kTeal) return kPageTeal;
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

  function button(row, caption) {
    const el = document.createElement('button');
    el.type = 'button';
    el.textContent = caption;
    el.addEventListener('click', () => planePage.page.click(row));
    return el;
  }

  function field(row) {
    const el = document.createElement('input');
    el.type = 'text';
    // Digits, the minus sign and the decimal separator on a touch screen's keyboard.
    el.inputMode = 'decimal';
    el.autocomplete = 'off';
    el.spellcheck = false;
    el.setAttribute('autocapitalize', 'off');
    el.addEventListener('input', () => planePage.program.textChanged(row));
    el.addEventListener('blur', (event) => {
      // Only a focus that moves to another control, as within the desktop's window: not to the
      // message, another window or the browser's own controls.
      const message = planePage.messageBox;
      if (message.isOpen() || message.contains(event.relatedTarget)) return;
      if (event.relatedTarget !== null || document.hasFocus()) planePage.program.focusLost(row);
    });
    fieldsInOrder.push(row);
    return el;
  }

  // The box inside its caption, so that a click on the caption changes it too.
  function checkBox(row, text) {
    const el = document.createElement('label');
    const box = document.createElement('input');
    box.type = 'checkbox';
    box.addEventListener('change', () => planePage.program.click(row));
    el.append(box, text);
    return el;
  }

  // The working, as MathML that the browser renders and a screen reader speaks; a region that
  // the keyboard can reach and scroll.
  function workingView() {
    const el = document.createElement('div');
    el.setAttribute('role', 'region');
    el.tabIndex = 0;
    return el;
  }

  const box = (row) => element(row).querySelector('input');

  // Without the asynchronous clipboard (a page opened from a folder is no secure context), the
  // text is copied from a selection, as Ctrl+C would.
  function copyBySelection(text) {
    const area = document.createElement('textarea');
    area.value = text;
    area.setAttribute('aria-hidden', 'true');
    area.classList.add('copy-source');
    document.body.append(area);
    area.select();
    try {
      document.execCommand('copy');
    } finally {
      area.remove();
    }
  }

  function caption(text) {
    const el = document.createElement('span');
    el.textContent = text;
    return el;
  }

  return {
    forget() { fieldsInOrder = []; },

    create(kind, row, name, left, top, width, height, text, colour, fontHeight,
           accessibleName) {
      const el = kinds[kind] === 'button' ? button(row, text)
        : kinds[kind] === 'edit' ? field(row)
          : kinds[kind] === 'checkbox' ? checkBox(row, text)
            : kinds[kind] === 'textview' ? workingView() : caption(text);
      el.id = name;
      planePage.accessibility.name(el, accessibleName);
      if (kinds[kind] === 'label') planePage.accessibility.caption(el);
      place(el, left, top, width, height, fontHeight);
      el.style.color = cssColour(colour);
      planePage.window.keep(row, el);
    },

    // The fields come in their keyboard order, which is the reading order of the texts.
    orderFields(rows) {
      const rank = new Map(rows.map((row, i) => [row, i]));
      fieldsInOrder.sort((a, b) => rank.get(a) - rank.get(b));
    },
    fieldsInOrder: () => fieldsInOrder,

    fieldText: (row) => element(row).value,

    setFieldText(row, text) {
      element(row).value = text;
      planePage.program.textChanged(row);
    },

    fieldTextFits(row) {
      const el = element(row);
      return el.scrollWidth <= el.clientWidth;
    },

    setToolTip(row, text) {
      if (text === '') element(row).removeAttribute('title');
      else element(row).title = text;
    },

    showFieldStart(row) {
      const el = element(row);
      el.setSelectionRange(0, 0);
      el.scrollLeft = 0;
    },

    showWorking(row, html) {
      element(row).innerHTML = html;
    },

    setShown(row, shown) {
      element(row).hidden = !shown;
    },

    isChecked: (row) => box(row).checked,

    setChecked(row, checked) {
      box(row).checked = checked;
    },

    copyText(text) {
      if (navigator.clipboard && window.isSecureContext) {
        navigator.clipboard.writeText(text).catch(() => copyBySelection(text));
      } else {
        copyBySelection(text);
      }
    },

    // What fits in every field may have changed (the page's size, its font).
    refitFields() {
      for (const row of fieldsInOrder) planePage.program.textChanged(row);
    },
  };
})();
