// The browser cases: node cases.mjs CASE [ARGUMENT]. Each serves the built
// site, opens it in headless Chromium and plays it as a person would; see
// harness.mjs. Exits 1 with what went wrong.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { facts, until, withSite } from './harness.mjs';

const artifacts = process.env.WEB_ARTIFACTS || mkdtempSync(join(tmpdir(), 'quorvel-web-'));

// Compares screenshots, by screen name, with the frames the Linux build's
// painter paints at the same moments, in the same classic frame.
function matchFrames(ratio, shots) {
  const files = Object.entries(shots).map(([screen, file]) => `${screen}=${file}`);
  try {
    const said = execFileSync(process.env.FRAMES_MATCH, ['--framed', '--scale', String(ratio), ...files]);
    process.stdout.write(said);
  } catch (failure) {
    process.stdout.write(failure.stdout || '');
    throw new Error(`the page's frames at ratio ${ratio} differ from the painter's (screenshots in ${artifacts})`);
  }
}

async function shot(page, name) {
  const file = join(artifacts, `${name}.png`);
  await page.screenshot(file);
  return file;
}

async function expectEnded(page) {
  await until('the end page', () => page.evaluate(`!document.getElementById('ended').hidden`));
  const ended = await page.evaluate(`({
    text: document.getElementById('ended').innerText.trim().split('\\n').filter(Boolean),
    focused: document.activeElement.textContent,
    window: !!document.getElementById('window'),
    closeTried: __probe.seen.closeTried,
  })`);
  assert.deepEqual(ended, {
    text: ['Quorvel har avslutats.', 'Spela igen'],
    focused: 'Spela igen',
    window: false,
    closeTried: 1,
  });
  // Nothing is left running: the alarm's worker is gone, and so is the
  // sound, if the show made any.
  await until('the audio to close', () =>
    page.evaluate(`__probe.seen.contexts.every(({ context }) => context.state === 'closed')`));
  if (await page.evaluate('__probe.virtualTime'))
    assert.ok(await page.evaluate('__probe.seen.alarms.every((a) => a.terminated && a.due === null)'));
}

