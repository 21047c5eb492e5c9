// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the web page in headless chromium and prints each run as a line "WHAT VALUE": the
// bytes a first visit transfers (`transfer`; gzip, as the server sends them, the offline
// copy's requests included), the milliseconds from navigation to a usable window on a reload
// with the offline copy in place (`reload`) beside the least page's (`floor`), and from a
// click on a step button to the new picture on the canvas at pixel ratio 2 (`click`), and a
// drag's frame at that ratio (`frame`).
// scripts/measure-web.sh takes the medians.
// Usage: node measure.mjs PAGE-FOLDER [RUNS]

import { fileURLToPath } from 'node:url';
import {
  StaticServer, launch, ready, scene, typeScene, offlineCopyInPlace,
} from './harness.mjs';

const [folder, runsText = '15'] = process.argv.slice(2);
const runs = Number(runsText);
const server = new StaticServer(folder);
const base = await server.start();
const browser = await launch();

// A first visit in a fresh profile, until the offline copy is complete (the program's page
// unless another address is given; `bytes` counts the program's server only).
async function firstVisit(address = `${base}index.html`) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1000, height: 700 });
  const before = server.bodyBytes;
  await page.goto(address);
  await ready(page);
  await offlineCopyInPlace(page);
  return { context, page, bytes: server.bodyBytes - before };
}

const transfers = [];
for (let i = 0; i < Math.min(runs, 5); ++i) {
  const { context, bytes } = await firstVisit();
  transfers.push(bytes);
  await context.close();
}

// Warm reloads: the offline copy serves the page; the page notes when its window is usable.
// Each in turn with a reload of the least page a service worker serves (reload-floor/), which
// shows what the browser itself takes under the same load of the machine (`floor`).
const { context, page } = await firstVisit();
const floorServer = new StaticServer(fileURLToPath(new URL('reload-floor', import.meta.url)));
const { context: floorContext, page: floorPage } =
  await firstVisit(`${await floorServer.start()}index.html`);
const reloads = [];
const floors = [];
for (let i = 0; i < runs; ++i) {
  for (const [tab, times] of [[page, reloads], [floorPage, floors]]) {
    await tab.reload();
    await ready(tab);
    times.push((await tab.evaluate(() => window.planeReadyAt)).toFixed(1));
  }
}
await floorContext.close();
await floorServer.stop();

// Clicks: from the button's click to the new picture put on the canvas, both in one task, on a
// screen of pixel ratio 2.
await page.setViewport({ width: 1000, height: 700, deviceScaleFactor: 2 });
await typeScene(page, scene);
await page.click('#Button1');
const clicks = await page.evaluate((count) => {
  const times = [];
  for (let i = 0; i < count; ++i) {
    const button = document.getElementById(i % 2 ? 'Button3' : 'Button2');
    const start = performance.now();
    button.click();
    times.push((performance.now() - start).toFixed(2));
  }
  return times;
}, runs * 4);

// Frames of a drag on the picture at the same ratio: each frame the program asks for while the
// mouse moves, from its start to the new picture on the canvas.
await page.evaluate(() => {
  const { drawingArea } = planePage;
  const frame = drawingArea.frame;
  window.frameTimes = [];
  drawingArea.frame = () => {
    const start = performance.now();
    frame();
    window.frameTimes.push((performance.now() - start).toFixed(2));
  };
});
const box = await (await page.$('#Image1')).boundingBox();
const middle = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
await page.mouse.move(middle.x, middle.y);
await page.mouse.down();
for (let i = 0; i < runs * 4; ++i) {
  await page.mouse.move(middle.x + (i % 2 ? 6 : -6), middle.y);
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done())));
}
await page.mouse.up();
const frames = await page.evaluate(() => window.frameTimes);
await context.close();
await browser.close();
await server.stop();

for (const [what, values] of [['transfer', transfers], ['reload', reloads], ['floor', floors],
  ['click', clicks], ['frame', frames]]) {
  for (const value of values) console.log(`${what} ${value}`);
}
