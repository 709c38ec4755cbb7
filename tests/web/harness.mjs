// What every browser case does: serve the built site from 127.0.0.1 with
// python3's http.server, as a person would, open it in headless Chromium
// with the probe (probe.js) in it, and drive it as a person would, by
// real pointer and key events. Every request the page or its worker makes
// is noted, and a case fails on any that leaves the site, and on any error
// or warning the page or the browser reports about it.

import { spawn } from 'node:child_process';
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { connect } from 'node:net';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { Browser } from './cdp.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const facts = JSON.parse(readFileSync(process.env.WEB_FACTS, 'utf8'));
export const site = process.env.WEB_SITE;

// Waits for a condition, never for a time: the case's own time limit
// (CTest's) is the only one.
export async function until(what, check) {
  for (let tries = 0; ; tries++) {
    const value = await check();
    if (value)
      return value;
    await new Promise((resolve) => setTimeout(resolve, Math.min(5 * tries, 50)));
    if (tries === 600)
      console.log(`still waiting for ${what}`);
  }
}

function connectable(port) {
  return new Promise((resolve) => {
    const socket = connect(port, '127.0.0.1', () => {
      socket.end();
      resolve(true);
    });
    socket.on('error', () => resolve(false));
  });
}

export async function serve(folder = site) {
  const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', folder], {
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  let said = '';
  server.stdout.on('data', (d) => (said += d));
  const port = await until('the web server', () => Number((said.match(/port (\d+)/) || [])[1]));
  await until('the web server to accept connections', () => connectable(port));
  return {
    origin: `http://127.0.0.1:${port}`,
    // Resolves once nothing answers at the server's address any more.
    async stop() {
      server.kill();
      await until('the web server to stop', async () => !(await connectable(port)));
    },
  };
}

// What Chrome says when the page tries to close a window it did not open,
// as it does at the end of the show; and of the tests' own listening to
// the sound and reading the canvas back.
const expectedWarnings = [
  'Scripts may close only the windows that were opened by them.',
  'The ScriptProcessorNode is deprecated.',
  'Canvas2D: Multiple readback operations using getImageData',
];

const keys = {
  Tab: { key: 'Tab', code: 'Tab', windowsVirtualKeyCode: 9 },
  Space: { key: ' ', code: 'Space', windowsVirtualKeyCode: 32, text: ' ' },
  Enter: { key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13, text: '\r' },
  Escape: { key: 'Escape', code: 'Escape', windowsVirtualKeyCode: 27 },
  ArrowLeft: { key: 'ArrowLeft', code: 'ArrowLeft', windowsVirtualKeyCode: 37 },
  ArrowUp: { key: 'ArrowUp', code: 'ArrowUp', windowsVirtualKeyCode: 38 },
  ArrowRight: { key: 'ArrowRight', code: 'ArrowRight', windowsVirtualKeyCode: 39 },
  ArrowDown: { key: 'ArrowDown', code: 'ArrowDown', windowsVirtualKeyCode: 40 },
};

export class Page {
  // A new tab at `url`, `ratio` device pixels to a CSS pixel, running on
  // virtual time or real time; resolves once the first frame is on the
  // canvas.
  static async open(browser, url, { ratio = 1, virtualTime = true } = {}) {
    const { targetId } = await browser.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await browser.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(browser, targetId, sessionId);
    await page.watchRequests(sessionId);
    // Workers too, each paused until its requests are watched.
    browser.on('Target.attachedToTarget', async ({ sessionId: worker }) => {
      try {
        await page.watchRequests(worker);
        await browser.send('Runtime.runIfWaitingForDebugger', {}, worker);
      } catch {
        // The worker went with its page, or the browser closed.
      }
    }, sessionId);
    await page.send('Target.setAutoAttach', { autoAttach: true, waitForDebuggerOnStart: true, flatten: true });
    await page.send('Page.enable');
    await page.send('Runtime.enable');
    browser.on('Runtime.exceptionThrown', ({ exceptionDetails }) => page.errors.push(exceptionDetails.exception?.description || exceptionDetails.text), sessionId);
    browser.on('Runtime.consoleAPICalled', ({ type, args }) => {
      if (type === 'error' || type === 'warning')
        page.errors.push(args.map((a) => a.value ?? a.description).join(' '));
    }, sessionId);
    // The browser's own word on the page: a refused sound, a failed load.
    browser.on('Log.entryAdded', ({ entry }) => {
      if ((entry.level === 'error' || entry.level === 'warning') && !expectedWarnings.some((w) => entry.text.startsWith(w)))
        page.errors.push(entry.text);
    }, sessionId);
    await page.send('Log.enable');
    const probe = readFileSync(join(here, 'probe.js'), 'utf8');
    await page.send('Page.addScriptToEvaluateOnNewDocument', {
      source: `{ const virtualTime = ${virtualTime};\n${probe}\n}`,
    });
    await page.setRatio(ratio);
    await page.send('Page.navigate', { url });
    await until('the first frame', () => page.evaluate('window.__probe && __probe.seen.presented.length > 0'));
    return page;
  }

