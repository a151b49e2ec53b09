// The page in a real browser: Debian's chromium, headless, driven by playwright-core as a phone
// (390 x 844 CSS px, DPR 3, touch), against the vorrel-server that serves it.
//
//   node tests/web/page-test.mjs --server http://127.0.0.1:PORT --sim PATH/vorrel-sim --out DIR
//
// Each case prints "ok NAME" or "FAIL NAME: why"; the exit status is 1 when any failed. Every
// wait is bounded; the browser is closed on every path.
import { chromium } from 'playwright-core';
import { spawnSync } from 'node:child_process';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { request } from 'node:http';

const args = Object.fromEntries(process.argv.slice(2).reduce((pairs, a, i, all) =>
  (a.startsWith('--') ? [...pairs, [a.slice(2), all[i + 1]]] : pairs), []));
const server = args.server;
const out = args.out || '.';
mkdirSync(out, { recursive: true });

const browserPath = process.env.VORREL_CHROMIUM || '/usr/bin/chromium';
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const problems = [];  // console errors and unhandled rejections of the whole run
const refused = [];  // the responses of 400 and above, newest last: the console names no address
let failed = 0;
let page;  // the phone's page of the cases that play in one tab

function check(cond, why) { if (!cond) throw new Error(why); }
async function runCase(name, body) {
  try {
    await body();
    console.log(`ok ${name}`);
  } catch (e) {
    failed++;
    console.log(`FAIL ${name}: ${e.message}`);
    if (page) await page.screenshot({ path: join(out, `failed-${name.replace(/\W+/g, '-')}.png`) }).catch(() => {});
  }
}

// A plain HTTP request to the server (the browser would normalise the paths we want to send).
function raw(method, path, body = null, headers = {}) {
  return new Promise((resolve) => {
    const u = new URL(server);
    const req = request({ host: u.hostname, port: u.port, method, path, headers, timeout: 5000 }, (res) => {
      let body = '';
      res.on('data', (d) => { body += d; });
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body }));
    });
    req.on('error', () => resolve({ status: 0, headers: {}, body: '' }));
    req.on('timeout', () => req.destroy());
    req.end(body);
  });
}

// A route of the server called as the page's player, with the session the page signed in with.
async function asPlayer(route, ticket) {
  const r = await raw('POST', route, '{}', { 'Content-Type': 'application/json', 'X-Session-Ticket': ticket });
  check(r.status === 200, `${route}: ${r.status} ${r.body}`);
  return JSON.parse(r.body);
}

async function openPage(context, query = '') {
  const page = await context.newPage();
  page.on('response', (r) => { if (r.status() >= 400) refused.push(`${r.status()} ${r.url()}`); });
  page.on('console', (m) => {
    if (m.type() !== 'error') return;
    // A refused backend call is an answer the game handles (a poll before sign-in, an offline
    // server): the browser still logs it. Anything else counts.
    if (/Failed to load resource: (the server responded with a status of 40[14]|net::ERR_(CONNECTION_REFUSED|INTERNET_DISCONNECTED))/.test(m.text())) return;
    const last = /Failed to load resource/.test(m.text()) && refused.length ? ` (${refused[refused.length - 1]})` : '';
    problems.push(`console: ${m.text()}${last}`);
  });
  page.on('pageerror', (e) => problems.push(`page error (${query}): ${e.message} ${(e.stack || '').split('\n').slice(1, 4).join(' ')}`));
  await page.goto(`${server}/${query}${query ? '&' : '?'}hook=1`);
  await page.waitForFunction(() => typeof Module !== 'undefined' && Module.vorrelState &&
                             Module.vorrelState().state !== undefined, null, { timeout: 20000 });
  return page;
}

const state = (page) => page.evaluate(() => Module.vorrelState());

async function waitFor(page, what, test, ms = 15000) {
  const end = Date.now() + ms;
  let s;
  while (Date.now() < end) {
    s = await state(page);
    if (test(s)) return s;
    await page.waitForTimeout(50);
  }
  const { board, ...rest } = s || {};
  throw new Error(`timed out waiting for ${what}; last state ${JSON.stringify(rest)} board ${JSON.stringify(board)}`);
}

