// SPDX-License-Identifier: GPL-3.0-or-later
// The core of the page's browser test in each engine students have (engines.mjs): the picture
// pixel for pixel the desktop's at the pixel ratios of common screens, none of it stretched; a
// link opened in English and in Slovene; the message dialog with Enter and Escape; the keyboard's
// order; the live word after a picture; the offline copy; the page from its folder; and a
// tablet's and a phone's screen. What an engine cannot be made to do here is said as a skip.
// Usage: node engines_test.mjs PAGE-FOLDER REFERENCE-TOOL ENGINE...
//   ENGINE: chromium, firefox or webkit (webkit needs an X display in DISPLAY).

import assert from 'node:assert/strict';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { engines } from './engines.mjs';
import {
  StaticServer, fields, scene, referencePicture, differingPixels,
} from './harness.mjs';
import { decodePng } from './png.mjs';

const [folder, tool, ...names] = process.argv.slice(2);
if (!folder || !tool || names.length === 0 || names.some((n) => !(n in engines))) {
  console.error(`usage: node engines_test.mjs PAGE-FOLDER REFERENCE-TOOL ` +
    `{${Object.keys(engines).join('|')}}...`);
  process.exit(2);
}

const server = new StaticServer(folder);
const base = await server.start();
const index = `${base}index.html`;
const linkFor = (texts) => '#' + texts.map(encodeURIComponent).join(';');

// Where a page that keeps a check waiting has got to, for the failure's message.
const pageState = () => ({
  address: location.href,
  document: document.readyState,
  scripts: [...document.scripts].map((s) => s.src.split('/').pop() || 'inline'),
  program: typeof Module === 'undefined' ? 'no module' : Object.keys(Module).length,
  startFailed: typeof planePage === 'undefined' ? 'no start script' : planePage.start.failure(),
  worker: navigator.serviceWorker?.controller ? 'controls' : 'none',
});

// Polls the page until `fn` holds; a navigation under way counts as not yet.
async function until(tab, what, fn, ...args) {
  const end = Date.now() + 20000;
  for (;;) {
    try {
      if (await tab.evaluate(fn, ...args)) return;
    } catch {
      // the page is being replaced
    }
    if (Date.now() > end) {
      const state = await tab.evaluate(pageState).catch((error) => error.message);
      throw new Error(`timed out waiting for ${what}; the page: ${JSON.stringify(state)}`);
    }
    await new Promise((resolve) => setTimeout(resolve, 25));
  }
}

// The page has built its window and taken the address's scene, or has said why it could not:
// that is the check's failure at once.
async function ready(tab) {
  await until(tab, 'the page', () => document.documentElement.dataset.ready === 'true' ||
    planePage.start.failure() !== null);
  const failure = await tab.evaluate(() => planePage.start.failure());
  if (failure !== null) {
    throw Object.assign(new Error(`the page did not start: ${failure}`), { startFailure: failure });
  }
}

async function open(session, url, screen = {}) {
  const tab = await session.open(url, screen);
  await ready(tab);
  return tab;
}

// The canvas's pixels, their R, G, B, A bytes passed as base64: a WebDriver answer is JSON.
async function canvasPixels(tab) {
  const { width, height, rgba } = await tab.evaluate(() => {
    const canvas = document.getElementById('Image1');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let binary = '';
    for (let i = 0; i < data.length; i += 0x8000) {
      binary += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    }
    return { width: canvas.width, height: canvas.height, rgba: btoa(binary) };
  });
  return { width, height, data: Buffer.from(rgba, 'base64') };
}

async function expectPicture(tab, texts, buttons) {
  const scale = Math.max(1, await tab.evaluate(() => planePage.window.screenScale()));
  const differing = differingPixels(await canvasPixels(tab),
    referencePicture(tool, texts, buttons, scale));
  assert.equal(differing, 0, `${differing === -1 ? 'sizes' : `${differing} pixels`} differ ` +
    `from the desktop's picture after ${buttons.join(' ')} at scale ${scale}`);
}

