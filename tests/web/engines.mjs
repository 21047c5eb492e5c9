// SPDX-License-Identifier: GPL-3.0-or-later
// The three browser engines the page is tested in, all from Debian, behind one small interface:
// Chromium and Firefox ESR through puppeteer-core (CDP and WebDriver BiDi), WebKitGTK through
// selenium-webdriver and WebKitWebDriver's MiniBrowser on the X display in DISPLAY.
// An engine is a list of sessions, each a browser started once in one language; a session
// opens tabs of a given size and pixel ratio. Chromium and Firefox set the ratio per tab;
// WebKitGTK takes it from GDK_SCALE when it starts (whole ratios only), so each of its sessions
// has one ratio.

import { spawnSync } from 'node:child_process';
import { mkdtempSync, openSync, readFileSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { By, Capabilities, Key, WebDriver } from 'selenium-webdriver';
import http from 'selenium-webdriver/http/index.js';
import remote from 'selenium-webdriver/remote/index.js';

const anyRatio = null;

// A tab in Chromium or Firefox.
class PuppeteerTab {
  constructor(page, errors) {
    this.page = page;
    page.on('console', (message) => {
      if (message.type() === 'error') errors.push(`${page.url()}: ${message.text()}`);
    });
    page.on('pageerror', (error) => errors.push(`${page.url()}: ${error.message}`));
  }

  goto(url) { return this.page.goto(url); }
  evaluate(fn, ...args) { return this.page.evaluate(fn, ...args); }
  click(selector) { return this.page.click(selector); }
  focus(selector) { return this.page.focus(selector); }
  type(selector, text) { return this.page.type(selector, text); }

  // A key by its name, 'Shift+Tab' with Shift held.
  async key(name) {
    const [modifier, key] = name.includes('+') && name.length > 1 ? name.split('+') : [null, name];
    if (modifier) await this.page.keyboard.down(modifier);
    await this.page.keyboard.press(key === 'Space' ? ' ' : key);
    if (modifier) await this.page.keyboard.up(modifier);
  }

  // The element as the screen shows it, in device pixels: a PNG.
  async screenshot(selector) {
    const box = await this.page.$eval(selector, (e) => {
      const r = e.getBoundingClientRect();
      return { x: r.left + scrollX, y: r.top + scrollY, width: r.width, height: r.height };
    });
    return Buffer.from(await this.page.screenshot({ clip: box, captureBeyondViewport: false }));
  }

  close() { return this.page.browserContext().close(); }
}

class PuppeteerSession {
  constructor(browser, chromium) {
    this.browser = browser;
    this.chromium = chromium;
    this.errors = [];
  }

  // A fresh tab (its own cookies, storage and offline copy) of that many CSS pixels.
  // `beforeLoad` runs in the page before its own scripts. Chromium's tabs keep the offline
  // copy out unless asked for it: a context closed while its service worker starts can take
  // the browser's next command with it.
  async open(url, { width = 1000, height = 700, ratio = 1, touch = false, beforeLoad,
    serviceWorker = false } = {}) {
    const context = await this.browser.createBrowserContext();
    const tab = new PuppeteerTab(await context.newPage(), this.errors);
    if (this.chromium && !serviceWorker) {
      const cdp = await tab.page.createCDPSession();
      await cdp.send('Network.setBypassServiceWorker', { bypass: true });
    }
    if (beforeLoad) await tab.page.evaluateOnNewDocument(beforeLoad);
    // Firefox over WebDriver BiDi has no mobile emulation; the ratio and size are what count.
    const mobile = this.chromium && touch;
    await tab.page.setViewport({ width, height, deviceScaleFactor: ratio, isMobile: mobile,
      hasTouch: mobile });
    await tab.goto(url);
    return tab;
  }

  // Whether the browser still answers; what it said on the way out when it does not.
  alive() { return this.browser.connected; }
  lastWords() { return ''; }

  close() { return this.browser.close(); }
}

// Debian's chromium, headless; as root it needs --no-sandbox.
async function chromium(language) {
  const args = [`--lang=${language}`, `--accept-lang=${language}`, '--no-first-run',
    '--no-default-browser-check'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true,
    args });
  return new PuppeteerSession(browser, true);
}

// Debian's firefox-esr, headless, over WebDriver BiDi.
async function firefox(language) {
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: '/usr/bin/firefox-esr',
    headless: true,
    extraPrefsFirefox: { 'intl.accept_languages': language, 'intl.locale.requested': language },
  });
  return new PuppeteerSession(browser, false);
}

// WebKitGTK's keys by the names puppeteer gives them.
const webKitKeys = { Enter: Key.ENTER, Escape: Key.ESCAPE, Tab: Key.TAB, Shift: Key.SHIFT,
  Space: ' ' };

// The one window of a WebKitGTK session.
class WebKitTab {
  constructor(driver) {
    this.driver = driver;
  }

