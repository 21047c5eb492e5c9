// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser test and the page's measurements share: a static web server for the page's
// folder that can be stopped and started again, Debian's chromium, and the page's controls.

import { spawnSync } from 'node:child_process';
import { readFileSync, statSync } from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.woff2': 'font/woff2',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.txt': 'text/plain; charset=utf-8',
};

// Serves `folder` on 127.0.0.1 as a plain static host does: gzip for text when asked, and a
// validator, so that asking again for an unchanged file transfers no body. Counts the bytes of
// the bodies it sends. `headers` go with every answer (a strict host's policy, say); a file's
// path in `replaced` is answered with that text instead (a new upload), one in `missing` not
// at all.
export class StaticServer {
  constructor(folder, { headers = {} } = {}) {
    this.folder = path.resolve(folder);
    this.server = null;
    this.port = 0;
    this.bodyBytes = 0;
    this.headers = headers;
    this.replaced = new Map();
    this.missing = new Set();
  }

  async start() {
    this.server = http.createServer((request, response) => {
      const url = new URL(request.url, 'http://localhost');
      let file = path.join(this.folder, decodeURIComponent(url.pathname));
      if (!file.startsWith(this.folder)) {
        response.writeHead(403).end();
        return;
      }
      try {
        if (statSync(file).isDirectory()) file = path.join(file, 'index.html');
        const name = path.relative(this.folder, file);
        if (this.missing.has(name)) throw new Error(`${name} is missing`);
        const stat = statSync(file);
        const replacement = this.replaced.get(name);
        const tag = replacement === undefined ? `"${stat.size}-${stat.mtimeMs}"`
          : `"${replacement.length}-replaced"`;
        const type = types[path.extname(file)] ?? 'application/octet-stream';
        const headers = { ...this.headers, 'Content-Type': type, 'Cache-Control': 'no-cache',
          ETag: tag };
        if (request.headers['if-none-match'] === tag) {
          response.writeHead(304, headers).end();
          return;
        }
        let body = replacement === undefined ? readFileSync(file) : Buffer.from(replacement);
        if (type !== 'image/png' && /gzip/.test(request.headers['accept-encoding'] ?? '')) {
          body = zlib.gzipSync(body, { level: 9 });
          headers['Content-Encoding'] = 'gzip';
        }
        this.bodyBytes += body.length;
        response.writeHead(200, headers).end(body);
      } catch {
        response.writeHead(404).end();
      }
    });
    await new Promise((resolve) => this.server.listen(this.port, '127.0.0.1', resolve));
    this.port = this.server.address().port;
    return `http://127.0.0.1:${this.port}/`;
  }

  async stop() {
    this.server.closeAllConnections();
    await new Promise((resolve) => this.server.close(resolve));
  }
}

// Debian's chromium, headless, in the given language; as root it needs --no-sandbox.
export function launch(language = 'en-US') {
  const args = [`--lang=${language}`, `--accept-lang=${language}`, '--no-first-run',
    '--no-default-browser-check'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args,
  });
}

// Waits until the page has built its window and taken the address's scene.
export async function ready(page) {
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true',
    { timeout: 20000 });
}

// Waits until the page's offline copy is complete and serves the page.
export function offlineCopyInPlace(page) {
  return page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) =>
        navigator.serviceWorker.addEventListener('controllerchange', resolve));
    }
  });
}

// The coordinate fields in reading order, and the buttons by number.
export const fields = ['Edit7', 'Edit9', 'Edit10', 'Edit11', 'Edit12', 'Edit13', 'Edit14',
  'Edit15', 'Edit16', 'Edit17', 'Edit18', 'Edit19', 'Edit20', 'Edit21', 'Edit22', 'Edit23',
  'Edit24', 'Edit25'];

// The demo scene the screenshots and window tests type (scripts/lib/demo-scene.sh).
export const scene = readFileSync(new URL('../../scripts/lib/demo-scene.sh', import.meta.url),
  'utf8').match(/^demo_scene=\(([^)]*)\)/m)[1].trim().split(/\s+/);
if (scene.length !== fields.length) throw new Error('the demo scene has no eighteen texts');

// Types the texts into the fields as a user would, each field emptied first.
export async function typeScene(page, texts) {
  for (let i = 0; i < fields.length; ++i) {
    await page.$eval(`#${fields[i]}`, (field) => { field.value = ''; });
    if (texts[i] !== '') await page.type(`#${fields[i]}`, texts[i]);
  }
}

export async function press(page, buttons) {
  for (const b of buttons) await page.click(`#Button${b}`);
}

// The canvas's pixels: width, height and R, G, B, A bytes.
export function canvasPixels(page) {
  return page.$eval('#Image1', (canvas) => {
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    return { width: canvas.width, height: canvas.height, data: Array.from(data) };
  });
}

// The desktop's picture for these texts and presses (tools/reference_picture), as R, G, B bytes.
export function referencePicture(tool, texts, buttons, scale = 1) {
  const scaling = scale === 1 ? [] : ['--scale', String(scale)];
  const out = path.join(process.env.TMPDIR ?? '/tmp', `reference-${process.pid}.ppm`);
  const run = spawnSync(tool, [...scaling, out, ...texts, ...buttons.map(String)]);
  if (run.status !== 0) throw new Error(`reference_picture failed: ${run.stderr}`);
  const ppm = readFileSync(out);
  const header = ppm.toString('latin1', 0, 40).match(/^P6\s+(\d+)\s+(\d+)\s+255\s/);
  return { width: Number(header[1]), height: Number(header[2]), data: ppm.subarray(header[0].length) };
}

// How many pixels differ between the canvas and the reference; -1 when the sizes differ.
export function differingPixels(shown, reference) {
  if (shown.width !== reference.width || shown.height !== reference.height) return -1;
  let differing = 0;
  for (let i = 0; i < shown.width * shown.height; ++i) {
    if (shown.data[4 * i] !== reference.data[3 * i] ||
        shown.data[4 * i + 1] !== reference.data[3 * i + 1] ||
        shown.data[4 * i + 2] !== reference.data[3 * i + 2] ||
        shown.data[4 * i + 3] !== 255) ++differing;
  }
  return differing;
}