// The canvas holds exactly as many pixels as the screen shows of it, from a whole device pixel
// on: none stretched or shifted between two.
async function expectCrisp(tab, session) {
  const { backing, shown, at } = await tab.evaluate(() => {
    const c = document.getElementById('Image1');
    const r = c.getBoundingClientRect();
    return { backing: [c.width, c.height],
      shown: [r.width * devicePixelRatio, r.height * devicePixelRatio],
      at: [(r.left + scrollX) * devicePixelRatio, (r.top + scrollY) * devicePixelRatio] };
  });
  // Within the rounding of the browser's layout units (1/64 CSS pixel).
  const whole = (x) => Math.abs(x - Math.round(x)) < 0.1;
  assert.ok(Math.abs(backing[0] - shown[0]) < 0.1 && Math.abs(backing[1] - shown[1]) < 0.1,
    `the canvas holds ${backing.join(' × ')} pixels, the screen shows ${shown.join(' × ')}`);
  assert.ok(at.every(whole), `the canvas starts at ${at.join(', ')} device pixels`);

  // And the screen shows no colour the picture does not have: a canvas stretched or shifted
  // between device pixels blends its lines with the white. The screenshot's clip may take a
  // pixel of the page beside the canvas on either side (a canvas at a third of a CSS pixel), and
  // WebKitGTK's is a few rows off: its edge is left out.
  const shot = decodePng(await tab.screenshot('#Image1'));
  const drawn = await canvasPixels(tab);
  assert.ok(Math.abs(shot.width - drawn.width) <= 2 && Math.abs(shot.height - drawn.height) <= 2,
    `the screenshot is ${shot.width} × ${shot.height}, not in device pixels`);
  const rgb = (data, i) => (data[4 * i] << 16) | (data[4 * i + 1] << 8) | data[4 * i + 2];
  const palette = new Set();
  for (let i = 0; i < drawn.width * drawn.height; ++i) palette.add(rgb(drawn.data, i));
  const offPalette = new Set();
  for (let y = 2; y < shot.height - 2; ++y) {
    for (let x = 2; x < shot.width - 2; ++x) {
      const colour = rgb(shot.data, y * shot.width + x);
      if (!palette.has(colour)) offPalette.add(colour.toString(16).padStart(6, '0'));
    }
  }
  assert.deepEqual([...offPalette].slice(0, 5), [], 'colours on the screen the picture lacks');
}

async function fill(tab, texts) {
  await tab.evaluate((ids, values) => ids.forEach((id, i) => {
    document.getElementById(id).value = values[i];
  }), fields, texts);
}

const dialogState = (tab) => tab.evaluate(() => ({ open: document.getElementById('message').open,
  text: document.getElementById('message-text').textContent }));
const focused = (tab) => tab.evaluate(() => {
  const f = document.activeElement;
  return [f?.id ?? '', f?.selectionStart ?? null, f?.selectionEnd ?? null];
});

// The checks. `language`: the session's that a check needs, `ratio`: the device pixel ratio it
// needs (any when not given).
const checks = [];
for (const ratio of [1, 1.25, 2, 3]) {
  checks.push({
    name: `at ratio ${ratio} the picture is the desktop's, drawn at the screen's resolution`,
    ratio,
    async run(session) {
      const tab = await open(session, index + linkFor(scene), { ratio });
      await expectPicture(tab, scene, [1]);
      await tab.click('#Button2');
      await tab.click('#Button9');
      await expectPicture(tab, scene, [1, 2, 9]);
      await expectCrisp(tab, session);
      await tab.close();
    },
  });
}

// A browser whose ResizeObserver does not tell the canvas's size in device pixels (WebKit), at
// a ratio between whole ones, where the CSS size times the ratio must land on whole pixels.
checks.push({
  name: 'without devicePixelContentBoxSize, at ratio 1.25 too, the picture is crisp and exact',
  ratio: 1.25,
  async run(session) {
    const tab = await open(session, index + linkFor(scene), { ratio: 1.25, width: 1229,
      height: 691, beforeLoad: () => {
        delete ResizeObserverEntry.prototype.devicePixelContentBoxSize;
      } });
    assert.equal(await tab.evaluate(() =>
      'devicePixelContentBoxSize' in ResizeObserverEntry.prototype), false);
    await expectPicture(tab, scene, [1]);
    await tab.click('#Button3');
    await expectPicture(tab, scene, [1, 3]);
    await expectCrisp(tab, session);
    await tab.close();
  },
});

