// SPDX-License-Identifier: GPL-3.0-or-later
// What only the page has: the scene in its address (the program reads and writes the link),
// the browser's language for the decimal separator, the offline copy and a new version's offer
// to reload, the installable app, the dialog about the program, and the start once the program
// has made its window. The window's behaviour is the program's; the page's parts are
// web_window.js and the others beside it.
'use strict';

planePage.page = (() => {
  let writtenHash = null;   // the fragment this page last wrote

  // The scene and the view in the address, as the program writes them: the same link in every
  // browser language (app/scene_link.h).
  function writeAddress() {
    const hash = '#' + Module.ccall('PageLink', 'string', [], []);
    if (hash === location.hash) return;
    writtenHash = hash;
    history.replaceState(history.state, '', hash);
  }

  // After a picture drawn without a message, by the button at `row`: the address shows the
  // scene and the view, and a screen reader hears of the new picture.
  function drewWell(row) {
    writeAddress();
    planePage.accessibility.pictureChanged(row);
  }
  const drawButton = () => planePage.window.rowOf('Button1');

  // A click on a button.
  function click(row) {
    const good = planePage.program.click(row);
    if (good) drewWell(row);
    return good;
  }

  // Enter in a field draws, as the draw button does, once however long it is held.
  function enterInField(event) {
    if (!(event.target instanceof HTMLInputElement)) return;
    if (event.key !== 'Enter' || event.altKey || event.ctrlKey || event.metaKey) return;
    event.preventDefault();
    if (event.repeat) return;
    const row = planePage.window.rowOf(event.target.id);
    if (Module.ccall('PageFieldEnter', 'number', ['number'], [row]) === 1) drewWell(drawButton());
  }

  // Opens the address's link once, as the draw button would draw it: the program reads it
  // (both decimal separators, with the view or without), and a malformed one ends in the draw
  // button's message.
  function readAddress() {
    const hash = location.hash;
    if (hash.length <= 1 || hash === writtenHash) return;
    writtenHash = hash;
    if (Module.ccall('PageOpenLink', 'number', [], []) === 1) drewWell(drawButton());
  }

  // A new version: its offline copy has taken over from the one that served this page, which
  // the next reload shows; the page offers that reload.
  function offerReload() {
    if (document.getElementById('new-version')) return;
    const bar = document.createElement('p');
    bar.id = 'new-version';
    bar.setAttribute('role', 'status');
    const reload = document.createElement('button');
    reload.type = 'button';
    reload.textContent = 'Naloži znova';
    reload.addEventListener('click', () => location.reload());
    bar.append('Na voljo je nova različica programa. ', reload);
    document.body.prepend(bar);
  }

  // Installing and working offline need a web server; a page opened from a folder works as it
  // is.
  function offerOfflineCopy() {
    if (location.protocol !== 'https:' && location.protocol !== 'http:') return;
    const manifest = document.createElement('link');
    manifest.rel = 'manifest';
    manifest.href = 'manifest.webmanifest';
    document.head.append(manifest);
    if (!('serviceWorker' in navigator)) return;
    const servedByCopy = navigator.serviceWorker.controller !== null;
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (servedByCopy) offerReload();
    });
    navigator.serviceWorker.register('service-worker.js').catch(() => {
      // no offline copy (a private window, say): the page works online all the same
    });
  }

  // About the program: its version, licence, source and keys, in a dialog of the page.
  function offerAbout() {
    const about = document.getElementById('about');
    document.getElementById('about-open').addEventListener('click', () => about.showModal());
  }

  return {
    click,

    // The hand on the picture came to rest on a new view: the address shows it, as after a
    // step, and a screen reader hears it once.
    viewSettled() {
      writeAddress();
      planePage.accessibility.viewChanged(Module.ccall('PageViewWords', 'string', [], []));
    },

    // The address's link, as the program reads it.
    address: () => location.hash,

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
      planePage.window.start();
      planePage.window.form.addEventListener('keydown', enterInField);
      readAddress();
      window.addEventListener('hashchange', readAddress);
      document.documentElement.dataset.ready = 'true';
      window.planeReadyAt = performance.now();
      planePage.start.started();
      offerAbout();
      offerOfflineCopy();
    },
  };
})();
