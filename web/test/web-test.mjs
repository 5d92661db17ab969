// Plays the browser build in the system's chromium, headless: a phone by touch, a desktop by mouse, a reload and a
// browser restart on the same profile. Asserts the game's own state (the --script commands, through the page),
// fails on any console error or uncaught exception, and writes a screenshot of each step to <site>/test-shots.
//   node web/test/web-test.mjs build-web
import { spawn } from 'node:child_process';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';

const require = createRequire(path.join(process.env.NODE_PATH || '.', 'x.js'));
const puppeteer = require('puppeteer-core');

const site = path.resolve(process.argv[2] || 'build-web');
const shots = path.join(site, 'test-shots');
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const TIMEOUT = 60000;

let failures = 0, passes = 0;
function check(ok, what) {
  if (ok) { passes++; console.log(`ok: ${what}`); } else { failures++; console.log(`FAILED: ${what}`); }
  return ok;
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function freePort() {
  return new Promise((resolve, reject) => {
    const s = net.createServer();
    s.listen(0, '127.0.0.1', () => { const { port } = s.address(); s.close(() => resolve(port)); });
    s.on('error', reject);
  });
}

async function serve() {
  const port = await freePort();
  const server = spawn('python3', ['-m', 'http.server', '--bind', '127.0.0.1', String(port)], { cwd: site, stdio: 'ignore' });
  for (let i = 0; i < 100; i++) {
    const up = await new Promise((r) => { const c = net.connect(port, '127.0.0.1', () => { c.end(); r(true); }); c.on('error', () => r(false)); });
    if (up) return { server, url: `http://127.0.0.1:${port}/index.html` };
    await sleep(100);
  }
  server.kill();
  throw new Error('the local server did not start');
}

function launch(profile) {
  const args = ['--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
    '--disable-quic', '--disable-default-apps', '--disable-extensions', '--mute-audio'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: chromium, headless: true, userDataDir: profile, args,
    protocolTimeout: 120000 });
}

const problems = [];
const messages = [];
function watch(page, name) {
  page.on('console', (m) => {
    messages.push(`${name} ${m.type()}: ${m.text()}`);
    if (m.type() === 'error') problems.push(`${name}: console error: ${m.text()}`);
  });
  page.on('pageerror', (e) => problems.push(`${name}: uncaught: ${e.message}`));
  page.on('requestfailed', (r) => problems.push(`${name}: request failed: ${r.url()}`));
}

const command = (page, line) => page.evaluate((l) => Module.meadowCommand(l), line);
const state = async (page) => (await command(page, 'state')).state;

async function waitFor(page, what, test, timeout = TIMEOUT) {
  const end = Date.now() + timeout;
  let last = null;
  while (Date.now() < end) {
    try {
      const ready = await page.evaluate(() => !!(window.Module && Module.meadowCommand && meadowTimes.gameReady));
      if (ready) { last = await state(page); if (test(last)) return last; }
    } catch (e) { /* the page is still loading */ }
    await sleep(100);
  }
  throw new Error(`timed out waiting for ${what}; last state ${JSON.stringify(last)}`);
}

async function shot(page, name) {
  await page.screenshot({ path: path.join(shots, name) });
}

async function mustClick(page, button) {
  const r = await command(page, `click ${button}`);
  if (!r.ok) throw new Error(`click ${button}: ${r.error}`);
  await command(page, 'wait idle');
}

// A swipe from cell (x, z) towards d, by touch or by mouse, through the browser's own input events.
async function swipe(page, x, z, d, how) {
  const step = { N: [0, 1], S: [0, -1], E: [1, 0], W: [-1, 0] }[d];
  const from = await page.evaluate((a, b) => Module.meadowCell(a, b), x, z);
  const next = await page.evaluate((a, b) => Module.meadowCell(a, b), x + step[0], z + step[1]);
  const at = (t) => ({ x: from.x + (next.x - from.x) * t, y: from.y + (next.y - from.y) * t });
  if (how === 'touch') {
    await page.touchscreen.touchStart(from.x, from.y);
    for (const t of [0.2, 0.4, 0.6]) { await sleep(30); const p = at(t); await page.touchscreen.touchMove(p.x, p.y); }
    await sleep(30);
    await page.touchscreen.touchEnd();
  } else {
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    for (const t of [0.2, 0.4, 0.6]) { await sleep(30); const p = at(t); await page.mouse.move(p.x, p.y); }
    await sleep(30);
    await page.mouse.up();
  }
}

