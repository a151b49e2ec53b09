// The page's budgets, measured in Debian's chromium headless as a phone (a benchmark, never a
// test): what the page loads (compressed), the first frame after navigation (cold), frame
// times and the game's own work per frame during an autoplay, and memory.
//
//   node bench/web/budgets.mjs --server http://127.0.0.1:PORT [--seconds 60]
import { createRequire } from 'node:module';
const require = createRequire(new URL('../../tests/web/package.json', import.meta.url));
const { chromium } = require('playwright-core');

const args = Object.fromEntries(process.argv.slice(2).reduce((pairs, a, i, all) =>
  (a.startsWith('--') ? [...pairs, [a.slice(2), all[i + 1]]] : pairs), []));
const seconds = Number(args.seconds || 60);
const browser = await chromium.launch({
  executablePath: process.env.VORREL_CHROMIUM || '/usr/bin/chromium',
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync', '--enable-precise-memory-info'],
});
try {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3,
                                             isMobile: true, hasTouch: true });
  const page = await context.newPage();
  let bytes = 0;
  page.on('response', async (r) => {
    const length = Number(r.headers()['content-length'] || 0);
    bytes += length;
  });
  let firstFrame = null;
  page.on('console', (m) => {
    const hit = /first frame \(window\): ([\d.]+) ms/.exec(m.text());
    if (hit && firstFrame === null) firstFrame = Number(hit[1]);
  });
  const t0 = Date.now();
  await page.goto(`${args.server}/?autoplay=1&seed=11`);
  await page.waitForFunction(() => document.getElementById('loading') === null, null, { timeout: 30000 });
  const navToRuntime = Date.now() - t0;
  // Frame to frame, as the browser paints them, during the autoplay.
  const frames = await page.evaluate((ms) => new Promise((resolve) => {
    const times = [];
    const end = performance.now() + ms;
    const step = (t) => { times.push(t); if (t < end) requestAnimationFrame(step); else resolve(times); };
    requestAnimationFrame(step);
  }), seconds * 1000);
  const gaps = frames.slice(1).map((t, i) => t - frames[i]).sort((a, b) => a - b);
  const median = gaps[Math.floor(gaps.length / 2)];
  const over20 = gaps.filter((g) => g > 20).length / gaps.length;
  const memory = await page.evaluate(() => ({
    heap: performance.memory ? performance.memory.usedJSHeapSize : 0,
    wasm: typeof wasmMemory !== 'undefined' ? wasmMemory.buffer.byteLength : (Module.HEAP8 ? Module.HEAP8.length : 0),
  }));
  const mb = (n) => (n / 1048576).toFixed(1);
  console.log(`loaded (compressed, as sent): ${mb(bytes)} MB`);
  console.log(`navigation to runtime ready: ${navToRuntime} ms; first frame drawn at ${firstFrame} ms after the program started`);
  console.log(`frames: ${gaps.length}, median ${median.toFixed(2)} ms, over 20 ms ${(over20 * 100).toFixed(2)} %`);
  console.log(`memory: JS heap ${mb(memory.heap)} MB + wasm ${mb(memory.wasm)} MB`);
} finally {
  await browser.close();
}
