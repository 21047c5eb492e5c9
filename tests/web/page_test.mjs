// SPDX-License-Identifier: GPL-3.0-or-later
// The web page in Debian's chromium, headless: its picture against the desktop's, the message
// dialog, the browser's language, the scene in the address, the keyboard and the screen
// reader's view, every row of the window's behaviour table (tests/window_behaviour.txt), the
// offline copy, the page opened from a folder, and a phone's screen.
// Usage: node page_test.mjs PAGE-FOLDER REFERENCE-TOOL
//   PAGE-FOLDER: the unpacked zip; REFERENCE-TOOL: the Linux build's tools/reference_picture.
// Any message the page writes to the browser's console as an error fails the test.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { spawnSync } from 'node:child_process';
import { pathToFileURL } from 'node:url';
import {
  StaticServer, launch, ready, fields, scene, typeScene, press, canvasPixels,
  referencePicture, differingPixels, offlineCopyInPlace,
} from './harness.mjs';
import { readBehaviourTable } from './behaviour_table.mjs';

const [folder, tool] = process.argv.slice(2);
if (!folder || !tool) {
  console.error('usage: node page_test.mjs PAGE-FOLDER REFERENCE-TOOL');
  process.exit(2);
}

const failures = [];
const consoleErrors = [];
// PAGE_TEST_ONLY=words runs only the checks whose names hold those words (while debugging one).
async function check(name, body) {
  if (process.env.PAGE_TEST_ONLY && !name.includes(process.env.PAGE_TEST_ONLY)) return;
  try {
    await body();
    console.log(`ok    ${name}`);
  } catch (error) {
    failures.push(name);
    console.log(`FAIL  ${name}\n      ${String(error.stack ?? error).split('\n').slice(0, 6).join('\n      ')}`);
  }
}

function watch(page) {
  page.on('console', (message) => {
    if (message.type() === 'error') consoleErrors.push(`${page.url()}: ${message.text()}`);
  });
  page.on('pageerror', (error) => consoleErrors.push(`${page.url()}: ${error.message}`));
  return page;
}

// A fresh page of the given size and pixel ratio, its service worker kept out unless asked.
async function open(browser, url, { width = 1000, height = 700, ratio = 1, mobile = false,
  touch = mobile, serviceWorker = false } = {}) {
  const context = await browser.createBrowserContext();
  const page = watch(await context.newPage());
  if (!serviceWorker) {
    const session = await page.createCDPSession();
    await session.send('Network.setBypassServiceWorker', { bypass: true });
  }
  await page.setViewport({ width, height, deviceScaleFactor: ratio, isMobile: mobile,
    hasTouch: touch });
  await page.goto(url);
  await ready(page);
  return page;
}

// The scale the page gives the program now: the picture's width in device pixels over its
// designed width (at most 1, the program's own pixels).
const pageScale = (page) => page.evaluate(() => planePage.window.screenScale());

async function expectPicture(page, texts, buttons, scale = undefined) {
  scale ??= Math.max(1, await pageScale(page));
  const differing = differingPixels(await canvasPixels(page),
    referencePicture(tool, texts, buttons, scale));
  assert.equal(differing, 0, `${differing === -1 ? 'sizes' : `${differing} pixels`} differ ` +
    `from the desktop's picture after ${buttons.join(' ')} at scale ${scale}`);
}

// The canvas holds exactly as many pixels as the screen shows of it: none stretched.
async function expectCrisp(page) {
  const { backing, shown } = await page.$eval('#Image1', (c) => {
    const r = c.getBoundingClientRect();
    return { backing: [c.width, c.height],
      shown: [r.width * devicePixelRatio, r.height * devicePixelRatio] };
  });
  // Within the rounding of the browser's layout units (1/64 CSS pixel).
  assert.ok(Math.abs(backing[0] - shown[0]) < 0.1 && Math.abs(backing[1] - shown[1]) < 0.1,
    `the canvas holds ${backing.join(' × ')} pixels, the screen shows ${shown.join(' × ')}`);
}

const dialogState = (page) => page.$eval('#message', (d) => ({ open: d.open,
  text: document.getElementById('message-text').textContent }));
const focused = (page) => page.evaluate(() => document.activeElement?.id ?? '');
// The address as the page writes it after a picture: soon, not at once.
const fragment = (page) => page.evaluate(() => new Promise((done) => setTimeout(() => done(location.hash))));
const linkFor = (texts) => '#' + texts.map(encodeURIComponent).join(';');
// A link with the view after the texts: Alfa, Beta, Povečevanje, Razdalja, X smer, Y smer.
const viewLinkFor = (texts, view) => `${linkFor(texts)};${view.join(';')}`;
const firstView = [-60, 60, 200, 300, 100, -250];   // the first picture's

const server = new StaticServer(folder);
const base = await server.start();
const index = `${base}index.html`;
let browser = await launch('en-US');

