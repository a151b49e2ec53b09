// The page's budgets, measured in Debian's chromium headless as a phone (a benchmark, never a
// test): what the page loads (compressed), the first frame after navigation (cold), frame
// times and the game's own work per frame during an autoplay, and memory. Each run is a new
// browser (cold); with several runs the last lines give each figure's min and median.
//
//   node bench/web/budgets.mjs --server http://127.0.0.1:PORT [--seconds 60] [--runs 3] [--query '&k=v']
// (bench/web/budgets starts the server itself.)
import { createRequire } from 'node:module';
const require = createRequire(new URL('../../tests/web/package.json', import.meta.url));
const { chromium } = require('playwright-core');

const args = Object.fromEntries(process.argv.slice(2).reduce((pairs, a, i, all) =>
  (a.startsWith('--') ? [...pairs, [a.slice(2), all[i + 1]]] : pairs), []));
const seconds = Number(args.seconds || 60);
const runs = Number(args.runs || 1);
const query = args.query || '';

const sorted = (xs) => [...xs].sort((a, b) => a - b);
const quantile = (xs, q) => { const s = sorted(xs); return s[Math.min(s.length - 1, Math.floor(s.length * q))]; };
const mb = (n) => n / 1048576;

async function measure() {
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
    page.on('response', (r) => { bytes += Number(r.headers()['content-length'] || 0); });
    let firstFrame = null;
    page.on('console', (m) => {
      const hit = /first frame \(window\): ([\d.]+) ms/.exec(m.text());
      if (hit && firstFrame === null) firstFrame = Number(hit[1]);
    });
    const t0 = Date.now();
    await page.goto(`${args.server}/?autoplay=1&seed=11${query}`);
    await page.waitForFunction(() => document.getElementById('loading') === null, null, { timeout: 30000 });
    const navToRuntime = Date.now() - t0;
    // Frame to frame, as the browser paints them, and the game's update + draw of each of its
    // frames in the same window (the page adds one figure a frame while this array is there).
    const { frames, work, canvas } = await page.evaluate((ms) => new Promise((resolve) => {
      const times = [];
      Module.vorrelFrameWork = [];
      const end = performance.now() + ms;
      const step = (t) => {
        times.push(t);
        if (t < end) { requestAnimationFrame(step); return; }
        const work = Module.vorrelFrameWork;
        delete Module.vorrelFrameWork;
        const c = document.getElementById('canvas');
        resolve({ frames: times, work, canvas: `${c.width}x${c.height}` });
      };
      requestAnimationFrame(step);
    }), seconds * 1000);
    const gaps = frames.slice(1).map((t, i) => t - frames[i]);
    const memory = await page.evaluate(() => ({
      heap: performance.memory ? performance.memory.usedJSHeapSize : 0,
      wasm: typeof wasmMemory !== 'undefined' ? wasmMemory.buffer.byteLength : (Module.HEAP8 ? Module.HEAP8.length : 0),
    }));
    return {
      loadedMb: mb(bytes),
      firstFrameMs: firstFrame === null ? NaN : navToRuntime + firstFrame,
      navToRuntime, firstFrame, canvas,
      frames: gaps.length,
      frameMedian: quantile(gaps, 0.5),
      over20: gaps.length ? 100 * gaps.filter((g) => g > 20).length / gaps.length : NaN,
      workFrames: work.length,
      workMedian: work.length ? quantile(work, 0.5) : NaN,
      workP99: work.length ? quantile(work, 0.99) : NaN,
      memoryMb: mb(memory.heap + memory.wasm), heapMb: mb(memory.heap), wasmMb: mb(memory.wasm),
    };
  } finally {
    await browser.close();
  }
}

const results = [];
for (let run = 1; run <= runs; run++) {
  const r = await measure();
  results.push(r);
  console.log(`run ${run}: canvas ${r.canvas}`);
  console.log(`  loaded (compressed, as sent): ${r.loadedMb.toFixed(1)} MB`);
  console.log(`  first frame: ${r.firstFrameMs.toFixed(0)} ms after navigation (runtime ready ${r.navToRuntime} ms + ` +
              `${r.firstFrame} ms after the program started)`);
  console.log(`  frame to frame: ${r.frames} frames, median ${r.frameMedian.toFixed(2)} ms, over 20 ms ${r.over20.toFixed(2)} %`);
  console.log(`  work per frame (update + draw): ${r.workFrames} frames, median ${r.workMedian.toFixed(2)} ms, ` +
              `p99 ${r.workP99.toFixed(2)} ms`);
  console.log(`  memory: JS heap ${r.heapMb.toFixed(1)} MB + wasm ${r.wasmMb.toFixed(1)} MB = ${r.memoryMb.toFixed(1)} MB`);
}
if (runs > 1) {
  const figures = [['loadedMb', 'loaded MB', 1], ['firstFrameMs', 'first frame ms', 0], ['frameMedian', 'frame median ms', 2],
                   ['over20', 'frames over 20 ms %', 2], ['workMedian', 'work median ms', 2], ['workP99', 'work p99 ms', 2],
                   ['memoryMb', 'memory MB', 1]];
  console.log(`over ${runs} runs (min / median):`);
  for (const [key, name, digits] of figures) {
    const xs = results.map((r) => r[key]);
    console.log(`  ${name}: ${Math.min(...xs).toFixed(digits)} / ${quantile(xs, 0.5).toFixed(digits)}`);
  }
}
