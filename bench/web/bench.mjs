// The web site's benchmark: node bench/web/bench.mjs [--quick] OUT_BASE.
// Serves build-web/site and plays it in headless Chromium through the
// browser cases' harness (tests/web), then writes OUT_BASE.md and
// OUT_BASE.json. See bench/README.md for what each row means.

import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { facts, site, until, withSite } from '../../tests/web/harness.mjs';

const quick = process.argv.includes('--quick');
const out = process.argv.filter((a) => !a.startsWith('--')).at(-1);
const loads = quick ? 3 : 15;
const sizeTarget = 250 * 1024;
const tickTarget = 1.0;

const quantile = (values, q) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
};
const ms = (v) => v.toFixed(1);
const fine = (v) => v.toFixed(3);
const kb = (bytes) => (bytes / 1024).toFixed(1) + ' KB';

// The site as a browser downloads it, each file alone and gzipped.
const files = readdirSync(site).map((name) => {
  const bytes = readFileSync(join(site, name));
  return { name, raw: bytes.length, gzipped: gzipSync(bytes, { level: 9 }).length };
});
const raw = files.reduce((n, f) => n + f.raw, 0);
const gzipped = files.reduce((n, f) => n + f.gzipped, 0);

const result = { quick, files, raw, gzipped, loads: [], stages: [] };
await withSite(async ({ open }) => {
  // Load to first frame: from the start of the navigation (the page's
  // time origin) to the first pixels on the canvas, in real time, a new
  // tab each time; the first load is the only one with a cold cache.
  for (let i = 0; i < loads; i++) {
    const page = await open({ virtualTime: false });
    result.loads.push(await page.evaluate('__probe.seen.presented[0]'));
    await page.close();
  }
  // The whole show on virtual time, each wake-up timed on the real clock:
  // the ticks' handlers, the paint, the conversion to the canvas's bytes
  // and putImageData.
  const page = await open();
  await page.click(facts.buttons.begin);
  await page.advanceTo(facts.stages.at(-1).end);
  await until('the last tick', () => page.evaluate(`__probe.seen.wakes.at(-1).at >= ${facts.stages.at(-1).end}`));
  const wakes = await page.evaluate('__probe.seen.wakes');
  let from = 0;
  for (const stage of facts.stages) {
    const costs = wakes.filter((w) => w.at > from && w.at <= stage.end).map((w) => w.cost);
    const mean = costs.reduce((a, b) => a + b, 0) / costs.length;
    result.stages.push({ name: stage.name, ticks: costs.length, mean, p99: quantile(costs, 0.99), max: Math.max(...costs) });
    from = stage.end;
  }
});

const [cold, ...warm] = result.loads;
const rows = [
  ['site: size', `${kb(raw)} raw`, `${kb(gzipped)} gzipped`, files.map((f) => `${f.name} ${kb(f.raw)} / ${kb(f.gzipped)}`).join('; '), '≤ 250 KB gzipped', gzipped <= sizeTarget ? 'PASS' : 'MISS'],
  ['load to first frame', `cold ${ms(cold)} ms`, warm.length ? `median ${ms(quantile(warm, 0.5))} ms warm` : '-', `${result.loads.length} loads, a new tab each; range ${ms(Math.min(...result.loads))}..${ms(Math.max(...result.loads))} ms`, '-', '-'],
  // The page's clock counts tenths of a millisecond, so a single cheap
  // tick reads 0 or 0.1: the mean over the stage is the finer figure.
  ...result.stages.map((s) => [`${s.name}: one tick's wake-up`, `p99 ${ms(s.p99)} ms`, `mean ${fine(s.mean)} ms`, `${s.ticks} wake-ups; max ${ms(s.max)} ms; the page's clock reads to 0.1 ms`, `p99 < ${tickTarget} ms`, s.p99 < tickTarget ? 'PASS' : 'MISS']),
];
const os = await import('node:os');
// Other work on a shared machine shows in the tails of the timings.
const machine = `${os.cpus().length} cores, ${os.cpus()[0].model}, load average ${os.loadavg()[0].toFixed(2)} at the end`;
const md = [
  `Quorvel web benchmark, ${quick ? 'quick' : 'full'} run, ${new Date().toISOString().slice(0, 16).replace('T', ' ')} UTC  `,
  `Machine: ${machine}; Chromium headless, software rendering  `,
  '',
  '| measure | measured | also | detail | target | result |',
  '|---|---|---|---|---|---|',
  ...rows.map((r) => `| ${r.join(' | ')} |`),
  '',
].join('\n');
writeFileSync(out + '.md', md);
writeFileSync(out + '.json', JSON.stringify(result, null, 2) + '\n');
process.stdout.write(md);