try {
  // Pixel for pixel the desktop's picture, after typing and after several step sequences; the
  // scenes put the line across the picture, a far view, a zoomed and shifted one.
  // At a scale between whole ones (1.244…), where the screen copy's lines are the hardest to get
  // right.
  await check('the canvas shows the desktop picture for each scene and step sequence', async () => {
    const page = await open(browser, index, { width: 1000, height: 700 });
    const cases = [
      { texts: scene, buttons: [1] },
      { texts: scene, buttons: [1, 2, 4, 8, 7, 7, 13, 11] },
      { texts: ['0', '0', '0', '10', '0', '0', '0', '10', '10', '0', '0', '5', '10', '0', '0',
        '0', '10', '5'], buttons: [1, 6, 6, 9, 10, 12] },
      { texts: ['1e2', '-3', '0.5', '-40', '7', '2', '3', '3', '-90', '2', '2', '2', '-2', '5',
        '1', '8', '-8', '0'], buttons: [1, 3, 3, 3, 5, 5, 13, 13, 13] },
    ];
    for (const { texts, buttons } of cases) {
      await typeScene(page, texts);
      await press(page, buttons);
      const state = await dialogState(page);
      assert.equal(state.open, false, `a message opened: ${state.text}`);
      await expectPicture(page, texts, buttons);
      // Afresh, at the first picture's view: without the address's link, which carries this
      // one's view.
      await page.evaluate(() => history.replaceState(null, '', location.pathname));
      await page.reload();
      await ready(page);
    }
    await page.browserContext().close();
  });

  // At every pixel ratio (browser zoom, high-resolution screens, phones) the lines are drawn
  // at the screen's resolution into a canvas of exactly the shown size in device pixels: the
  // picture equals the desktop's at that scale, none of it stretched.
  await check('at every pixel ratio the canvas is the shown size, drawn at that resolution',
    async () => {
      const screens = [1, 1.25, 1.5, 1.75, 2, 2.625, 3].map((ratio) =>
        ({ width: 1000, height: 700, ratio }));
      screens.push({ width: 1229, height: 691, ratio: 1.25 },
        { width: 360, height: 640, ratio: 3, mobile: true },
        { width: 412, height: 915, ratio: 2.625, mobile: true },
        { width: 768, height: 1024, ratio: 2, mobile: true });
      for (const screen of screens) {
        const page = await open(browser, index, screen);
        await typeScene(page, scene);
        await press(page, [1, 2]);
        await expectPicture(page, scene, [1, 2]);
        await expectCrisp(page);
        await page.browserContext().close();
      }
    });

  // A zoom or a phone turned after a picture: the picture is drawn again at once at the new
  // size and ratio, without a cycle, as if drawn there from the start; the next one follows.
  await check('after a new size, screen or turn the canvas follows at once', async () => {
    const page = await open(browser, index);
    await typeScene(page, scene);
    await press(page, [1]);
    // The canvas of another size: the page has seen the new screen.
    const resized = async (viewport) => {
      const width = await page.$eval('#Image1', (canvas) => canvas.width);
      await page.setViewport(viewport);
      await page.waitForFunction((before) => document.getElementById('Image1').width !== before,
        { polling: 50, timeout: 5000 }, width);
    };
    // The window moved to a screen of twice the ratio and made larger. (The headless browser
    // signals no ratio that changes alone, as another screen's does.)
    await resized({ width: 1200, height: 840, deviceScaleFactor: 2 });
    await expectPicture(page, scene, [1]);
    await press(page, [2]);
    await expectPicture(page, scene, [1, 2]);
    await expectCrisp(page);
    await page.setViewport({ width: 360, height: 640, deviceScaleFactor: 3, isMobile: true,
      hasTouch: true });
    await press(page, [3]);
    await resized({ width: 640, height: 360, deviceScaleFactor: 3, isMobile: true,
      hasTouch: true });
    await expectPicture(page, scene, [1, 2, 3]);
    await expectCrisp(page);
    await press(page, [9]);
    await expectPicture(page, scene, [1, 2, 3, 9]);
    await expectCrisp(page);
    await page.browserContext().close();
  });

  // A failure opens the modal dialog with the desktop's message; Enter closes it, and so does a
  // click; the picture stays as it was.
  await check('a failure opens the message dialog, which Enter or a click closes', async () => {
    const page = await open(browser, index);
    await page.click('#Button1');
    let state = await dialogState(page);
    assert.equal(state.open, true);
    assert.equal(state.text, 'Ravnina 1, T1, X: Polje je prazno: vpišite število.');
    assert.equal(await page.$eval('#message-title', (t) => t.textContent), 'Presek ravnin');
    assert.equal(await page.$eval('#message', (d) => d.matches(':modal')), true);
    await page.keyboard.press('Enter');
    assert.equal((await dialogState(page)).open, false, 'Enter left the dialog open');

    await typeScene(page, scene);
    await press(page, [1]);
    const before = await canvasPixels(page);
    await page.$eval('#Edit13', (f) => { f.value = ''; });
    await page.type('#Edit13', '1.2.3');
    await page.focus('#Button4');
    await page.keyboard.press('Enter');   // Beta + with a bad text: a message, no new picture
    state = await dialogState(page);
    assert.equal(state.open, true, 'the step button gave no message');
    assert.match(state.text, /^Ravnina 1, T2, Z: »1\.2\.3« ni veljavno število/);
    await page.click('#message-ok');
    assert.equal((await dialogState(page)).open, false, 'a click left the dialog open');
    // The field to fix has the focus, its text selected.
    assert.deepEqual(await page.evaluate(() => {
      const f = document.activeElement;
      return [f.id, f.selectionStart, f.selectionEnd];
    }), ['Edit13', 0, 5]);
    // Escape closes the message too, and the focus comes back the same way.
    await page.focus('#Button1');
    await page.keyboard.press('Enter');
    assert.equal((await dialogState(page)).open, true);
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => {
      const f = document.activeElement;
      return !document.getElementById('message').open && f.id === 'Edit13' &&
        f.selectionStart === 0 && f.selectionEnd === 5;
    }, { timeout: 2000 });
    assert.equal(differingPixels(await canvasPixels(page), {
      width: before.width, height: before.height,
      data: before.data.filter((_, i) => i % 4 !== 3) }), 0, 'the picture changed');
    await page.browserContext().close();
  });

  // The address carries the scene: the page fills its fields and draws once; after each good
  // draw the address shows the texts and the view; a malformed address fills what it can and
  // shows the draw button's message, a malformed view changes nothing and says why.
  await check('a link fills the fields and draws; the address follows every good draw', async () => {
    const texts = [...scene];
    texts[0] = ' -5 ';   // a blank and a sign: percent-encoded in the link
    let page = await open(browser, index + linkFor(texts));
    assert.deepEqual(await Promise.all(fields.map((f) => page.$eval(`#${f}`, (e) => e.value))),
      texts);
    assert.equal((await dialogState(page)).open, false);
    await expectPicture(page, texts, [1]);
    assert.equal(await fragment(page), viewLinkFor(texts, firstView));
    await page.$eval('#Edit25', (f) => { f.value = ''; });
    await page.type('#Edit25', '-3');
    await press(page, [2]);
    texts[17] = '-3';
    const stepped = viewLinkFor(texts, [-50, 60, 200, 300, 100, -250]);
    assert.equal(await fragment(page), stepped, 'the address missed a step\'s draw');
    await page.$eval('#Edit25', (f) => { f.value = ''; });
    await page.type('#Edit25', 'x');
    await press(page, [1]);
    await page.keyboard.press('Enter');
    assert.equal(await fragment(page), stepped, 'a failed draw changed the address');
    await page.browserContext().close();

    const malformed = [
      { hash: linkFor(scene.slice(0, 17)), filled: [...scene.slice(0, 17), ''],
        message: 'Ravnina 2, T3, Z: Polje je prazno: vpišite število.' },
      { hash: '#1;%E0%A4%A;3', filled: ['1', '%E0%A4%A', '3', ...Array(15).fill('')],
        message: 'Ravnina 1, T1, Y: »%E0%A4%A« ni veljavno število.' },
      { hash: '#' + encodeURIComponent('garbage'), filled: ['garbage', ...Array(17).fill('')],
        message: 'Ravnina 1, T1, X: »garbage« ni veljavno število.' },
      { hash: viewLinkFor(scene, [0, 'nan', 0, 0, 0, 0]), filled: Array(18).fill(''),
        message: 'Povezava, Beta: »nan« ni veljavno število.' },
      { hash: `${linkFor(scene)};%3Cimg%20src%3Dx%3E;0;0;0;0;0`, filled: Array(18).fill(''),
        message: 'Povezava, Alfa: »<img src=x>« ni veljavno število.' },
    ];
    for (const { hash, filled, message } of malformed) {
      page = await open(browser, index + hash);
      assert.deepEqual(await Promise.all(fields.map((f) => page.$eval(`#${f}`, (e) => e.value))),
        filled, hash);
      const state = await dialogState(page);
      assert.equal(state.open, true, `no message for ${hash}`);
      assert.equal(state.text, message);
      await page.keyboard.press('Enter');
      await typeScene(page, scene);
      await press(page, [1]);
      await expectPicture(page, scene, [1]);
      await page.browserContext().close();
    }
  });

  // The keyboard as on the desktop: the focus starts in Edit7, Tab follows the layout's order,
  // Enter and Space press buttons; the controls carry the desktop's accessible names, and the
  // picture is an image with a name and a description that follows each cycle.
  await check('keyboard, tab order and what a screen reader is told', async () => {
    const page = await open(browser, index, { width: 1000, height: 700 });
    assert.equal(await focused(page), 'Edit7');
    const order = ['Button1', 'Button2', 'Button3', 'Button4', 'Button5', 'Button6', 'Button7',
      'Button8', 'Button9', 'Button10', 'Button11', 'Button12', 'Button13', ...fields];
    await page.focus('#Button1');
    const visited = ['Button1'];
    for (let i = 1; i < order.length; ++i) {
      await page.keyboard.press('Tab');
      visited.push(await focused(page));
    }
    assert.deepEqual(visited, order);
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    assert.equal(await focused(page), 'Edit24');

    // A text longer than its field is whole in the tooltip; leaving the field shows its start.
    const long = '-12345.678901234567';
    await page.$eval('#Edit7', (f) => { f.value = ''; });
    await page.type('#Edit7', long);
    assert.equal(await page.$eval('#Edit7', (f) => f.title), long);
    await page.keyboard.press('Tab');
    assert.equal(await page.$eval('#Edit7', (f) => f.scrollLeft), 0);
    await page.$eval('#Edit7', (f) => { f.value = ''; });
    await page.type('#Edit7', '-5');
    assert.equal(await page.$eval('#Edit7', (f) => f.hasAttribute('title')), false);

    const names = { Edit7: 'Ravnina 1, T1, X', Edit16: 'Ravnina 1, T3, Z',
      Edit17: 'Ravnina 2, T1, X', Edit25: 'Ravnina 2, T3, Z', Button1: 'Izriši presek ravnin',
      Button2: 'Alfa +', Button7: 'Pomanševanje', Button13: 'Razdalja -' };
    for (const [id, name] of Object.entries(names)) {
      const node = await page.accessibility.snapshot({ root: await page.$(`#${id}`) });
      assert.equal(node.name, name, id);
    }
    const image = async () => page.accessibility.snapshot({ root: await page.$('#Image1') });
    const blank = await image();
    assert.equal(blank.role, 'image');
    assert.equal(blank.name, 'Slika ravnin in njune presečne premice');
    assert.ok(blank.description, 'the picture has no description');

    await typeScene(page, scene);
    await page.focus('#Button1');
    await page.keyboard.press('Enter');
    const drawn = (await image()).description;
    assert.match(drawn, /Ravnina 1: .* = 0\./);
    await page.focus('#Button2');
    await page.keyboard.press('Space');
    await expectPicture(page, scene, [1, 2]);
    const moved = [...scene];
    moved[0] = '-4';
    await page.$eval('#Edit7', (f) => { f.value = ''; });
    await page.type('#Edit7', '-4');
    await page.focus('#Button1');
    await page.keyboard.press('Space');
    assert.notEqual((await image()).description, drawn, 'the description stayed after a cycle');
    await expectPicture(page, moved, [1, 2, 1]);
    await page.browserContext().close();
  });

  // The hand on the picture: a mouse drag, one and two fingers, the wheel and a trackpad's pinch
  // (Ctrl + wheel) change the view, which the picture's description, the live word and the
  // address say once the hand is done; the picture is the desktop's for that view. The
  // picture's keys are the step buttons. The window twice its designed size: places below are
  // in its layout pixels.
  await check('drag, touch, wheel and keys on the picture turn the view exactly', async () => {
    const page = await open(browser, index, { width: 1606, height: 1100, touch: true });
    await typeScene(page, scene);
    await press(page, [1]);
    const steps = [1];
    const words = () => page.$eval('#Image1-description', (p) => p.textContent);
    // The view the description says once it has changed, as reference_picture takes it.
    const viewAfter = async (before) => {
      await page.waitForFunction((b) =>
        document.getElementById('Image1-description').textContent !== b, { timeout: 5000 },
      before);
      const said = (await words()).match(
        /Pogled: Alfa (\S+), Beta (\S+), povečevanje (\S+), razdalja (\S+), X smer (\S+), Y smer (\S+)\./);
      assert.ok(said, 'the description does not say the view');
      return `view=${said.slice(1).join(',')}`;
    };
    const box = await page.$eval('#Image1', (c) => {
      const r = c.getBoundingClientRect();
      return { x: r.left, y: r.top, perPixel: r.width / Number(c.dataset.width) };
    });
    assert.equal(box.perPixel, 2);
    const at = (x, y) => ({ x: box.x + x * box.perPixel, y: box.y + y * box.perPixel });
    const news = () => page.$eval('#picture-news', (p) => p.textContent.trim());

    // The mouse: 130 pixels right and 65 down, at 3.25 pixels a degree. Until it is let go the
    // description, the live word and the address stay as they were.
    let before = await words();
    const address = await fragment(page);
    const word = await news();
    await page.mouse.move(at(200, 200).x, at(200, 200).y);
    await page.mouse.down();
    await page.mouse.move(at(330, 265).x, at(330, 265).y, { steps: 12 });
    await page.evaluate(() => new Promise((frame) => requestAnimationFrame(() =>
      requestAnimationFrame(frame))));
    assert.deepEqual([await words(), await news(), await fragment(page)],
      [before, word, address], 'said before the drag ended');
    await page.mouse.up();
    let view = await viewAfter(before);
    assert.equal(view, 'view=-100,40,200,300,100,-250');
    assert.equal(await news(),
      'Pogled: Alfa -100, Beta 40, povečevanje 200, razdalja 300, X smer 100, Y smer -250.');
    assert.equal(await fragment(page), viewLinkFor(scene, [-100, 40, 200, 300, 100, -250]));
    steps.push(view);
    await expectPicture(page, scene, steps);

    // One finger turns, two move and pinch.
    const session = await page.createCDPSession();
    const touch = (type, points) => session.send('Input.dispatchTouchEvent', {
      type, touchPoints: points.map(([x, y], id) => ({ ...at(x, y), id })) });
    before = await words();
    await touch('touchStart', [[300, 300]]);
    for (let i = 1; i <= 6; ++i) await touch('touchMove', [[300 - 13 * i, 300]]);
    await touch('touchEnd', []);
    view = await viewAfter(before);
    assert.equal(view, 'view=-76,40,200,300,100,-250');
    steps.push(view);
    await expectPicture(page, scene, steps);
    before = await words();
    await touch('touchStart', [[200, 200], [300, 200]]);
    for (let i = 1; i <= 6; ++i) await touch('touchMove', [[200 + 3 * i - 5 * i, 200 + 4 * i], [300 + 3 * i + 5 * i, 200 + 4 * i]]);
    await touch('touchEnd', []);
    view = await viewAfter(before);
    const [, , zoom, , shiftX, shiftY] = view.slice(5).split(',').map(Number);
    assert.deepEqual([shiftX, shiftY], [118, -274], 'two fingers move the picture after them');
    assert.ok(zoom > 200, 'spreading two fingers magnifies');
    steps.push(view);
    await expectPicture(page, scene, steps);

    // A wheel's notch magnifies by the button's step; a trackpad's pinch, not the page.
    before = await words();
    await page.mouse.move(at(300, 300).x, at(300, 300).y);
    await page.mouse.wheel({ deltaY: -100 });
    view = await viewAfter(before);
    assert.equal(Number(view.slice(5).split(',')[2]), zoom + 10);
    before = await words();
    await page.keyboard.down('Control');
    await page.mouse.wheel({ deltaY: 50 });
    await page.keyboard.up('Control');
    view = await viewAfter(before);
    assert.ok(Number(view.slice(5).split(',')[2]) < zoom + 10, 'a pinch inwards shrinks');
    assert.equal(await page.evaluate(() => window.visualViewport.scale), 1);
    steps.push(view);
    await expectPicture(page, scene, steps);

    // The keys: Tab reaches the picture from the page's start, its ring shows, and the arrows,
    // Shift + arrows, + and Page Up are the step buttons.
    await page.focus('#Button1');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    assert.equal(await focused(page), 'Image1');
    assert.equal(await page.$eval('#Image1', (c) => getComputedStyle(c).outlineStyle), 'solid');
    assert.equal(await page.$eval('.picture-help', (p) => getComputedStyle(p).display), 'block');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.down('Shift');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.up('Shift');
    await page.keyboard.press('+');
    await page.keyboard.press('PageUp');
    steps.push(2, 11, 6, 12);
    await expectPicture(page, scene, steps);
    assert.equal((await dialogState(page)).open, false);

    // The address carries the view the hand and the keys reached: opened elsewhere, the same
    // picture.
    const link = await fragment(page);
    assert.match(await news(), /^Pogled: Alfa /);
    const receiver = await open(browser, index + link, { width: 1606, height: 1100 });
    assert.equal(await fragment(receiver), link);
    assert.deepEqual(await canvasPixels(receiver), await canvasPixels(page));
    await receiver.browserContext().close();
    await page.browserContext().close();
  });

  // The page's headings (its name, the fields, each plane, the view), a polite word after every
  // picture, and the teal captions dark enough on the page's grey.
  await check('headings, a live word after every picture, captions in contrast', async () => {
    const page = await open(browser, index);
    const headings = await page.evaluate(() => [...document.querySelectorAll(
      'h1, [role=heading]')].map((h) => `${h.getAttribute('aria-level') ?? h.tagName[1]} ` +
      h.textContent.trim()).filter((h) => !h.endsWith(' ')));
    assert.deepEqual(headings, ['1 Presek ravnin', '2 Spreminjanje mesta pogleda',
      '2 Ravnini podani z tremi točkami', '3 Ravnina 1', '3 Ravnina 2']);
    const news = () => page.$eval('#picture-news', (p) => p.textContent.trim());
    assert.equal(await page.$eval('#picture-news', (p) => p.getAttribute('aria-live')), 'polite');
    await typeScene(page, scene);
    await press(page, [1]);
    assert.equal(await news(), 'Presek ravnin je izrisan.');
    await press(page, [2]);
    assert.equal(await news(), 'Alfa +: nova slika.');
    const before = await page.$eval('#picture-news', (p) => p.textContent);
    await press(page, [2]);
    assert.notEqual(await page.$eval('#picture-news', (p) => p.textContent), before,
      'the same press again is no news');
    await page.$eval('#Edit7', (f) => { f.value = 'x'; });
    await press(page, [3]);
    assert.equal(await news(), 'Alfa +: nova slika.', 'a failed press was news');
    await page.keyboard.press('Escape');
    for (const id of ['Label5', 'Label23', 'Label24']) {
      assert.equal(await page.$eval(`#${id}`, (c) => getComputedStyle(c).color),
        'rgb(0, 117, 117)', id);
    }
    await page.browserContext().close();
  });

  // About the program: its version, licence and source, and the keys, one button away.
  await check('"O programu" tells the version, the licence, the source and the keys', async () => {
    const page = await open(browser, index);
    await page.click('#about-open');
    const about = await page.$eval('#about', (d) => ({ open: d.open, text: d.textContent,
      links: [...d.querySelectorAll('a')].map((a) => a.getAttribute('href')) }));
    assert.equal(about.open, true);
    const version = path.basename(folder).match(/^plane-intersection-(.+)-web$/)[1];
    assert.match(about.text, new RegExp(`Različica ${version.replaceAll('.', '\\.')}\\.`));
    assert.match(about.text, /Enter v polju: izriše presek ravnin/);
    assert.deepEqual(about.links, ['LICENSE.txt', 'LiberationSans-LICENSE.txt',
      `../plane-intersection-${version}-source.tar.gz`]);
    await page.keyboard.press('Escape');
    assert.equal(await page.$eval('#about', (d) => d.open), false);
    await page.browserContext().close();
  });

  // Enter in a field draws, as the draw button does; held, it opens the message once, and the
  // message stays.
  await check('Enter in a field draws; a held one opens the message once', async () => {
    const page = await open(browser, index);
    await typeScene(page, scene);
    await page.focus('#Edit12');
    await page.keyboard.press('Enter');
    assert.equal((await dialogState(page)).open, false);
    await expectPicture(page, scene, [1]);
    await page.$eval('#Edit12', (f) => { f.value = 'x'; });
    await page.focus('#Edit12');
    for (let i = 0; i < 3; ++i) await page.keyboard.down('Enter');
    await page.keyboard.up('Enter');
    const state = await dialogState(page);
    assert.equal(state.open, true, 'the held Enter closed the message');
    assert.match(state.text, /^Ravnina 1, T2, Y: »x« ni veljavno število/);
    await page.browserContext().close();
  });

  // The working as a screen reader gets it: after a draw, the region "Izračun" reads the
  // working's plain text (tools/working_text beside REFERENCE-TOOL), letter for letter and digit
  // for digit, whatever MathML's layout and the plain text's signs; the box takes it out of the
  // page's reading and brings it back, and a step leaves it as it was.
  await check('the working as a screen reader reads it', async () => {
    const page = await open(browser, index);
    const heard = async () => {
      const region = await page.accessibility.snapshot({ root: await page.$('#Memo1'),
        interestingOnly: false });
      if (!region) return null;
      const words = [];
      const walk = (node) => {
        if (node.children?.length) node.children.forEach(walk);
        else if (node.name) words.push(node.name);
      };
      walk(region);
      return { name: region.name, text: words.join(' ') };
    };
    // Letters and digits alone, subscript digits as digits.
    const bare = (text) => text.normalize('NFKC').replace(/[^\p{L}\p{Nd}]/gu, '');
    const run = spawnSync(path.join(path.dirname(tool), 'working_text'), ['.', ...scene],
      { encoding: 'utf8' });
    assert.equal(run.status, 0, `working_text failed: ${run.stderr}`);

    await typeScene(page, scene);
    await press(page, [1]);
    const drawn = await heard();
    assert.equal(drawn.name, 'Izračun');
    assert.equal(bare(drawn.text), bare(run.stdout));
    await page.click('#CheckBox1');
    assert.equal(await heard(), null, 'the hidden working is still read');
    await page.click('#CheckBox1');
    await press(page, [2]);
    assert.deepEqual(await heard(), drawn);
    await page.browserContext().close();
  });

  // Where the layout shows the picture, the steps, the fields, the draw button and the working
  // one below the other, the page reads and tabs through them in that order, the picture first.
  await check('on a phone the page\'s order is the order it shows', async () => {
    for (const [width, height] of [[360, 640], [640, 360]]) {
      const page = await open(browser, index, { width, height, ratio: 3, mobile: true });
      const order = await page.evaluate(() => {
        const focusable = [...document.querySelectorAll(
          '#Form1 canvas, #Form1 button, #Form1 input, #Form1 [role=region]')];
        // One wholly above the other, or else side by side: a check box centred beside a taller
        // button is on the button's row, and the picture beside the steps before them.
        const shown = [...focusable].sort((a, b) => {
          const ra = a.getBoundingClientRect();
          const rb = b.getBoundingClientRect();
          if (ra.bottom <= rb.top) return -1;
          if (rb.bottom <= ra.top) return 1;
          return ra.left - rb.left;
        });
        // A check box is named by its caption, which holds it.
        const id = (e) => e.closest('[id]').id;
        return { dom: focusable.map(id), shown: shown.map(id) };
      });
      assert.deepEqual(order.dom, order.shown, `${width} × ${height}`);
      assert.equal(order.dom[0], 'Image1');
      assert.deepEqual(order.dom.slice(-4), ['Button1', 'CheckBox1', 'Button14', 'Memo1']);
      await page.browserContext().close();
    }
  });

  // The window's keyboard and focus behaviour as every front end has it: each row of the shared
  // table acted out in order on one page, the presses counted through the rows and the picture
  // compared with the desktop's after every draw and press the rows made.
  {
    const table = readBehaviourTable();
    const page = await open(browser, index);
    const drawn = [];   // the buttons whose actions ran on the good scene, in order
    const fill = async (texts) => {
      for (let i = 0; i < fields.length; ++i) {
        if (await page.$eval(`#${fields[i]}`, (f) => f.value) === texts[i]) continue;
        await page.$eval(`#${fields[i]}`, (f) => { f.value = ''; });
        await page.type(`#${fields[i]}`, texts[i]);
      }
    };
    for (const row of table.rows) {
      await check(`behaviour: ${row.what}`, async () => {
        await page.evaluate(() => {
          const dialog = document.getElementById('message');
          if (dialog.open) dialog.close();   // left open by a row that failed
        });
        const texts = [...table.goodScene];
        if (row.scene === 'bad') texts[fields.indexOf('Edit12')] = 'x';
        const typed = await Promise.all(fields.map((f) => page.$eval(`#${f}`, (e) => e.value)));
        if (row.scene === 'good' && typed.some((text, i) => text !== texts[i])) {
          await fill(texts);
          await press(page, [1]);
          drawn.push(1);
        } else {
          await fill(texts);
        }
        // A check box is the box inside its caption, which carries the component's name.
        await page.$eval(`#${row.control}`, (c) => (c.querySelector('input') ?? c).focus());

        for (const { key, modifiers, held } of row.keys) {
          for (const m of modifiers) await page.keyboard.down(m);
          if (held) {
            // A second down of a key that is down is the keyboard's repeat (event.repeat).
            for (let i = 0; i < 3; ++i) await page.keyboard.down(key);
            await page.keyboard.up(key);
          } else {
            await page.keyboard.press(key);
          }
          for (const m of [...modifiers].reverse()) await page.keyboard.up(m);
        }

        const { outcome } = row;
        const state = () => page.evaluate(() => {
          const f = document.activeElement;
          return { open: document.getElementById('message').open,
            focus: f?.closest('[id]')?.id ?? '',
            selection: [f?.selectionStart, f?.selectionEnd], length: f?.value?.length };
        });
        if (outcome.kind === 'presses' || outcome.kind === 'draws') {
          const now = await state();
          assert.equal(now.open, false, 'a message opened');
          // Enter in a field is the draw button's action.
          const button = outcome.kind === 'draws' ? 'Button1' : row.control;
          assert.match(button, /^Button\d+$/, 'presses counted on no button');
          for (let i = 0; i < outcome.count; ++i) drawn.push(Number(button.slice(6)));
          await expectPicture(page, table.goodScene, drawn);
        } else if (outcome.kind === 'message open') {
          assert.equal((await state()).open, true, 'the message is not open');
          await page.click('#message-ok');
        } else {
          const expected = outcome.kind === 'focus' ? outcome.control : outcome.selected;
          // Escape closes the dialog through its close event, a moment later.
          await page.waitForFunction((id, selected) => {
            const f = document.activeElement;
            return !document.getElementById('message').open && f?.closest('[id]')?.id === id &&
              (!selected ||
              (f.selectionStart === 0 && f.selectionEnd === f.value.length));
          }, { timeout: 2000 }, expected, outcome.kind === 'message closed').catch(async () => {
            assert.fail(`expected ${expected}${outcome.kind === 'message closed'
              ? ' selected, the message closed' : ''}: ${JSON.stringify(await state())}`);
          });
        }
      });
    }
    await page.browserContext().close();
  }

  // Offline after the first visit: the service worker holds every file the page starts from,
  // the licence once it has been opened, and a reload with the server gone still gives a
  // working page.
  await check('offline reload after the first visit', async () => {
    const page = await open(browser, index, { serviceWorker: true });
    await offlineCopyInPlace(page);
    const cachedFiles = () => page.evaluate(async () => {
      const names = await caches.keys();
      const cache = await caches.open(names[0]);
      return (await cache.keys()).map((r) => new URL(r.url).pathname);
    });
    let cached = await cachedFiles();
    for (const file of ['/index.html', '/plane-intersection.js', '/plane-intersection.wasm',
      '/captions.woff2', '/style.css', '/plane-intersection-page.js', '/manifest.webmanifest',
      '/icons/plane-intersection.svg']) {
      assert.ok(cached.includes(file), `${file} is not cached`);
    }
    assert.ok(!cached.includes('/LICENSE.txt'), 'the licence was fetched before it was asked for');
    await page.evaluate(() => fetch('LICENSE.txt').then((response) => response.text()));
    cached = await cachedFiles();
    assert.ok(cached.includes('/LICENSE.txt'), 'the licence opened is not kept offline');
    await server.stop();
    try {
      const licence = await page.evaluate(() =>
        fetch('LICENSE.txt').then((response) => response.text()));
      assert.match(licence, /GNU GENERAL PUBLIC LICENSE/);
      await page.goto(base);   // the folder's address: its index.html
      await ready(page);
      await page.goto(index + linkFor(scene));
      await ready(page);
      await expectPicture(page, scene, [1]);
      await press(page, [6]);
      await expectPicture(page, scene, [1, 6]);
    } finally {
      await server.start();
    }
    const manifest = await page.$eval('link[rel=manifest]', (l) => l.href);
    assert.match(manifest, /manifest\.webmanifest$/);
    await page.browserContext().close();
  });

  // Opened straight from the unpacked folder.
  await check('the page works from file://, captions in its own Liberation Sans', async () => {
    const url = pathToFileURL(path.resolve(folder, 'index.html')).href;
    const page = await open(browser, url + linkFor(scene));
    const faces = await page.evaluate(async () => {
      await document.fonts.ready;
      return [...document.fonts].map((f) => `${f.family} ${f.status}`);
    });
    assert.deepEqual(faces, ['Liberation Sans loaded']);
    await expectPicture(page, scene, [1]);
    await press(page, [7, 8]);
    await expectPicture(page, scene, [1, 7, 8]);
    await page.browserContext().close();
  });

  // A school's host that sends a strict policy: the page has no inline script or style, says
  // the same policy itself, and streams its WebAssembly as a file of its own.
  await check('under a strict host\'s Content-Security-Policy the page works', async () => {
    const policy = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'";
    const strict = new StaticServer(folder, { headers: { 'Content-Security-Policy': policy } });
    const strictBase = await strict.start();
    try {
      const page = await open(browser, `${strictBase}index.html${linkFor(scene)}`);
      await expectPicture(page, scene, [1]);
      await press(page, [2, 9]);
      await expectPicture(page, scene, [1, 2, 9]);
      const state = await page.evaluate(async () => {
        await document.fonts.ready;
        const html = await (await fetch('index.html')).text();
        return {
          inline: /<style|\sstyle=|<script>|<script(?![^>]*\ssrc=)[^>]*>|\son[a-z]+=/i.test(html),
          meta: document.querySelector('meta[http-equiv="Content-Security-Policy"]')?.content,
          faces: [...document.fonts].map((f) => `${f.family} ${f.status}`),
          fetched: performance.getEntriesByType('resource').map((r) => new URL(r.name).pathname),
        };
      });
      assert.equal(state.inline, false, 'index.html has an inline script or style');
      assert.ok(state.meta?.startsWith(policy), `the page's own policy is ${state.meta}`);
      assert.deepEqual(state.faces, ['Liberation Sans loaded']);
      assert.ok(state.fetched.includes('/plane-intersection.wasm'), 'no .wasm fetched');
      assert.ok(!state.fetched.includes('/plane-intersection-wasm.js'),
        'a served page took the folder\'s copy of the program');
      await page.browserContext().close();
    } finally {
      await strict.stop();
    }
  });

  // A start that fails (here: the program's WebAssembly is not on the host) says so in Slovene;
  // the page is not left blank.
  await check('a start that fails says so on the page', async () => {
    server.missing.add('plane-intersection.wasm');
    const context = await browser.createBrowserContext();
    try {
      const page = await context.newPage();
      await page.goto(index);
      await page.waitForSelector('#start-failed.shown', { visible: true, timeout: 5000 });
      assert.match(await page.$eval('#start-failed', (p) => p.textContent),
        /^Program se ni zagnal\./);
    } finally {
      server.missing.clear();
      await context.close();
    }
  });

  // A new upload: the page that the old offline copy served offers a reload in Slovene, which
  // shows the new version.
  await check('a new version offers a reload at once', async () => {
    const page = await open(browser, index, { serviceWorker: true });
    await offlineCopyInPlace(page);
    assert.equal(await page.$('#new-version'), null, 'a first visit offered a new version');
    const worker = readFileSync(path.join(folder, 'service-worker.js'), 'utf8');
    server.replaced.set('service-worker.js', worker.replace(/(kContents\s*=\s*["'])/, '$1new-'));
    try {
      await page.reload();
      await ready(page);
      await page.waitForSelector('#new-version button', { visible: true, timeout: 10000 });
      assert.match(await page.$eval('#new-version', (p) => p.textContent),
        /^Na voljo je nova različica programa\./);
      await Promise.all([page.waitForNavigation(), page.click('#new-version button')]);
      await ready(page);
      assert.equal(await page.$('#new-version'), null, 'the reload offered it again');
      assert.deepEqual((await page.evaluate(() => caches.keys())).map((n) => n.split(' ')[2]),
        [`new-${worker.match(/kContents\s*=\s*["']([^"']*)["']/)[1]}`],
        'the new copy is not the only one');
    } finally {
      server.replaced.clear();
    }
    await page.browserContext().close();
  });

  // The layout for each screen a teacher or a student uses, the flowing ones also with the text
  // spacing a reader may force (WCAG 1.4.12): nothing scrolls sideways, no two controls overlap, every
  // field and button is at least 24 × 24; the picture and all twelve steps are on the first
  // screen together; where the fields are laid out anew they show a long number whole.
  const spacing = '* { line-height: 1.5 !important; letter-spacing: 0.12em !important; ' +
    'word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }';
  const screens = [
    { name: '1280 × 800', width: 1280, height: 800, layout: 'window' },
    { name: '1536 × 864 at 125 %', width: 1229, height: 691, ratio: 1.25, layout: 'window' },
    { name: 'a 768 × 1024 tablet', width: 768, height: 1024, ratio: 2, mobile: true,
      layout: 'portrait' },
    { name: 'a 360 × 640 phone', width: 360, height: 640, ratio: 3, mobile: true,
      layout: 'portrait' },
    { name: 'a 412 × 915 phone', width: 412, height: 915, ratio: 2.625, mobile: true,
      layout: 'portrait' },
    { name: 'a phone turned, 640 × 360', width: 640, height: 360, ratio: 3, mobile: true,
      layout: 'landscape' },
    { name: '1280 × 800 at 200 % zoom', width: 640, height: 400, ratio: 2,
      layout: 'landscape' },
  ];
  for (const screen of screens) {
    await check(`layout on ${screen.name}`, async () => {
      // The window as designed has its captions where they are; forced spacing is for the
      // layouts that flow.
      for (const spaced of screen.layout === 'window' ? [false] : [false, true]) {
        const context = await browser.createBrowserContext();
        const page = watch(await context.newPage());
        await page.setBypassCSP(spaced);
        await page.setViewport({ width: screen.width, height: screen.height,
          deviceScaleFactor: screen.ratio ?? 1, isMobile: screen.mobile ?? false,
          hasTouch: screen.mobile ?? false });
        await page.goto(index);
        await ready(page);
        if (spaced) await page.addStyleTag({ content: spacing });
        await page.$eval('#Edit7', (f) => { f.value = '-123,25'; });
        const facts = await page.evaluate(() => {
          const box = (e) => e.getBoundingClientRect();
          const controls = [...document.querySelectorAll('.control, #Image1')];
          const overlaps = [];
          for (let i = 0; i < controls.length; ++i) {
            for (let j = i + 1; j < controls.length; ++j) {
              const a = box(controls[i]);
              const b = box(controls[j]);
              const x = Math.min(a.right, b.right) - Math.max(a.left, b.left);
              const y = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
              if (x > 0.5 && y > 0.5) overlaps.push(`${controls[i].id}/${controls[j].id}`);
            }
          }
          const field = document.getElementById('Edit7');
          return {
            layout: getComputedStyle(document.documentElement).getPropertyValue('--layout')
              .trim(),
            scrollWidth: document.documentElement.scrollWidth,
            overlaps,
            small: [...document.querySelectorAll('button.control, input.control')]
              .filter((c) => box(c).width < 24 || box(c).height < 24).map((c) => c.id),
            firstScreen: Math.max(box(document.getElementById('Image1')).bottom,
              ...[...document.querySelectorAll('#view-group button')].map((b) => box(b).bottom)),
            fieldShowsAll: field.scrollWidth <= field.clientWidth,
            inputModes: [...new Set([...document.querySelectorAll('input:not([type=checkbox])')]
              .map((f) => f.inputMode))],
          };
        });
        const where = spaced ? ' with forced text spacing' : '';
        assert.equal(facts.layout, screen.layout);
        assert.ok(facts.scrollWidth <= screen.width,
          `the page is ${facts.scrollWidth} px wide${where}`);
        assert.deepEqual(facts.overlaps, [], `controls overlap${where}`);
        assert.deepEqual(facts.small, [], `smaller than 24 × 24${where}`);
        if (!spaced) {
          assert.ok(facts.firstScreen <= screen.height,
            `the picture and the steps reach down to ${facts.firstScreen}`);
        }
        if (screen.layout !== 'window') {
          assert.ok(facts.fieldShowsAll, `"-123,25" is cut in its field${where}`);
        }
        assert.deepEqual(facts.inputModes, ['decimal']);
        await context.close();
      }
    });
  }

  // A larger default font in the browser enlarges the page's controls with it.
  await check('a larger default font enlarges the phone\'s layout', async () => {
    const heights = [];
    for (const size of [16, 24]) {
      const context = await browser.createBrowserContext();
      const page = watch(await context.newPage());
      const session = await page.createCDPSession();
      await session.send('Page.setFontSizes', { fontSizes: { standard: size } });
      await page.setViewport({ width: 360, height: 640, deviceScaleFactor: 3, isMobile: true,
        hasTouch: true });
      await page.goto(index);
      await ready(page);
      heights.push(await page.$eval('#Button2', (b) => b.getBoundingClientRect().height));
      await context.close();
    }
    assert.ok(heights[1] >= heights[0] * 1.4, `steps ${heights.join(' and ')} px high`);
  });

  // A screen too short for the picture and the first field together: the first field has the
  // focus, but the page opens at its top, where the picture is, not scrolled down to the field.
  await check('a short screen opens at the picture, the focus in the first field', async () => {
    const page = await open(browser, index, { width: 360, height: 360, ratio: 3, mobile: true });
    const state = await page.evaluate(() => ({
      focused: document.activeElement.id,
      scrollY: window.scrollY,
      fieldTop: document.getElementById('Edit7').getBoundingClientRect().top + window.scrollY,
    }));
    assert.equal(state.focused, 'Edit7');
    assert.ok(state.fieldTop > 360, `the first field is at ${state.fieldTop}, within the screen`);
    assert.equal(state.scrollY, 0, 'the page opened scrolled down to the first field');
    await page.browserContext().close();
  });

  await browser.close();

  // Slovene: the decimal comma, as the regional settings give it on the desktop.
  browser = await launch('sl-SI');
  await check('under sl-SI "1,5" is a number and "1.5" is refused with the hint', async () => {
    const page = await open(browser, index);
    const texts = ['1,5', ...scene.slice(1)];
    await typeScene(page, texts);
    await press(page, [1]);
    assert.equal((await dialogState(page)).open, false, '"1,5" was refused');
    await expectPicture(page, ['1.5', ...scene.slice(1)], [1]);
    await page.$eval('#Edit7', (f) => { f.value = ''; });
    await page.type('#Edit7', '1.5');
    await press(page, [1]);
    const state = await dialogState(page);
    assert.equal(state.open, true, '"1.5" was taken');
    assert.match(state.text, /»1\.5« ni veljavno število\..*vejica \(»,«\)/);
    await page.browserContext().close();
  });

  // A link made in an English browser after steps opens in a Slovene one with the sender's
  // picture, pixel for pixel; an old link with its encoded comma still opens.
  await check('a link travels between languages with its view', async () => {
    const sent = ['0.5', ...scene.slice(1, 16), '0.1', '-0.3'];
    const presses = [1, 2, 5, 8, 12, 7];
    let page = await open(browser, index + viewLinkFor(sent, [-50, 50, 190, 310, 110, -250]));
    assert.equal((await dialogState(page)).open, false, 'the link was refused');
    assert.equal(await page.$eval('#Edit7', (e) => e.value), '0,5');
    assert.equal(await page.$eval('#Edit25', (e) => e.value), '-0,3');
    await expectPicture(page, sent, presses);
    await page.browserContext().close();

    page = await open(browser, index + linkFor(['1,5', ...scene.slice(1)]));   // 1%2C5
    assert.equal(await page.$eval('#Edit7', (e) => e.value), '1,5');
    await expectPicture(page, ['1.5', ...scene.slice(1)], [1]);
    assert.equal(await fragment(page), viewLinkFor(['1.5', ...scene.slice(1)], firstView));
    await page.browserContext().close();
  });
} finally {
  await browser.close();
  await server.stop();
}

await check('no errors in the console', async () => {
  assert.deepEqual(consoleErrors, []);
});

if (failures.length > 0) {
  console.log(`${failures.length} failed: ${failures.join('; ')}`);
  process.exit(1);
}
console.log('The page passed every check.');
