// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of the page in each layout, for a person to look at: the screens a teacher and a
// student use, the demo scene drawn. Prints for each the picture's size on the screen and in
// its canvas, the page's size and the lowest step button.
// Usage: node layouts.mjs PAGE-FOLDER OUTPUT-FOLDER

import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { StaticServer, launch, ready, scene } from './harness.mjs';

const screens = [
  { name: '1280x800', width: 1280, height: 800, ratio: 1 },
  { name: '1536x864-at-1.25', width: 1229, height: 691, ratio: 1.25 },
  { name: '768x1024-tablet', width: 768, height: 1024, ratio: 2, mobile: true },
  { name: '360x640-phone', width: 360, height: 640, ratio: 3, mobile: true },
  { name: '412x915-phone', width: 412, height: 915, ratio: 2.625, mobile: true },
  { name: '640x360-phone-turned', width: 640, height: 360, ratio: 3, mobile: true },
  { name: '1280x800-zoom-200', width: 640, height: 400, ratio: 2 },
];

const [folder, out] = process.argv.slice(2);
mkdirSync(out, { recursive: true });
const server = new StaticServer(folder);
const base = await server.start();
const browser = await launch('sl-SI');
const link = '#' + scene.map(encodeURIComponent).join(';');
for (const s of screens) {
  const page = await browser.newPage();
  await page.setViewport({ width: s.width, height: s.height, deviceScaleFactor: s.ratio,
    isMobile: s.mobile ?? false, hasTouch: s.mobile ?? false });
  await page.goto(`${base}index.html${link}`);
  await ready(page);
  await page.evaluate(() => document.fonts.ready);
  const facts = await page.evaluate(() => {
    const canvas = document.getElementById('Image1');
    const box = (id) => document.getElementById(id).getBoundingClientRect();
    const steps = [...document.querySelectorAll('#view-group button')].map((b) =>
      b.getBoundingClientRect());
    return {
      layout: getComputedStyle(document.documentElement).getPropertyValue('--layout').trim(),
      canvas: `${canvas.width}x${canvas.height}`,
      shown: `${canvas.dataset.deviceWidth}x${canvas.dataset.deviceHeight}`,
      picture: box('Image1').toJSON(),
      stepsBottom: Math.max(...steps.map((r) => r.bottom)),
      smallest: Math.min(...[...document.querySelectorAll('.control:is(button, input)')].map((b) =>
        Math.min(b.getBoundingClientRect().width, b.getBoundingClientRect().height))),
      page: `${document.documentElement.scrollWidth}x${document.documentElement.scrollHeight}`,
    };
  });
  console.log(`${s.name}: ${JSON.stringify(facts)}`);
  await page.screenshot({ path: path.join(out, `${s.name}.png`) });
  await page.screenshot({ path: path.join(out, `${s.name}-whole.png`), fullPage: true });
  await page.close();
}
await browser.close();
await server.stop();