// The title after a start: the week's reward screen may open over it a moment later (its check
// runs when the title begins, which a loaded machine can delay). Waits until the stack has stayed
// the same for `still` ms, then closes the weekly screen ("Get Reward", then "Close" in the same
// place) and waits for the bare title.
async function settleTitle(page, still = 3000) {
  await waitFor(page, 'the title', (x) => x.screens && x.screens.includes('TitleUI'), 20000);
  const stable = async () => {
    const end = Date.now() + 25000;
    let last = JSON.stringify((await state(page)).screens), since = Date.now();
    while (Date.now() < end && Date.now() - since < still) {
      await page.waitForTimeout(100);
      const now = JSON.stringify((await state(page)).screens);
      if (now !== last) { last = now; since = Date.now(); }
    }
  };
  await stable();
  for (let i = 0; i < 4 && (await state(page)).screens.includes('WeeklyUI'); i++) {
    await tapByTouch(page, 195, 659);
    await page.waitForTimeout(1500);
  }
  await waitFor(page, 'the bare title', (x) => x.screens.join() === 'TitleUI', 10000);
  await stable();
}

// One finger through the browser's own touch input: down on the launcher, a drag across the
// board until the aim lands on one of `cells` (any cell when null), up there.
async function shootByTouch(page, cells, optional = false) {
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, x, y) => cdp.send('Input.dispatchTouchEvent',
    { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1 }] });
  const startX = 195, startY = 700;
  await touch('touchStart', startX, startY);
  let aim = null;
  for (let y = 420; y >= 250 && !aim; y -= 40) {
    for (let x = 40; x <= 350; x += 6) {
      await touch('touchMove', x, y);
      await page.waitForTimeout(34);
      const s = await state(page);
      if (s.aim && s.aim.canShoot && (cells === null || cells.includes(s.aim.cell))) { aim = s.aim; break; }
    }
  }
  if (!aim && optional) {
    // Let go where no shot is taken: back on the launcher.
    await touch('touchMove', startX, startY);
    await page.waitForTimeout(100);
  }
  await touch('touchEnd', 0, 0);
  check(aim || optional, `no drag aimed at ${cells}`);
  return aim;
}

// The cells of the board's rows 1 to 6 (5 columns, row 0 at the bottom, above row 6 the ceiling).
const aboveBottomRow = [...Array(30).keys()].map((i) => i + 5);

// The free cells above the bottom row beside a block of number `num`: a block shot there merges.
// Even columns sit half a row higher than odd ones, so their side neighbours share the row
// number upward and the odd columns' share it downward.
function besideNumber(board, num) {
  const taken = new Map(board.map((b) => [b.index, b.num]));
  const at = (x, y) => (x < 0 || x > 4 || y < 0 || y > 6 ? null : taken.get(x + 5 * y));
  return aboveBottomRow.filter((i) => {
    if (taken.has(i)) return false;
    const x = i % 5, y = Math.floor(i / 5), up = x % 2 === 0 ? 1 : 0;
    return [at(x, y + 1), at(x, y - 1), at(x - 1, y + up), at(x + 1, y + up), at(x - 1, y + up - 1),
            at(x + 1, y + up - 1)].includes(num);
  });
}

async function tapByTouch(page, x, y) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y, id: 2 }] });
  await page.waitForTimeout(80);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// The share of pixels (in %) of the page's screenshot `file` that differ (any channel by more
// than 24) from the desktop's offscreen shot of `screen` at the same size, compared in the
// browser's own canvas (no image library needed).
async function differingShare(page, file, screen, lang) {
  const desk = join(out, `desktop-${screen}-${lang}.png`);
  const r = spawnSync(args.vorrel, ['--screenshot', desk, '--size', '1170x2532', '--screen', screen, '--lang', lang],
                      { encoding: 'utf8', timeout: 60000 });
  check(r.status === 0, `desktop screenshot failed: ${r.stderr}`);
  const url = (f) => `data:image/png;base64,${readFileSync(f).toString('base64')}`;
  return page.evaluate(async ([a, b]) => {
    const pixels = async (src) => {
      const img = new Image();
      img.src = src;
      await img.decode();
      const c = new OffscreenCanvas(img.width, img.height);
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      return g.getImageData(0, 0, img.width, img.height);
    };
    const [x, y] = [await pixels(a), await pixels(b)];
    if (x.width !== y.width || x.height !== y.height) return 100;
    let differ = 0;
    for (let i = 0; i < x.data.length; i += 4)
      if (Math.abs(x.data[i] - y.data[i]) > 24 || Math.abs(x.data[i + 1] - y.data[i + 1]) > 24 ||
          Math.abs(x.data[i + 2] - y.data[i + 2]) > 24) differ++;
    return (100 * differ / (x.width * x.height)).toFixed(2);
  }, [url(join(out, file)), url(desk)]);
}