// iPad and iPhone screens: the picture and the steps together on the first screen, crisp, every
// control a touch target of 44 × 44 and the fields' text 16 px at least, so that focusing one
// does not zoom the page.
for (const [width, height] of [[768, 1024], [390, 844]]) {
  for (const ratio of [2, 3]) {
    checks.push({
      name: `a ${width} × ${height} screen at ratio ${ratio}: the picture and the steps, ` +
        'crisp, 44 px targets, 16 px fields',
      ratio,
      async run(session) {
        const tab = await open(session, index + linkFor(scene),
          { width, height, ratio, touch: true });
        const inner = await tab.evaluate(() => [innerWidth, innerHeight]);
        if (inner[0] !== width || inner[1] !== height) {
          await tab.close();
          return `skip: the browser's window cannot show ${width} × ${height} here, only ` +
            `${inner.join(' × ')}`;
        }
        const facts = await tab.evaluate(() => {
          const box = (e) => e.getBoundingClientRect();
          const controls = [...document.querySelectorAll('button.control, input.control')];
          return {
            firstScreen: Math.max(box(document.getElementById('Image1')).bottom,
              ...[...document.querySelectorAll('#view-group button')].map((b) => box(b).bottom)),
            small: controls.filter((c) => box(c).width < 44 || box(c).height < 44)
              .map((c) => c.id),
            // The fields one types in (iOS zooms into those), not the check box.
            fonts: [...new Set([...document.querySelectorAll('input:not([type=checkbox])')]
              .map((f) => parseFloat(getComputedStyle(f).fontSize)))],
            scrollWidth: document.documentElement.scrollWidth,
          };
        });
        assert.ok(facts.firstScreen <= height,
          `the picture and the steps reach down to ${facts.firstScreen}`);
        assert.deepEqual(facts.small, [], 'smaller than 44 × 44');
        assert.ok(facts.fonts.every((size) => size >= 16), `fields in ${facts.fonts} px`);
        assert.ok(facts.scrollWidth <= width, `the page is ${facts.scrollWidth} px wide`);
        await expectPicture(tab, scene, [1]);
        await expectCrisp(tab, session);
        await tab.close();
      },
    });
  }
}