  // The tab a fresh page: a hash alone would only scroll the page that is there.
  async goto(url) {
    await this.driver.get('about:blank');
    await this.driver.get(url);
  }

  evaluate(fn, ...args) {
    return this.driver.executeScript(`return (${fn}).apply(null, arguments);`, ...args);
  }

  async click(selector) { await this.driver.findElement(By.css(selector)).click(); }
  focus(selector) {
    return this.evaluate((s) => document.querySelector(s).focus(), selector);
  }

  async type(selector, text) { await this.driver.findElement(By.css(selector)).sendKeys(text); }

  async key(name) {
    const [modifier, key] = name.includes('+') && name.length > 1 ? name.split('+') : [null, name];
    let actions = this.driver.actions();
    if (modifier) actions = actions.keyDown(webKitKeys[modifier]);
    actions = actions.sendKeys(webKitKeys[key] ?? key);
    if (modifier) actions = actions.keyUp(webKitKeys[modifier]);
    await actions.perform();
  }

  async screenshot(selector) {
    return Buffer.from(await this.driver.findElement(By.css(selector)).takeScreenshot(),
      'base64');
  }

  // The tab stays; the next open navigates it afresh.
  close() {}
}

class WebKitSession {
  constructor(driver, service, log, cleanup) {
    this.driver = driver;
    this.service = service;
    this.log = log;
    this.cleanup = cleanup;
    this.errors = null;   // WebKitWebDriver does not pass the page's console on
    this.tab = new WebKitTab(driver);
  }

  // The window is all page (see webkit() below): its size is the page's.
  async open(url, { width = 1000, height = 700 } = {}) {
    await this.driver.manage().window().setRect({ width, height });
    await this.tab.goto(url);
    return this.tab;
  }

  async alive() {
    try {
      await this.driver.getTitle();
      return true;
    } catch {
      return false;
    }
  }

  // The last lines the driver and its MiniBrowser wrote.
  lastWords() {
    const words = readFileSync(this.log, 'utf8').trimEnd();
    return words ? words.split('\n').slice(-15).join('\n') : '(nothing)';
  }

  async close() {
    await this.driver.quit().catch(() => {});   // a browser that ended has no session to end
    await this.service.kill();
    this.cleanup();
  }
}

// The language reaches WebKitGTK through the locale, which must exist: a Slovene one is made
// for the session from glibc's sources (Debian's locales) when the system has none. 'C' is a
// POSIX locale, as a machine without a language setting has.
async function webkit(language, ratio) {
  const folder = mkdtempSync(path.join(os.tmpdir(), 'webkit-locale-'));
  const env = { ...process.env, GDK_SCALE: String(ratio) };
  delete env.LANGUAGE;
  delete env.LANG;
  if (language === 'C') {
    env.LC_ALL = 'POSIX';
  } else if (language === 'en-US') {
    env.LC_ALL = 'C.UTF-8';   // WebKitGTK's English
  } else {
    const locale = `${language.replace('-', '_')}.UTF-8`;
    const made = spawnSync('localedef', ['-i', language.replace('-', '_'), '-f', 'UTF-8',
      path.join(folder, locale)]);
    if (made.status !== 0) throw new Error(`localedef ${locale}: ${made.stderr}`);
    env.LOCPATH = folder;
    env.LC_ALL = locale;
  }
  // The driver's output and its browser's, kept for when the browser ends on its own.
  const log = path.join(folder, 'driver.log');
  const output = openSync(log, 'w');
  const service = new remote.DriverService.Builder('/usr/bin/WebKitWebDriver')
    .setHostname('127.0.0.1').setEnvironment(env).setStdio(['ignore', output, output]).build();
  const address = await service.start();
  const capabilities = new Capabilities();
  capabilities.setBrowserName('MiniBrowser');
  capabilities.set('webkitgtk:browserOptions', {
    binary: '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
    // Full-screen: without its toolbar, whose width would keep the window from a phone's.
    args: ['--automation', '--full-screen'],
  });
  const driver = await WebDriver.createSession(new http.Executor(new http.HttpClient(address)),
    capabilities);
  return new WebKitSession(driver, service, log,
    () => rmSync(folder, { recursive: true, force: true }));
}

// Each engine's sessions, in the order they run, each started only when its turn comes.
// `ratios` null: any ratio, set per tab.
const session = (language, ratios, start) => ({ language, ratios, start });
export const engines = {
  chromium: ['en-US', 'sl-SI'].map((l) => session(l, anyRatio, () => chromium(l))),
  firefox: ['en-US', 'sl-SI'].map((l) => session(l, anyRatio, () => firefox(l))),
  webkit: [['en-US', 1], ['sl-SI', 2], ['C', 3]].map(([l, r]) =>
    session(l, [r], () => webkit(l, r))),
};
