// SPDX-License-Identifier: GPL-3.0-or-later
// The web's own quality bars for the page as the zip holds it, served with gzip on 127.0.0.1:
// axe-core's rules (WCAG 2.0 A and AA, 2.1 AA, 2.2 AA and its best practices) on a laptop's and
// a phone's screen, with the message open and with the text spacing a reader may force; and
// Lighthouse's four categories, as a phone and as a desktop computer see the page. Versions as
// tests/web/package-lock.json pins them; the browser is Debian's chromium.
// Usage: node quality.mjs PAGE-FOLDER

import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { readFileSync } from 'node:fs';
import * as chromeLauncher from 'chrome-launcher';
import lighthouse, { desktopConfig } from 'lighthouse';
import { StaticServer, launch, ready, scene } from './harness.mjs';

const [folder] = process.argv.slice(2);
if (!folder) {
  console.error('usage: node quality.mjs PAGE-FOLDER');
  process.exit(2);
}
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'),
  'utf8');
const axeTags = ['wcag2a', 'wcag2aa', 'wcag21aa', 'wcag22aa', 'best-practice'];
const spacing = '* { line-height: 1.5 !important; letter-spacing: 0.12em !important; ' +
  'word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }';
// The least each Lighthouse category must score, 0 to 100.
const bars = { performance: 98, accessibility: 100, 'best-practices': 100, seo: 100 };
// Performance is timed, so one run on a busy machine says little: each category's score is
// the median of this many runs, as Lighthouse's own advice on variability has it.
const lighthouseRuns = 3;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const failures = [];
async function check(name, body) {
  try {
    await body();
    console.log(`ok    ${name}`);
  } catch (error) {
    failures.push(name);
    console.log(`FAIL  ${name}\n      ${String(error.message ?? error).split('\n').join('\n      ')}`);
  }
}

const server = new StaticServer(folder);
const base = await server.start();
const index = `${base}index.html`;

try {
  const browser = await launch('sl-SI');
  const situations = [
    { name: '1280 × 800', width: 1280, height: 800 },
    { name: 'a 360 × 640 phone', width: 360, height: 640, ratio: 3, mobile: true },
    { name: 'the message open', width: 1280, height: 800, message: true },
    { name: 'the about box open', width: 360, height: 640, ratio: 3, mobile: true, about: true },
    { name: 'forced text spacing on a phone', width: 360, height: 640, ratio: 3, mobile: true,
      spaced: true },
    { name: 'forced text spacing on 1280 × 800', width: 1280, height: 800, spaced: true },
  ];
  for (const s of situations) {
    await check(`axe-core: no violations with ${s.name}`, async () => {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setBypassCSP(true);   // for axe's own script and the spacing's style
      await page.setViewport({ width: s.width, height: s.height, deviceScaleFactor: s.ratio ?? 1,
        isMobile: s.mobile ?? false, hasTouch: s.mobile ?? false });
      await page.goto(`${index}#${scene.map(encodeURIComponent).join(';')}`);
      await ready(page);
      if (s.spaced) await page.addStyleTag({ content: spacing });
      if (s.message) {
        await page.$eval('#Edit7', (f) => { f.value = 'x'; });
        await page.click('#Button1');
      }
      if (s.about) await page.click('#about-open');
      await page.evaluate(axeSource);
      const violations = await page.evaluate((tags) => axe.run(document,
        { runOnly: { type: 'tag', values: tags } }).then((r) => r.violations.map((v) =>
        `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`)), axeTags);
      await context.close();
      assert.deepEqual(violations, []);
    });
  }
  await browser.close();

  // Lighthouse drives a chromium of its own, as chrome-launcher starts it.
  const chrome = await chromeLauncher.launch({
    chromePath: '/usr/bin/chromium',
    chromeFlags: ['--headless', '--no-sandbox', '--disable-gpu',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--no-first-run'],
  });
  try {
    for (const [device, config] of [['phone', undefined], ['desktop', desktopConfig]]) {
      await check(`Lighthouse as a ${device}: ${Object.entries(bars)
        .map(([c, least]) => `${c} ≥ ${least}`).join(', ')}`, async () => {
        const runs = [];
        for (let run = 0; run < lighthouseRuns; ++run) {
          const { lhr } = await lighthouse(index, { port: chrome.port, logLevel: 'error',
            onlyCategories: Object.keys(bars) }, config);
          runs.push(lhr);
          console.log(`      ${device}, run ${run + 1}: ${JSON.stringify(Object.fromEntries(
            Object.keys(bars).map((c) => [c, Math.round(lhr.categories[c].score * 100)])))}`);
        }
        const scores = Object.fromEntries(Object.keys(bars).map((c) =>
          [c, median(runs.map((lhr) => Math.round(lhr.categories[c].score * 100)))]));
        console.log(`      ${device}, median: ${JSON.stringify(scores)}`);
        const short = Object.keys(bars).filter((c) => scores[c] < bars[c]);
        const failing = runs.flatMap((lhr, run) => Object.values(lhr.audits)
          .filter((a) => a.score !== null && a.score < 1 && a.scoreDisplayMode !== 'informative'
            && a.scoreDisplayMode !== 'manual')
          .map((a) => `run ${run + 1}: ${a.id} (${a.displayValue ?? a.score})`));
        assert.deepEqual(short, [], `below the bar; audits short of full marks: ${
          failing.join(', ')}`);
      });
    }
  } finally {
    chrome.kill();
  }
} finally {
  await server.stop();
}

if (failures.length > 0) {
  console.log(`${failures.length} failed: ${failures.join('; ')}`);
  process.exit(1);
}
console.log('The page meets every bar.');