checks.push({
  name: 'a link opens with the sender\'s picture, its numbers in the reader\'s language',
  language: 'en-US',
  async run(session) {
    const texts = [' -5 ', ...scene.slice(1)];
    const tab = await open(session, index + linkFor(texts));
    assert.deepEqual(await tab.evaluate((ids) => ids.map((id) =>
      document.getElementById(id).value), fields), texts);
    assert.equal((await dialogState(tab)).open, false);
    await expectPicture(tab, texts, [1]);
    await tab.close();
  },
}, {
  name: 'a link opens with the sender\'s picture, its numbers in the reader\'s language',
  language: 'sl-SI',
  async run(session) {
    const sent = ['0.5', ...scene.slice(1, 16), '0.1', '-0.3'];
    const tab = await open(session,
      `${index}${linkFor(sent)};-50;50;190;310;110;-250`);
    assert.equal((await dialogState(tab)).open, false, 'the link was refused');
    assert.deepEqual(await tab.evaluate(() => [document.getElementById('Edit7').value,
      document.getElementById('Edit25').value]), ['0,5', '-0,3']);
    await expectPicture(tab, sent, [1, 2, 5, 8, 12, 7]);
    await tab.close();
  },
}, {
  // A browser whose language is a POSIX locale's "C" (WebKitGTK on a machine without one).
  name: 'under the language "C" the numbers are written with a point',
  language: 'C',
  async run(session) {
    const tab = await open(session, index + linkFor(scene));
    assert.equal((await dialogState(tab)).open, false, 'the link was refused');
    assert.equal(await tab.evaluate(() => planePage.page.decimalSeparator()), '.');
    await expectPicture(tab, scene, [1]);
    await tab.close();
  },
}, {
  name: 'the message dialog: Enter and Escape close it, the focus back in the field to fix',
  language: 'en-US',
  async run(session) {
    const tab = await open(session, index);
    await tab.click('#Button1');
    let state = await dialogState(tab);
    assert.equal(state.open, true, 'no message for the empty fields');
    assert.equal(state.text, 'Ravnina 1, T1, X: Polje je prazno: vpišite število.');
    assert.equal(await tab.evaluate(() => document.getElementById('message').matches(':modal')),
      true);
    await tab.key('Enter');
    assert.equal((await dialogState(tab)).open, false, 'Enter left the dialog open');

    await fill(tab, scene);
    await tab.click('#Button1');
    await tab.evaluate(() => { document.getElementById('Edit13').value = ''; });
    await tab.type('#Edit13', '1.2.3');
    await tab.focus('#Button4');
    await tab.key('Enter');   // Beta + with a bad text: a message, no new picture
    state = await dialogState(tab);
    assert.equal(state.open, true, 'the step button gave no message');
    assert.match(state.text, /^Ravnina 1, T2, Z: »1\.2\.3« ni veljavno število/);
    await tab.key('Enter');
    assert.equal((await dialogState(tab)).open, false, 'Enter left the dialog open');
    assert.deepEqual(await focused(tab), ['Edit13', 0, 5]);
    await tab.focus('#Button1');
    await tab.key('Enter');
    assert.equal((await dialogState(tab)).open, true);
    await tab.key('Escape');
    await until(tab, 'the focus back in Edit13, its text selected', () => {
      const f = document.activeElement;
      return !document.getElementById('message').open && f.id === 'Edit13' &&
        f.selectionStart === 0 && f.selectionEnd === 5;
    });
    await expectPicture(tab, scene, [1]);
    await tab.close();
  },
}, {
  name: 'Tab follows the page\'s order, Shift+Tab goes back; a live word after each picture',
  language: 'en-US',
  async run(session) {
    const tab = await open(session, index);
    assert.equal((await focused(tab))[0], 'Edit7');
    const order = ['Button1', 'Button2', 'Button3', 'Button4', 'Button5', 'Button6', 'Button7',
      'Button8', 'Button9', 'Button10', 'Button11', 'Button12', 'Button13', ...fields];
    await tab.focus('#Button1');
    const visited = ['Button1'];
    for (let i = 1; i < order.length; ++i) {
      await tab.key('Tab');
      visited.push((await focused(tab))[0]);
    }
    assert.deepEqual(visited, order);
    await tab.key('Shift+Tab');
    assert.equal((await focused(tab))[0], 'Edit24');

    const news = () => tab.evaluate(() =>
      document.getElementById('picture-news').textContent.trim());
    assert.equal(await tab.evaluate(() =>
      document.getElementById('picture-news').getAttribute('aria-live')), 'polite');
    await fill(tab, scene);
    await tab.focus('#Button1');
    await tab.key('Enter');
    assert.equal(await news(), 'Presek ravnin je izrisan.');
    await tab.key('Tab');
    await tab.key('Space');
    assert.equal((await focused(tab))[0], 'Button2');
    assert.equal(await news(), 'Alfa +: nova slika.');
    await expectPicture(tab, scene, [1, 2]);
    await tab.close();
  },
}, {
  name: 'offline after the first visit: the page and a link\'s picture with the server gone',
  language: 'en-US',
  async run(session) {
    const tab = await open(session, index, { serviceWorker: true });
    if (!(await tab.evaluate(() => 'serviceWorker' in navigator))) {
      await tab.close();
      return 'skip: no service worker on http://127.0.0.1 in this engine';
    }
    await until(tab, 'the offline copy', () => navigator.serviceWorker.ready.then(() =>
      navigator.serviceWorker.controller !== null));
    await server.stop();
    try {
      await tab.goto(index + linkFor(scene));
      await ready(tab);
      await expectPicture(tab, scene, [1]);
      await tab.click('#Button6');
      await expectPicture(tab, scene, [1, 6]);
    } finally {
      await server.start();
    }
    await tab.close();
  },
}, {
  name: 'from file:// the page works, its captions in its own Liberation Sans',
  language: 'en-US',
  async run(session) {
    const url = pathToFileURL(path.resolve(folder, 'index.html')).href;
    const tab = await open(session, url + linkFor(scene));
    const faces = await tab.evaluate(() => document.fonts.ready.then(() =>
      [...document.fonts].map((f) => `${f.family.replaceAll('"', '')} ${f.status}`)));
    assert.deepEqual(faces, ['Liberation Sans loaded']);
    await expectPicture(tab, scene, [1]);
    await tab.click('#Button7');
    await tab.click('#Button8');
    await expectPicture(tab, scene, [1, 7, 8]);
    await tab.close();
  },
});