  constructor(browser, targetId, sessionId) {
    this.browser = browser;
    this.targetId = targetId;
    this.sessionId = sessionId;
    this.requests = [];
    this.urls = new Map();
    this.fetched = new Set();
    this.errors = [];
  }

  send(method, params) {
    return this.browser.send(method, params, this.sessionId);
  }

  close() {
    this.closed = true;
    return this.browser.send('Target.closeTarget', { targetId: this.targetId });
  }

  // A worker's script is asked for by the page and arrives in the
  // worker's session, so the two are matched across sessions.
  async watchRequests(sessionId) {
    this.browser.on('Network.requestWillBeSent', ({ requestId, request }) => {
      this.requests.push(request.url);
      this.urls.set(requestId, request.url);
    }, sessionId);
    this.browser.on('Network.loadingFinished', ({ requestId }) => this.fetched.add(this.urls.get(requestId)), sessionId);
    await this.browser.send('Network.enable', {}, sessionId);
  }

  // Whether every file of the site has reached the page.
  hasEverything(origin) {
    return readdirSync(site).every((file) =>
      this.fetched.has(`${origin}/${file}`) || (file === 'index.html' && this.fetched.has(`${origin}/`)));
  }

  // Every request that went anywhere but `origin`. The probe's own worker
  // comes from a blob: of the page, which is no request at all.
  foreignRequests(origin) {
    return this.requests.filter((url) => !url.startsWith(origin + '/') && !url.startsWith('blob:' + origin + '/'));
  }

  async evaluate(expression) {
    const { result, exceptionDetails } = await this.send('Runtime.evaluate', {
      expression,
      returnByValue: true,
      awaitPromise: true,
    });
    if (exceptionDetails)
      throw new Error(`${expression}: ${exceptionDetails.exception?.description || exceptionDetails.text}`);
    return result.value;
  }

  setRatio(ratio) {
    return this.send('Emulation.setDeviceMetricsOverride', {
      width: 800,
      height: 600,
      deviceScaleFactor: ratio,
      mobile: false,
    });
  }

  advanceTo(milliseconds) {
    return this.evaluate(`__probe.advanceTo(${milliseconds})`);
  }

  // The canvas on the page, in CSS pixels; null once it has left.
  canvasRect() {
    return this.evaluate(`(() => {
      const c = document.getElementById('screen');
      if (!c || !c.isConnected) return null;
      const r = c.getBoundingClientRect();
      return { x: r.left, y: r.top, width: r.width, height: r.height };
    })()`);
  }

  // A point of the show's surface, in model pixels, on the page.
  async onPage([x, y]) {
    const r = await this.canvasRect();
    return { x: r.x + (x * r.width) / facts.width, y: r.y + (y * r.height) / facts.height };
  }

  async mouse(type, point, button = 'left') {
    const at = await this.onPage(point);
    await this.send('Input.dispatchMouseEvent', { type, x: at.x, y: at.y, button, clickCount: 1 });
  }

  async click(point) {
    await this.mouse('mousePressed', point);
    await this.mouse('mouseReleased', point);
  }

  async key(name, { shift = false, repeat = false, release = true } = {}) {
    const k = keys[name];
    const modifiers = shift ? 8 : 0;
    await this.send('Input.dispatchKeyEvent', {
      ...k,
      type: k.text ? 'keyDown' : 'rawKeyDown',
      modifiers,
      autoRepeat: repeat,
    });
    if (release)
      await this.send('Input.dispatchKeyEvent', { ...k, type: 'keyUp', modifiers, text: undefined });
  }

  // What the screen shows of the window, in device pixels, as a PNG file.
  async screenshot(path) {
    const r = await this.canvasRect();
    const { data } = await this.send('Page.captureScreenshot', {
      format: 'png',
      clip: { ...r, scale: 1 },
    });
    writeFileSync(path, Buffer.from(data, 'base64'));
  }

  // The page's buttons for screen readers: caption, disabled, and whether
  // the window names it as the focused one.
  mirror() {
    return this.evaluate(`(() => {
      const owner = document.getElementById('window');
      const focused = owner && owner.getAttribute('aria-activedescendant');
      return [...document.querySelectorAll('#buttons button')].map((b) => ({
        caption: b.textContent, disabled: b.disabled, focused: b.id === focused }));
    })()`);
  }
}

// Runs `play` with a served site and a browser, and closes both however it
// ends; fails if the page asked for anything outside the site.
export async function withSite(play, { flags = [] } = {}) {
  const server = await serve();
  const browser = await Browser.launch(flags);
  const pages = [];
  try {
    await play({ browser, server, open: async (options) => {
      const page = await Page.open(browser, server.origin + '/', options);
      pages.push(page);
      return page;
    } });
    for (const page of pages) {
      // Nothing kept in the browser either.
      if (!page.closed && await page.evaluate('!!document.cookie || localStorage.length > 0 || sessionStorage.length > 0'))
        throw new Error('the page kept a cookie or stored something');
      const foreign = page.foreignRequests(server.origin);
      if (foreign.length)
        throw new Error(`requests outside the site: ${foreign.join(', ')}`);
      if (page.errors.length)
        throw new Error(`errors or warnings on the page: ${JSON.stringify(page.errors)}`);
    }
  } finally {
    await browser.close();
    await server.stop();
  }
}
