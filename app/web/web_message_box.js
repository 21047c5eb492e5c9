// SPDX-License-Identifier: GPL-3.0-or-later
// The failure's message: the page's modal dialog, titled with the program's name. Enter, Space
// or Escape closes it, and the focus goes back where it was when it opened (a field's selection
// with it), or where the program asked for it meanwhile.
'use strict';

planePage.messageBox = (() => {
  const dialog = document.getElementById('message');
  const title = document.getElementById('message-title');
  const text = document.getElementById('message-text');
  const button = document.getElementById('message-ok');
  let pendingFocus = null;   // where the focus goes once the message has closed

  function giveFocusBack() {
    const target = pendingFocus;
    pendingFocus = null;
    if (!target) return;
    target.element.focus();
    if (target.selectAll) target.element.select();
    else if (target.selection) target.element.setSelectionRange(...target.selection);
  }

  // A key held down since before the message opened (the Enter that pressed the draw button)
  // repeats into the dialog: only a new press closes it.
  dialog.addEventListener('keydown', (event) => {
    if (event.repeat && (event.key === 'Enter' || event.key === ' ')) event.preventDefault();
  });
  // The button closes the message at once, so that the focus is back before anything else
  // happens; Escape closes it through the dialog's own close event.
  button.addEventListener('click', (event) => {
    event.preventDefault();
    dialog.close();
    giveFocusBack();
  });
  dialog.addEventListener('close', giveFocusBack);

  return {
    isOpen: () => dialog.open,
    contains: (element) => dialog.contains(element),
    focusAfterwards(element, selectAll) {
      pendingFocus = { element, selectAll };
    },

    show(titleText, message) {
      const active = document.activeElement;
      if (!pendingFocus && active && active !== document.body && !dialog.contains(active)) {
        pendingFocus = { element: active, selectAll: false,
          selection: active instanceof HTMLInputElement
            ? [active.selectionStart, active.selectionEnd, active.selectionDirection] : null };
      }
      title.textContent = titleText;
      text.textContent = message;
      if (!dialog.open) dialog.showModal();
      button.focus();
    },
  };
})();
