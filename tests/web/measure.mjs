// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the web page in headless chromium and prints medians: the bytes a first visit
// transfers (gzip, as the server sends them, the offline copy's requests included), the time
// from navigation to a usable window on a reload with the offline copy in place, and the time
// from a click on a step button to the new picture on the canvas.
// Usage: node measure.mjs PAGE-FOLDER [RUNS]

import { StaticServer, launch, ready, scene, typeScene, median } from './harness.mjs';

const [folder, runsText = '15'] = process.argv.slice(2);
const runs = Number(runsText);
const server = new StaticServer(folder);
const base = await server.start();
const browser = await launch();

// A first visit in a fresh profile, until the offline copy is complete.
async function firstVisit() {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1000, height: 700 });
  const before = server.bodyBytes;
  await page.goto(`${base}index.html`);
  await ready(page);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) =>
        navigator.serviceWorker.addEventListener('controllerchange', resolve));
    }
  });
  return { context, page, bytes: server.bodyBytes - before };
}

const transfers = [];
for (let i = 0; i < Math.min(runs, 5); ++i) {
  const { context, bytes } = await firstVisit();
  transfers.push(bytes);
  await context.close();
}

// Warm reloads: the offline copy serves the page; the page notes when its window is usable.
const { context, page } = await firstVisit();
const reloads = [];
for (let i = 0; i < runs; ++i) {
  await page.reload();
  await ready(page);
  reloads.push(await page.evaluate(() => window.planeReadyAt));
}

// Clicks: from the button's click to the new picture put on the canvas, both in one task.
await typeScene(page, scene);
await page.click('#Button1');
const clicks = await page.evaluate((count) => {
  const times = [];
  for (let i = 0; i < count; ++i) {
    const button = document.getElementById(i % 2 ? 'Button3' : 'Button2');
    const start = performance.now();
    button.click();
    times.push(performance.now() - start);
  }
  return times;
}, runs * 4);
await context.close();
await browser.close();
await server.stop();

const ms = (value) => `${value.toFixed(2)} ms`;
console.log(`first visit transfer (gzip, ${transfers.length} runs): median ${(median(transfers) / 1024).toFixed(1)} KiB (${median(transfers)} bytes; limit 200 KB)`);
console.log(`warm reload to a usable window (${reloads.length} runs): median ${ms(median(reloads))} (limit 100 ms)`);
console.log(`click to a new picture (${clicks.length} clicks): median ${ms(median(clicks))} (limit 2 ms)`);