function sim(scenario) {
  const r = spawnSync(args.sim, [], { input: JSON.stringify(scenario), encoding: 'utf8', timeout: 60000 });
  check(r.status === 0, `vorrel-sim failed: ${r.stderr}`);
  return JSON.parse(r.stdout);
}

const settled = (s) => s.state === 'SHOOT' || s.state === 'FIRSTSHOOT';

const browser = await chromium.launch({
  executablePath: browserPath,
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync'],
});
try {
  const context = await browser.newContext(phone);
  // Every vibration the page asks the phone for.
  await context.addInitScript(() => {
    window.vorrelVibrations = [];
    navigator.vibrate = (pattern) => { window.vorrelVibrations.push(pattern); return true; };
  });
  const seed = 7;

  await runCase('first frame', async () => {
    const t0 = Date.now();
    page = await openPage(context, `?seed=${seed}`);
    const s = await waitFor(page, 'the lesson', (x) => x.tutorialPlay === true && settled(x));
    check(s.mode === 'NORMAL', `mode ${s.mode}`);
    await page.screenshot({ path: join(out, 'first-frame.png') });
    console.log(`  first state after ${Date.now() - t0} ms`);
  });

  const lessonShots = [];
  await runCase('lesson completed by touch', async () => {
    // The first lesson wants one of three cells; the second one of five (or a merge).
    lessonShots.push(await shootByTouch(page, [25, 26, 27]));
    await waitFor(page, 'the praise', (x) => x.tutorialInfo === true);
    await page.waitForTimeout(800);
    await page.screenshot({ path: join(out, 'lesson-praise.png') });
    await tapByTouch(page, 195, 566);  // "Start" under the praise
    const s = await waitFor(page, 'the lesson to end', (x) => x.tutorialDone === true && !x.tutorialPlay, 20000);
    await page.waitForTimeout(1200);
    await page.screenshot({ path: join(out, 'after-lesson.png') });
    check(s.tutorialDone, 'lesson not done');
  });

  await runCase('a landed block vibrates the phone', async () => {
    const asked = await page.evaluate(() => window.vorrelVibrations);
    check(asked.length > 0 && asked.every((p) => p === 10), `vibrations ${JSON.stringify(asked)}`);
  });

  let afterShot;
  await runCase('a NORMAL shot by touch, as vorrel-sim plays it', async () => {
    await tapByTouch(page, 195, 550);  // the boost's "Start"
    const before = await waitFor(page, 'a NORMAL game', (x) => settled(x) && !x.tutorialPlay);
    const aim = await shootByTouch(page, null);
    afterShot = await waitFor(page, 'the shot to settle', (x) => settled(x) && JSON.stringify(x.board) !== JSON.stringify(before.board));
    // The same player from the same start: the lesson's shot, its "Start", the boost's, the shot.
    const expected = sim({ seed, start: 'title', player: { tutorial: false }, steps: [
      { shoot: lessonShots[0].degree }, { wait: 1.5 }, { tutorialStart: true }, { wait: 1.5 },
      { press: 'BoostUI.Play' }, { wait: 1.5 }, { shoot: aim.degree }, { wait: 2 }] });
    check(JSON.stringify(afterShot.board) === JSON.stringify(expected.board),
      `board ${JSON.stringify(afterShot.board)} != sim ${JSON.stringify(expected.board)}`);
    check(afterShot.score === expected.score, `score ${afterShot.score} != sim ${expected.score}`);
  });

  await runCase('a reload keeps the settled turn and opens the title', async () => {
    check(afterShot, 'no settled turn to resume');
    await page.waitForTimeout(1000);  // the copy to IndexedDB runs every quarter second
    await page.reload();
    await page.waitForFunction(() => typeof Module !== 'undefined' && Module.vorrelState, null, { timeout: 20000 });
    // The week's reward comes first on a new day's start; then the title's Play.
    await settleTitle(page);
    await page.screenshot({ path: join(out, 'title.png') });
    if (args.vorrel) console.log(`  title against the desktop's offscreen shot: ${await differingShare(page, 'title.png', 'TitleUI', 'en')} % of pixels differ`);
  });

  await runCase("the browser's Back is the game's Back", async () => {
    // On the title Back asks whether to quit; Back again stays.
    await page.evaluate(() => history.back());
    await waitFor(page, 'the quit question', (x) => x.screens.includes('ExitUI'), 5000);
    await page.waitForTimeout(500);
    await page.evaluate(() => history.back());
    await waitFor(page, 'the quit question to close', (x) => !x.screens.includes('ExitUI'), 5000);
    await page.waitForTimeout(500);
  });

  await runCase('a guest login and the leaderboard rows from the server', async () => {
    await tapByTouch(page, 303, 538);  // "Ranking": the login comes first
    await waitFor(page, 'the login', (x) => x.screens.includes('LoginUI'));
    await page.waitForTimeout(800);
    await tapByTouch(page, 195, 529);  // "Play as Guest"
    await waitFor(page, 'the login', (x) => x.loginState === 'OnLine' && x.screens.join() === 'TitleUI', 20000);
    await page.waitForTimeout(800);
    await tapByTouch(page, 303, 538);  // "Ranking" again, signed in now
    const s = await waitFor(page, 'the leaderboard', (x) => x.rankRows.length > 0, 20000);
    check(s.loginType === 'Guest', `login type ${s.loginType}`);
    // The server was filled with players before the run (vorrel-server populate).
    check(s.rankRows.length >= 10, `${s.rankRows.length} rows`);
    check(s.rankRows[0].name === 'Test30' && s.rankRows[0].score === '300', `first row ${JSON.stringify(s.rankRows[0])}`);
    await page.waitForTimeout(800);
    await page.screenshot({ path: join(out, 'leaderboard.png') });
    for (let i = 0; i < 4 && (await state(page)).screens.some((n) => n !== 'TitleUI'); i++) {
      await page.evaluate(() => history.back());
      await page.waitForTimeout(700);
    }
    const back = await state(page);
    check(back.screens.join() === 'TitleUI', `screens after Back: ${back.screens}`);
  });

  await runCase("a push campaign reaches the page's notice", async () => {
    check(args['server-bin'] && args['data-dir'], 'no server program to send the campaign with');
    const r = spawnSync(args['server-bin'], ['push', '--type', 'reward', '--message', 'A gift for you', '--coin', '300',
                                             '--data-dir', args['data-dir']], { encoding: 'utf8', timeout: 30000 });
    check(r.status === 0, `vorrel-server push failed: ${r.stderr}`);
    // The page asks the server every 5 s of game time once signed in.
    await waitFor(page, 'the notice', (x) => x.screens.includes('NoticeUI'), 30000);
    await page.waitForTimeout(800);
    await page.screenshot({ path: join(out, 'push-notice.png') });
    for (let i = 0; i < 4 && (await state(page)).screens.some((n) => n !== 'TitleUI'); i++) {
      await page.evaluate(() => history.back());
      await page.waitForTimeout(700);
    }
  });

  await runCase('the unfinished game comes back from the title', async () => {
    await tapByTouch(page, 195, 393);  // "Play": the unfinished game comes back, paused
    const s = await waitFor(page, 'the resumed game', (x) => x.board && x.board.length > 0, 20000);
    await page.waitForTimeout(800);
    await page.screenshot({ path: join(out, 'resumed.png') });
    check(JSON.stringify(s.board) === JSON.stringify(afterShot.board), `resumed ${JSON.stringify(s.board)}`);
    check(s.score === afterShot.score, `resumed score ${s.score} != ${afterShot.score}`);
  });

  await runCase('offline the page still plays, and what it kept reaches the server on the next visit', async () => {
    let ticket = null;  // the session of the page's latest backend call
    page.on('request', (r) => { ticket = r.headers()['x-session-ticket'] || ticket; });
    await page.context().setOffline(true);
    let kept;
    try {
      await tapByTouch(page, 195, 422);  // tap to continue
      const before = await waitFor(page, 'the game to go on', (x) => settled(x) && !x.screens.includes('ContinueUI'));
      // Shots until one merges (beside a block of the launcher's number where there is one), so
      // the game has a score.
      let played = before;
      for (let i = 0; i < 15 && (i === 0 || played.score === 0); i++) {
        const last = JSON.stringify(played.board);
        const matching = besideNumber(played.board, played.launcher.current);
        if (!(await shootByTouch(page, matching.length ? matching : aboveBottomRow, true))) await shootByTouch(page, aboveBottomRow);
        played = await waitFor(page, 'the offline shot to settle', (x) => settled(x) && (x.score > 0 || JSON.stringify(x.board) !== last));
      }
      check(played.score > 0, 'no offline shot merged');
      // Still offline: the pause's Replay keeps the game's score as the player's first best, and
      // the next game's boost is bought with coins.
      check(played.bestScore === 0, `best ${played.bestScore} before the first finished game`);
      await page.evaluate(() => history.back());
      await waitFor(page, 'the pause', (x) => x.screens.includes('PauseUI'), 5000);
      await page.waitForTimeout(800);
      await tapByTouch(page, 195, 474);  // "Replay"
      await waitFor(page, 'the boost offer', (x) => x.screens.includes('BoostUI'));
      await page.waitForTimeout(800);
      await tapByTouch(page, 115, 463);  // the boost for 100 coins
      kept = await waitFor(page, 'the coins spent', (x) => x.coins === played.coins - 100, 5000);
      check(kept.bestScore === played.score, `best ${kept.bestScore} after a game of ${played.score}`);
      await tapByTouch(page, 195, 550);  // "Start"
      await waitFor(page, 'the next game', (x) => settled(x) && x.screens.join() === 'GameUI');
      await page.waitForTimeout(1000);  // the copy to IndexedDB runs every quarter second
    } finally {
      await page.context().setOffline(false);
    }
    ticket = null;
    await page.reload();
    await page.waitForFunction(() => typeof Module !== 'undefined' && Module.vorrelState, null, { timeout: 20000 });
    const back = await waitFor(page, 'the login of the next visit', (x) => x.loginState === 'OnLine' && x.loginType === 'Guest', 20000);
    check(back.backendId === kept.backendId, `signed in as ${back.backendId}, not ${kept.backendId}`);
    await waitFor(page, 'a backend call with a session', () => ticket !== null, 10000);
    // The server has what the page kept offline: its best as "HighScore", its coins as "Coin".
    const end = Date.now() + 15000;
    let best, coins;
    do {
      await page.waitForTimeout(300);
      best = ((await asPlayer('/v1/statistics/get', ticket)).statistics || []).find((e) => e.name === 'HighScore');
      coins = ((await asPlayer('/v1/data/get', ticket)).data || {}).Coin;
    } while (Date.now() < end && !(best && best.value === kept.bestScore && coins && coins.value === String(kept.coins)));
    check(best && best.value === kept.bestScore, `server's HighScore ${JSON.stringify(best)}, page's best ${kept.bestScore}`);
    check(coins && coins.value === String(kept.coins), `server's Coin ${JSON.stringify(coins)}, page's ${kept.coins}`);
    console.log(`  kept offline, on the server after the next visit: HighScore ${best.value}, Coin ${coins.value}`);
  });

  await runCase('the lobby by touch (en)', async () => {
    await settleTitle(page);
    await tapByTouch(page, 195, 538);  // "Tournament": the first visit brings the help, then the avatar
    await waitFor(page, 'the help over the lobby', (x) => x.screens.includes('HelpUI'));
    await tapByTouch(page, 195, 554);  // the help's "OK"
    await waitFor(page, 'the avatar screen alone', (x) => x.screens.join() === 'TournamentUI,AvatarUI');
    await page.waitForTimeout(800);
    await tapByTouch(page, 195, 647);  // the avatar's "OK"
    await waitFor(page, 'the lobby', (x) => x.screens.join() === 'TournamentUI');
    await page.waitForTimeout(1500);
    await page.screenshot({ path: join(out, 'lobby-en.png') });
    if (args.vorrel) console.log(`  lobby (en) against the desktop's offscreen shot: ${await differingShare(page, 'lobby-en.png', 'TournamentUI', 'en')} % of pixels differ`);
  });

  await runCase('a TOURNAMENT round by touch, verified by the server', async () => {
    // The server's own verdict, as the page receives it.
    const verdicts = [];
    page.on('response', async (r) => {
      if (r.url().endsWith('/v1/tournament/submit')) verdicts.push(await r.json().catch(() => ({})));
    });
    await tapByTouch(page, 211, 682);  // the lobby's "Play"
    await waitFor(page, 'the boost offer', (x) => x.screens.includes('BoostUI'));
    await page.waitForTimeout(800);
    await tapByTouch(page, 195, 550);  // the boost's "Start"
    // A round starts on an empty board (blocks hang from the ceiling as they are shot).
    await waitFor(page, 'a TOURNAMENT round', (x) => x.mode === 'TOURNAMENT' && settled(x) && x.screens.join() === 'GameUI', 20000);
    // Shots until one scores; the board, left waiting, then sinks and ends the round (60 s). Each
    // shot goes beside a block of the launcher's number where the drag can reach one, else
    // anywhere above the bottom row (a block resting there touches the dead line and ends the round).
    let s = await state(page);
    for (let i = 0; i < 20 && s.score === 0 && s.state !== 'GAMEOVER'; i++) {
      const before = JSON.stringify(s.board);
      const matching = besideNumber(s.board, s.launcher.current);
      const aim = await shootByTouch(page, matching.length ? matching : aboveBottomRow, matching.length > 0);
      if (!aim) await shootByTouch(page, aboveBottomRow);
      s = await waitFor(page, 'the shot to settle', (x) => x.state === 'GAMEOVER' ||
                        (settled(x) && (x.score > 0 || JSON.stringify(x.board) !== before)), 20000);
    }
    check(s.score > 0, 'no shot scored');
    // The round's score as the page showed it last before its result (the result resets it).
    let final = s.score;
    await waitFor(page, 'the round result', (x) => {
      if (x.screens.includes('TournamentResult')) return true;
      if (x.mode === 'TOURNAMENT' && x.score > 0) final = x.score;
      return false;
    }, 240000);
    s = await waitFor(page, 'the verdict', (x) => x.roundOutcome !== 'checking' && verdicts.length > 0, 60000);
    await page.waitForTimeout(800);
    await page.screenshot({ path: join(out, 'round-result.png') });
    check(s.roundOutcome === 'counted', `round ${s.roundOutcome}`);
    check(verdicts[0].best === final && verdicts[0].score === final && verdicts[0].round === 1,
          `verdict ${JSON.stringify(verdicts[0])}, page score ${final}`);
    check(s.round1 === final, `lobby's round 1 ${s.round1}, page score ${final}`);
  });

  await runCase('screenshot of the lobby (ko)', async () => {
    // The same player in Korean: past the help and avatar now, the lobby opens at once.
    await page.goto(`${server}/?lang=ko&hook=1`);
    await page.waitForFunction(() => typeof Module !== 'undefined' && Module.vorrelState, null, { timeout: 20000 });
    await waitFor(page, 'the title', (x) => x.screens && x.screens.includes('TitleUI') && x.loginState === 'OnLine', 20000);
    await page.waitForTimeout(1500);
    await tapByTouch(page, 195, 538);
    await waitFor(page, 'the lobby', (x) => x.screens.join() === 'TournamentUI');
    await page.waitForTimeout(1500);
    await page.screenshot({ path: join(out, 'lobby-ko.png') });
    if (args.vorrel) console.log(`  lobby (ko) against the desktop's offscreen shot: ${await differingShare(page, 'lobby-ko.png', 'TournamentUI', 'ko')} % of pixels differ`);
  });

  for (const lang of ['en', 'ko']) {
    await runCase(`screenshot of the game (${lang})`, async () => {
      const c = await browser.newContext(phone);
      const p = await openPage(c, `?lang=${lang}&seed=${seed}`);
      await waitFor(p, 'the first screen', settled);
      await p.waitForTimeout(1500);
      await p.screenshot({ path: join(out, `game-${lang}.png`) });
      if (args.vorrel) console.log(`  game (${lang}) against the desktop's offscreen shot: ${await differingShare(p, `game-${lang}.png`, 'GameUI', lang)} % of pixels differ`);
      await c.close();
    });
  }

  await runCase("the static server's refusals", async () => {
    const cases = [
      ['GET', '/../../etc/passwd', 404], ['GET', '/%2e%2e/%2e%2e/etc/passwd', 404],
      ['GET', '/missing.js', 404], ['POST', '/', 405], ['GET', '/vorrel.wasm', 200],
    ];
    for (const [method, path, status] of cases) {
      const r = await raw(method, path);
      check(r.status === status, `${method} ${path}: ${r.status}, not ${status}`);
      if (status === 200) check(r.headers['content-type'] === 'application/wasm', `type ${r.headers['content-type']}`);
    }
  });

  await runCase('no console error or unhandled rejection', async () => {
    check(problems.length === 0, problems.slice(0, 5).join(' | '));
  });
} finally {
  await browser.close();
}
writeFileSync(join(out, 'result.txt'), failed ? `${failed} failed\n` : 'all passed\n');
process.exit(failed ? 1 : 0);