async function saved(page) {
  // The last write has reached IndexedDB.
  const end = Date.now() + 10000;
  while (Date.now() < end) {
    const idle = await page.evaluate(() => Module.meadowSaves > 0 && !Module.meadowStoring());
    if (idle) return true;
    await sleep(100);
  }
  return false;
}

async function open(browser, name, viewport) {
  const page = await browser.newPage();
  watch(page, name);
  await page.setViewport(viewport);
  return page;
}

function median(values) {
  const s = [...values].sort((a, b) => a - b);
  return s.length ? s[Math.floor(s.length / 2)] : NaN;
}

async function main() {
  if (!fs.existsSync(path.join(site, 'index.html'))) throw new Error(`no ${site}/index.html: run make web first`);
  fs.rmSync(shots, { recursive: true, force: true });
  fs.mkdirSync(shots, { recursive: true });
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'meadowstep-web-test-'));
  const { server, url } = await serve();
  let browser = null;
  try {
    browser = await launch(profile);

    // A phone held upright: 1-1 by touch, the main menu, Japanese and Thai settings.
    const phone = await open(browser, 'phone', { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await phone.goto(url, { waitUntil: 'load' });
    let s = await waitFor(phone, 'the welcome screen', (st) => st.screen === 'WelcomeMenu' && !st.transitioning);
    const times = await phone.evaluate(() => meadowTimes);
    console.log(`phone: first frame ${times.firstFrame.toFixed(0)} ms after navigation, welcome screen ${times.gameReady.toFixed(0)} ms`);
    const canvas = await phone.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    check(canvas[0] === 390 * 3 && canvas[1] === 844 * 3, `the phone's canvas is drawn at device scale 3 (${canvas.join('x')})`);
    await shot(phone, '01-phone-welcome.png');
    // Turned on its side and back: the canvas follows the viewport.
    for (const [w, h] of [[844, 390], [390, 844]]) {
      await phone.setViewport({ width: w, height: h, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
      const end = Date.now() + 5000;
      let size = [];
      while (Date.now() < end) {
        size = await phone.evaluate(() => [Module.canvas.width, Module.canvas.height]);
        if (size[0] === w * 3 && size[1] === h * 3) break;
        await sleep(100);
      }
      check(size[0] === w * 3 && size[1] === h * 3, `turned to ${w}x${h}, the canvas is ${size.join('x')}`);
      if (w > h) await shot(phone, '01-phone-welcome-turned.png');
    }
    await mustClick(phone, 'PlayButton');
    s = await state(phone);
    check(s.level === '1-1' && s.screen === 'GameMenu' && s.pointerVisible, 'level 1-1 opens with the hand showing');
    await shot(phone, '02-phone-1-1.png');
    await swipe(phone, 2, 1, 'N', 'touch');
    s = await waitFor(phone, '1-1 completed', (st) => st.screen === 'LevelCompletedMenu' && !st.transitioning);
    check(s.level === '1-1' && s.coins > 0, `1-1 completed by touch (${s.coins} coins)`);
    const coinsAfter11 = s.coins;
    await shot(phone, '03-phone-1-1-completed.png');
    await mustClick(phone, 'NextLevelButton');
    await mustClick(phone, 'MainMenuButton');
    s = await state(phone);
    check(s.screen === 'MainMenu', 'the main menu opens from the game screen');
    await shot(phone, '04-phone-main-menu.png');
    // The language menu names each language in its own script; until it opens no Chinese, Japanese or Korean
    // text has been drawn.
    check(Object.keys(await phone.evaluate(() => Module.meadowFonts())).length === 0,
      'no Chinese, Japanese or Korean face was fetched before a text needed one');
    await mustClick(phone, 'SettingsButton');
    // The website button opens the about page, shipped beside the game, in a tab of its own.
    const opened = new Promise((resolve) => {
      browser.on('targetcreated', (t) => { if (t.url().includes('/pages/')) resolve(t); });
      setTimeout(() => resolve(null), 10000);
    });
    await mustClick(phone, 'WebsiteButton');
    const tab = await opened;
    check(tab && tab.url().endsWith('/pages/about.html'), `the website button opened ${tab ? tab.url() : 'nothing'}`);
    if (tab) { const p = await tab.page(); if (p) await p.close(); }
    await phone.bringToFront();
    await command(phone, 'wait idle');
    for (const [code, name, font] of [['ja', 'Japanese', 'DroidSansFallbackFull.ttf'], ['th', 'Thai', null]]) {
      await mustClick(phone, 'LanguageButton');
      await mustClick(phone, `LanguageButton_${code}`);
      if ((await state(phone)).screen !== 'SettingsMenu') await command(phone, 'key Escape');
      await command(phone, 'wait idle');
      if (font) {
        const end = Date.now() + 20000;
        while (Date.now() < end && (await phone.evaluate((f) => Module.meadowFonts()[f], font)) !== 'loaded') await sleep(100);
        check((await phone.evaluate((f) => Module.meadowFonts()[f], font)) === 'loaded', `the ${name} face was fetched when the language needed it`);
      }
      await command(phone, 'wait 10');
      await sleep(200);
      s = await state(phone);
      check(s.screen === 'SettingsMenu', `the settings in ${name}`);
      await shot(phone, `05-phone-settings-${code}.png`);
    }
    await mustClick(phone, 'LanguageButton');
    await mustClick(phone, 'LanguageButton_en');
    if ((await state(phone)).screen !== 'SettingsMenu') await command(phone, 'key Escape');
    await command(phone, 'wait idle');
    // The keyboard, through the browser's own key events: Escape goes back.
    await phone.keyboard.press('Escape');
    s = await waitFor(phone, 'the main menu after Escape', (st) => st.screen === 'MainMenu' && !st.transitioning, 10000);
    check(s.screen === 'MainMenu', 'the Escape key goes back from the settings to the main menu');
    await saved(phone);
    await phone.close();

    // A desktop window: the game goes on at 1-2, played by mouse.
    const desk = await open(browser, 'desktop', { width: 1280, height: 720, deviceScaleFactor: 1 });
    await desk.goto(url, { waitUntil: 'load' });
    s = await waitFor(desk, 'the welcome screen', (st) => st.screen === 'WelcomeMenu' && !st.transitioning);
    check(s.level === '1-2' && s.coins === coinsAfter11, `a new tab goes on at 1-2 with ${s.coins} coins`);
    await mustClick(desk, 'PlayButton');
    // A second after the board has come in, as the desktop's comparison pictures are taken.
    await command(desk, 'wait 60');
    await shot(desk, '06-desktop-1-2.png');
    await swipe(desk, 1, 1, 'N', 'mouse');
    await waitFor(desk, 'the first move of 1-2', (st) => !st.moving && st.movesLeft === 1 && st.input === 'IDLE');
    await swipe(desk, 3, 1, 'N', 'mouse');
    s = await waitFor(desk, '1-2 completed', (st) => st.screen === 'LevelCompletedMenu' && !st.transitioning);
    check(s.level === '1-2', `1-2 completed by mouse (${s.coins} coins)`);
    const coins = s.coins;
    await shot(desk, '07-desktop-1-2-completed.png');
    check(await saved(desk), 'the progress reached the browser\'s storage');

    await desk.reload({ waitUntil: 'load' });
    s = await waitFor(desk, 'the welcome screen after a reload', (st) => st.screen === 'WelcomeMenu' && !st.transitioning);
    check(s.level === '1-3' && s.coins === coins, `after a reload 1-3 is current with ${s.coins} coins`);
    const deskTimes = await desk.evaluate(() => meadowTimes);
    console.log(`desktop: first frame ${deskTimes.firstFrame.toFixed(0)} ms after navigation, welcome screen ${deskTimes.gameReady.toFixed(0)} ms`);
    const loadingFrames = await desk.evaluate(() => Module.meadowFrames.work.slice());
    console.log(`desktop: the longest frames up to the welcome screen: ${[...loadingFrames].sort((a, b) => b - a).slice(0, 4).map((t) => t.toFixed(1)).join(', ')} ms ` +
      `(${loadingFrames.length} frames)`);

    // Five seconds on the game screen of 1-3.
    await mustClick(desk, 'PlayButton');
    await command(desk, 'wait 60');
    await shot(desk, '08-desktop-1-3.png');
    await desk.evaluate(() => { Module.meadowFrames.work.length = 0; Module.meadowFrames.interval.length = 0; });
    await sleep(5000);
    const frames = await desk.evaluate(() => Module.meadowFrames);
    console.log(`desktop 1280x720, level 1-3: ${frames.work.length} frames in 5 s, median frame work ${median(frames.work).toFixed(2)} ms, ` +
      `median time between frames ${median(frames.interval).toFixed(2)} ms`);
    // Five more with each frame waited for until drawn (the software renderer's share included).
    await desk.evaluate(() => { Module.meadowFinishFrames = true; Module.meadowFrames.work.length = 0; Module.meadowFrames.interval.length = 0; });
    await sleep(5000);
    const drawn = await desk.evaluate(() => { Module.meadowFinishFrames = false; return Module.meadowFrames; });
    console.log(`desktop 1280x720, level 1-3, each frame drawn before the next: ${drawn.work.length} frames in 5 s, ` +
      `median frame time ${median(drawn.work).toFixed(2)} ms`);
    await browser.close();
    browser = null;

    // The same profile in a new browser.
    browser = await launch(profile);
    const again = await open(browser, 'reopened', { width: 1280, height: 720, deviceScaleFactor: 1 });
    await again.goto(url, { waitUntil: 'load' });
    s = await waitFor(again, 'the welcome screen in a reopened browser', (st) => st.screen === 'WelcomeMenu' && !st.transitioning);
    check(s.level === '1-3' && s.coins === coins, `after closing and reopening the browser 1-3 is current with ${s.coins} coins`);
    await shot(again, '09-reopened.png');
    await again.close();

    // A browser that keeps nothing (private browsing, a full quota): the save notice shows.
    const full = await open(browser, 'full', { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await full.evaluateOnNewDocument(() => {
      IDBObjectStore.prototype.put = function () { throw new DOMException('the quota is used up', 'QuotaExceededError'); };
    });
    await full.goto(url, { waitUntil: 'load' });
    await waitFor(full, 'the welcome screen with a full store', (st) => st.screen === 'WelcomeMenu' && !st.transitioning);
    await mustClick(full, 'PlayButton');
    // 1-3 solved: the progress is saved, and the browser refuses to keep it.
    for (const move of ['2,1,N', '2,2,E', '3,2,S']) {
      await command(full, `swipe ${move}`);
      await command(full, 'wait idle');
    }
    s = await waitFor(full, 'the save notice', (st) => st.savingFailing, 10000);
    check(s.savingFailing, 'a store that keeps nothing shows the save notice');
    await command(full, 'wait 30');
    await shot(full, '10-phone-save-notice.png');
    await full.close();

    // A browser without WebGL 2 is told so, and the game does not start.
    const old = await open(browser, 'no-webgl2', { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await old.evaluateOnNewDocument(() => {
      const get = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) { return kind === 'webgl2' ? null : get.call(this, kind, ...rest); };
    });
    await old.goto(url, { waitUntil: 'load' });
    const said = await old.evaluate(() => {
      const m = document.getElementById('message');
      return getComputedStyle(m).display !== 'none' ? m.textContent : '';
    });
    check(/WebGL 2/.test(said) && !(await old.evaluate(() => !!window.Module)), `without WebGL 2 the page says so: "${said.slice(0, 50)}..."`);
    await shot(old, '11-no-webgl2.png');
  } catch (e) {
    check(false, e.message);
    console.log('the page said, last:\n  ' + messages.slice(-40).join('\n  '));
  } finally {
    if (browser) await browser.close().catch(() => {});
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  for (const p of problems) check(false, p);
  if (!problems.length) check(true, 'no console error and no uncaught exception');
  console.log(`web-test: ${passes} passed, ${failures} failed`);
  process.exit(failures ? 1 : 0);
}

main();
