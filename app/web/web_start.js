// SPDX-License-Identifier: GPL-3.0-or-later
// The start, the page's first script, run before the rest of the page has even come: the
// program's WebAssembly fetched and compiled while it streams (over http(s)), or taken from
// plane-intersection-wasm.js where the page is opened from a folder (a browser fetches nothing
// there), while the page's other files come; the program's module settings for emscripten's code;
// and a start that fails says so on the page instead of leaving it blank. It also starts the one
// namespace the page's scripts share.
'use strict';

const planePage = {};

planePage.start = (() => {
  let failure = null;
  const note = () => document.getElementById('start-failed');

  // Shown at once; without scripts the style sheet shows it after a while. Why is kept for
  // whoever looks into the page (the first reason: the others follow from it).
  function fail(why) {
    if (document.documentElement.dataset.ready === 'true') return;
    if (failure === null) {
      const error = why instanceof Event ? why.error ?? why.reason ?? why.message : why;
      failure = error instanceof Error ? `${error}\n${error.stack}` : String(error);
      console.error(`the program did not start: ${failure}`);
    }
    if (document.readyState === 'loading') {
      document.addEventListener('DOMContentLoaded', () => fail(why));
      return;
    }
    note().classList.add('shown');
  }

  const loadScript = (name) => new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = name;
    script.onload = resolve;
    script.onerror = () => reject(new Error(`${name} did not load`));
    document.head.append(script);
  });

  function compile() {
    if (location.protocol === 'http:' || location.protocol === 'https:') {
      return WebAssembly.compileStreaming(fetch('plane-intersection.wasm'));
    }
    return loadScript('plane-intersection-wasm.js').then(() => {
      const text = atob(planePage.programBytes);
      const bytes = new Uint8Array(text.length);
      for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
      return WebAssembly.compile(bytes);
    });
  }

  window.addEventListener('error', fail);
  window.addEventListener('unhandledrejection', fail);
  let program;
  try {
    program = compile();
  } catch (error) {
    program = Promise.reject(error);   // no WebAssembly in this browser
  }
  program.catch(fail);

  return {
    fail,
    failure: () => failure,
    // emscripten's hook: an instance of the module compiled above, with the program's imports.
    instantiate(imports, done) {
      program.then((module) => WebAssembly.instantiate(module, imports)
        .then((instance) => done(instance, module)))
        .catch(fail);
      return {};
    },
    // The window is up: the note is not wanted any more.
    started() { note().remove(); },
  };
})();

// The program's module: emscripten's code takes its settings from here.
var Module = {
  instantiateWasm: planePage.start.instantiate,
  // The program writes nothing to its output; anything that comes is no error of the page's.
  print: () => {},
  onAbort: (what) => planePage.start.fail(`abort: ${what}`),
};