const cases = {
  // The seven screens against the painter's, by mouse, at `ratio` device
  // pixels to a model pixel, and the two beeps on the way. At 2 the page
  // is zoomed out to 1 and back in the middle of the show, and the frames
  // must follow.
  async frames(argument) {
    const ratio = Number(argument);
    await withSite(async ({ open }) => {
      const page = await open({ ratio });
      const shots = { [ratio]: {}, 1: {} };
      let now = ratio;
      for (const step of facts.steps) {
        if (step.click) {
          await page.click(step.click);
          // The press brought the sound, which starts within moments.
          await until('the sound to start', () =>
            page.evaluate(`__probe.seen.contexts.every(({ context }) => context.state === 'running')`));
        } else if (step.to !== undefined) {
          await page.advanceTo(step.to);
        } else {
          if (ratio !== 1 && step.shot === '4-binary') {
            now = 1;
            await page.setRatio(1);
          } else if (ratio !== 1 && step.shot === '5-deletion') {
            now = ratio;
            await page.setRatio(ratio);
          }
          shots[now][step.shot] = await shot(page, `${step.shot}@${now}`);
        }
      }
      for (const [r, files] of Object.entries(shots)) {
        if (Object.keys(files).length)
          matchFrames(Number(r), files);
      }
      assert.deepEqual(await page.evaluate('__probe.seen.tones.map((t) => [t.at, t.state])'),
        facts.beeps.map((at) => [at, 'running']), 'a mouse press on "Börja" brings the sound for both beeps');
      // The error box's own close button ends the show.
      await page.click(ratio === 1 ? facts.buttons.x : facts.buttons.close);
      await expectEnded(page);
    });
  },

  // The whole show by keyboard alone, its two beeps, and the page's
  // buttons for screen readers following the show's.
  async keyboard() {
    await withSite(async ({ open }) => {
      const page = await open();
      const mirror = async () => (await page.mirror()).map((b) => (b.focused ? '*' : '') + b.caption + (b.disabled ? ' (disabled)' : ''));
      assert.deepEqual(await mirror(), ['*Börja', 'Avbryt'], 'the start screen, "Börja" focused');
      assert.equal(await page.evaluate('document.activeElement.id'), 'window', 'the show has the focus');

      // Return and Escape do nothing; the arrows and Tab move the focus,
      // the keyboard's auto-repeat not again. The sound waits for the
      // first gesture, which Escape is not.
      const contexts = () => page.evaluate('__probe.seen.contexts.length');
      const presented = await page.evaluate('__probe.seen.presented.length');
      await page.key('Escape');
      assert.equal(await contexts(), 0, 'no sound before the first gesture');
      await page.key('Enter');
      assert.equal(await contexts(), 1, 'the sound made in the first gesture');
      assert.equal(await page.evaluate('__probe.seen.presented.length'), presented, 'Return and Escape change nothing');
      await page.key('Tab', { release: false });
      await page.key('Tab', { repeat: true });
      assert.deepEqual(await mirror(), ['Börja', '*Avbryt']);
      await page.key('Tab', { shift: true });
      assert.deepEqual(await mirror(), ['*Börja', 'Avbryt']);
      await page.key('ArrowRight');
      await page.key('ArrowUp');
      assert.deepEqual(await mirror(), ['*Börja', 'Avbryt']);
      assert.equal(await page.evaluate('scrollX + scrollY'), 0, 'the keys never scroll the page');
      assert.equal(await page.evaluate('document.activeElement.id'), 'window', 'Tab never leaves the show');
      assert.deepEqual(await page.evaluate(`__probe.seen.keys.filter((k) => !k.kept).map((k) => k.key)`), ['Escape', 'Enter'],
        'the browser acts on no key the show takes');

      await page.key('Space');
      assert.deepEqual(await mirror(), [], '"Börja" pressed: the scan has no buttons');
      assert.equal(await contexts(), 1);
      await until('the sound to start', () => page.evaluate(`__probe.seen.contexts[0].context.state === 'running'`));

      // Each beep is heard, at its time.
      for (const at of facts.beeps) {
        await page.advanceTo(at);
        await until(`the beep at ${at} ms`, () => page.evaluate(`__probe.seen.heard.some((h) => h.at === ${at} && h.peak > 0.1)`));
      }
      assert.deepEqual(await page.evaluate('__probe.seen.tones.map((t) => [t.at, t.state])'), facts.beeps.map((at) => [at, 'running']));
      assert.deepEqual(await mirror(), ['*OK']);
      await page.key('Space');
      assert.deepEqual(await mirror(), ['*Stäng', 'Information >> (disabled)', 'X']);
      await page.key('Tab');
      assert.deepEqual(await mirror(), ['Stäng', 'Information >> (disabled)', '*X']);
      await page.key('Tab', { shift: true });
      await page.key('Space');
      await expectEnded(page);

      // "Spela igen" plays the show anew, in a new page.
      await page.evaluate('window.__played = true');
      await page.key('Space');
      await until('the show anew', () => page.evaluate('!window.__played && !!window.__probe && __probe.seen.presented.length > 0'));
      assert.deepEqual(await mirror(), ['*Börja', 'Avbryt']);
    });
  },

  // The pointer: a release outside the window still reaches the show, the
  // title bar carries the window, a screen reader's press presses the
  // show's button, and the title bar's close control ends the show. Also
  // the window's activation: another tab in front, or a click on the page
  // around the window, greys its title bar, and coming back makes it the
  // active one's again.
  async pointer() {
    await withSite(async ({ browser, open }) => {
      const page = await open();
      const [tx, ty] = facts.buttons.titleBar;
      const titleBar = () => page.evaluate(`[...document.getElementById('screen').getContext('2d')
        .getImageData(${tx}, ${ty}, 1, 1).data].join()`);
      const active = await titleBar();
      const other = await browser.send('Target.createTarget', { url: 'about:blank' });
      await until('the title bar to go grey', async () => (await titleBar()) !== active);
      await browser.send('Target.closeTarget', other);
      await page.send('Page.bringToFront');
      await until('the title bar active again', async () => (await titleBar()) === active);
      // A click on the page around the window leaves no window active.
      await page.click([-20, -20]);
      assert.notEqual(await titleBar(), active);
      await page.click(facts.buttons.titleBar);
      assert.equal(await titleBar(), active);

      // Held on "Avbryt" and let go off the window: the button springs
      // back and the show goes on; the focus, which the press gave to
      // "Avbryt", goes back to "Börja" by key.
      await page.mouse('mousePressed', facts.buttons.cancel);
      await page.mouse('mouseMoved', [-20, -20]);
      await page.mouse('mouseReleased', [-20, -20]);
      await page.key('Tab', { shift: true });
      matchFrames(1, { '1-start': await shot(page, 'released-outside') });

      const before = await page.canvasRect();
      await page.mouse('mousePressed', [tx, ty]);
      await page.mouse('mouseMoved', [tx + 40, ty + 30]);
      await page.mouse('mouseReleased', [tx + 40, ty + 30]);
      const after = await page.canvasRect();
      assert.deepEqual([after.x - before.x, after.y - before.y], [40, 30], 'the window follows its title bar');

      await page.evaluate(`document.querySelector('#buttons button').click()`);
      assert.deepEqual(await page.mirror(), [], '"Börja" pressed from its mirror: the scan has begun');
      await page.advanceTo(facts.stages[0].intervalMs * 3);

      await page.click(facts.buttons.closeControl);
      await expectEnded(page);
    });
  },

  // The disk scan in real time behind another tab, where Chrome holds the
  // page's own timers back to once a second: every tick reaches the
  // canvas within 30 ms of its due time. The tab goes behind first and the
  // scan is started from the page's button for screen readers, so that
  // opening the other tab, which keeps both cores busy for a moment, is
  // over before the ticks are timed. The web server is gone by then: once
  // loaded, the show needs nothing more from it.
  async hidden_tab() {
    await withSite(async ({ browser, server, open }) => {
      const page = await open({ virtualTime: false });
      await until('the whole site loaded', () => page.hasEverything(server.origin));
      await server.stop();
      await browser.send('Target.createTarget', { url: 'about:blank' });
      assert.equal(await page.evaluate('document.visibilityState'), 'hidden');
      // The page's own timers are held back now, or this case proves
      // nothing: ask for 20 ms five times over.
      const held = page.evaluate(`new Promise((done) => {
        const gaps = [];
        let last = performance.now();
        const again = () => {
          const now = performance.now();
          gaps.push(now - last);
          last = now;
          if (gaps.length < 5) setTimeout(again, 20); else done(gaps);
        };
        setTimeout(again, 20);
      })`);
      // "Börja" pressed: the scan's grid counts from the moment the show
      // reads the clock for the press, just after this.
      const start = await page.evaluate(`(() => {
        const before = performance.now();
        document.querySelector('#buttons button').click();
        return before;
      })()`);

      // The scan is the first stage.
      const { intervalMs, ticks } = facts.stages[0];
      const end = start + ticks * intervalMs;
      await until('the scan to end', () => page.evaluate(`__probe.seen.presented.at(-1) >= ${end - 50}`));
      const gaps = await held;
      assert.ok(Math.max(...gaps) > 900, `the hidden page's timers are not throttled: ${gaps.map(Math.round)}`);

      // Each tick's first rectangle on the canvas.
      const presented = await page.evaluate(`__probe.seen.presented.filter((t) => t > ${start})`);
      const late = [];
      for (let k = 1; k <= ticks; k++) {
        const due = start + k * intervalMs;
        const first = presented.find((t) => t >= due);
        late.push(first === undefined ? Infinity : Math.round((first - due) * 10) / 10);
      }
      // A tick held back by the machine itself, which was stalled about
      // then (within 250 ms, as a busy machine's stalls come in bursts and
      // strike its threads unevenly) for as long as the tick is late beyond
      // the 30 ms, is not the page's doing; ticks held by Chrome's
      // throttling, late by up to a second, have no such stalls beside
      // them.
      // A stall is told of once it is over.
      const last = presented.at(-1);
      await until('the stalls up to the last tick', () => page.evaluate(`__probe.seen.controlHeard > ${last + 100}`));
      const stalls = await page.evaluate('__probe.seen.stalls');
      const excused = late.map((ms, i) => {
        const due = start + (i + 1) * intervalMs;
        return stalls.some((s) => s.end >= due - 250 && s.end - s.length <= due + ms + 250 && s.length >= ms - 30);
      });
      console.log(`ticks late by (ms): ${late.map((ms, i) => ms + (excused[i] ? ' (the machine stalled)' : '')).join(' ')}`);
      console.log(`the machine's stalls over 5 ms: ${stalls.map((s) => Math.round(s.length)).join(' ') || 'none'}`);
      assert.ok(late.every((ms, i) => ms <= 30 || excused[i]), 'every tick within 30 ms of its due time');
    });
  },
};

const [name, argument] = process.argv.slice(2);
if (!cases[name]) {
  console.error(`usage: cases.mjs ${Object.keys(cases).join('|')} [ARGUMENT]`);
  process.exit(2);
}
mkdirSync(artifacts, { recursive: true });
try {
  await cases[name](argument);
  console.log(`web.${name}${argument ? ' ' + argument : ''}: passed`);
} catch (failure) {
  console.error(failure);
  process.exit(1);
}
