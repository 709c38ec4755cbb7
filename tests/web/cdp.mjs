// Debian's Chromium, headless, driven over the DevTools protocol through a
// pipe (--remote-debugging-pipe): no test driver to install and no port
// to open. Messages are JSON, each ended by a NUL byte; a session's
// messages carry its id (flat sessions).

import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export const chromiumPath = process.env.CHROMIUM || '/usr/bin/chromium';

// Flags that work here: as root, without a GPU, and with nothing of
// Chromium's own reaching out to the network (the machine has none, and a
// refused connection is noise). Nothing that turns off the throttling of
// hidden tabs: the show must keep its time in spite of it.
const flags = [
  '--headless',
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--no-default-browser-check',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--disable-extensions',
  '--mute-audio',
  '--force-color-profile=srgb',
  '--remote-debugging-pipe',
];

export class Browser {
  static async launch(extraFlags = []) {
    const profile = mkdtempSync(join(tmpdir(), 'quorvel-chromium-'));
    const child = spawn(chromiumPath, [...flags, ...extraFlags, `--user-data-dir=${profile}`, 'about:blank'], {
      stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'],
    });
    const browser = new Browser(child, profile);
    await browser.send('Target.setDiscoverTargets', { discover: true });
    return browser;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.waiting = new Map();
    this.listeners = [];
    this.stderr = '';
    child.stderr.on('data', (d) => {
      this.stderr = (this.stderr + d).slice(-20000);
    });
    let buffered = '';
    child.stdio[4].on('data', (chunk) => {
      buffered += chunk.toString('utf8');
      let end;
      while ((end = buffered.indexOf('\0')) >= 0) {
        this.receive(JSON.parse(buffered.slice(0, end)));
        buffered = buffered.slice(end + 1);
      }
    });
    this.exited = new Promise((resolve) => child.on('exit', resolve));
    this.exited.then(() => {
      for (const { reject } of this.waiting.values())
        reject(new Error('Chromium exited:\n' + this.stderr));
      this.waiting.clear();
    });
  }

  receive(message) {
    if (message.id !== undefined) {
      const waiter = this.waiting.get(message.id);
      this.waiting.delete(message.id);
      if (message.error)
        waiter.reject(new Error(`${waiter.method}: ${message.error.message}`));
      else
        waiter.resolve(message.result);
      return;
    }
    for (const listener of [...this.listeners]) {
      if (listener.method === message.method && (listener.sessionId === undefined || listener.sessionId === message.sessionId))
        listener.handle(message.params, message.sessionId);
    }
  }

  send(method, params = {}, sessionId) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId)
      message.sessionId = sessionId;
    this.child.stdio[3].write(JSON.stringify(message) + '\0');
    return new Promise((resolve, reject) => this.waiting.set(id, { resolve, reject, method }));
  }

  // Calls handle(params, sessionId) for every such event, of one session
  // or of all; returns a function that stops it.
  on(method, handle, sessionId) {
    const listener = { method, handle, sessionId };
    this.listeners.push(listener);
    return () => {
      this.listeners = this.listeners.filter((l) => l !== listener);
    };
  }

  async close() {
    // Chromium may be gone before it answers.
    await Promise.race([this.send('Browser.close').catch(() => {}), this.exited]);
    const killed = setTimeout(() => this.child.kill('SIGKILL'), 10000);
    await this.exited;
    clearTimeout(killed);
    rmSync(this.profile, { recursive: true, force: true });
  }
}