const failures = [];
let passed = 0;
let skipped = 0;
const report = (engine, name, outcome) => console.log(`${outcome.padEnd(5)} ${engine}: ${name}`);

// What the browser itself last wrote, where its driver keeps that.
function lastWords(session) {
  const words = session.lastWords();
  if (words) console.log(`      the browser's last words:\n        ${words.split('\n')
    .join('\n        ')}`);
}

async function runEngine(engine) {
  const sessions = engines[engine];
  // Each check in the first session that has its language and ratio.
  const host = (check) => sessions.findIndex((s) =>
    (!check.language || check.language === s.language) &&
    (!check.ratio || s.ratios === null || s.ratios.includes(check.ratio)));
  for (const check of checks.filter((c) => host(c) === -1)) {
    ++skipped;
    report(engine, check.name, 'skip');
    const wanted = check.ratio ? `pixel ratio ${check.ratio}` : `language ${check.language}`;
    console.log(`      no ${wanted} can be set in ${engine} here`);
  }
  for (let i = 0; i < sessions.length; ++i) {
    const mine = checks.filter((c) => host(c) === i);
    if (mine.length === 0) continue;
    let session = await sessions[i].start();
    try {
      for (const check of mine) {
        if (process.env.PAGE_TEST_ONLY && !check.name.includes(process.env.PAGE_TEST_ONLY)) {
          continue;
        }
        let outcome;
        try {
          outcome = await check.run(session);
        } catch (error) {
          outcome = error;
          // A browser that ended on its own takes the check with it, not the page; so does a
          // trap that WebKitGTK's JavaScriptCore raised in the page's WebAssembly as it started,
          // about once in a few hundred starts, each time in another function, while Chromium
          // and Firefox draw the same picture from the same inputs every time: by all signs a
          // fault of that engine's compilers. Either is said, with the page's and the browser's
          // last words, and the check runs once more in a fresh session. Anything else fails at
          // once, and so does a second failure.
          const ended = !(await session.alive());
          const trapped = engine === 'webkit' && /^RuntimeError/.test(error.startFailure ?? '');
          if (ended || trapped) {
            console.log(`note  ${engine}: ${ended ? 'the browser ended' : 'the engine trapped'} ` +
              `during "${check.name}": ${error.message.split('\n').slice(0, 8)
                .join('\n        ')}`);
            lastWords(session);
            await session.close().catch(() => {});
            session = await sessions[i].start();
            outcome = await check.run(session).catch((again) => again);
          }
        }
        if (outcome instanceof Error) {
          failures.push(`${engine}: ${check.name}`);
          report(engine, check.name, 'FAIL');
          console.log(`      ${String(outcome.stack ?? outcome).split('\n').slice(0, 6)
            .join('\n      ')}`);
          lastWords(session);
        } else if (typeof outcome === 'string' && outcome.startsWith('skip: ')) {
          ++skipped;
          report(engine, check.name, 'skip');
          console.log(`      ${outcome.slice(6)}`);
        } else {
          ++passed;
          report(engine, check.name, 'ok');
        }
      }
      if (session.errors === null) {
        if (i === 0) {
          ++skipped;
          report(engine, 'no errors in the console', 'skip');
          console.log('      the engine\'s driver does not pass the console on');
        }
      } else if (session.errors.length > 0) {
        failures.push(`${engine}: console errors`);
        report(engine, 'no errors in the console', 'FAIL');
        console.log(`      ${session.errors.join('\n      ')}`);
      } else {
        ++passed;
        report(engine, 'no errors in the console', 'ok');
      }
    } finally {
      await session.close();
    }
  }
}

try {
  for (const engine of names) await runEngine(engine);
} finally {
  await server.stop();
}
console.log(`${passed} passed, ${failures.length} failed, ${skipped} skipped`);
process.exit(failures.length > 0 ? 1 : 0);
