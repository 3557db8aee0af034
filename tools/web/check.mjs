// The browser build checked in headless Chromium, through the page as a
// player's browser loads it: the self-check by mouse and by keys, a replay
// played into a save that must equal the desktop's byte for byte, that save
// read back after a reload, and a second tab kept out. Prints one line per
// check and a closing "N passed, N failed" line; exits 1 on any failure.
//
//   node tools/web/check.mjs URL EXPECTED_SAVE REPLAY OUT_DIR
//
// URL is the served index.html; EXPECTED_SAVE the save `lumora-sim replay
// REPLAY` printed (lumora-sim at LUMORA_SIM, which replays the exported
// replay too). Screenshots go to OUT_DIR. Chromium is found on PATH, or at
// LUMORA_CHROMIUM.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';

const [url, expectedSavePath, replayPath, outDir] = process.argv.slice(2);
const simPath = process.env.LUMORA_SIM || 'build/tools/sim/lumora-sim';
if (!outDir) {
  console.error('usage: node check.mjs URL EXPECTED_SAVE REPLAY OUT_DIR');
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });

const steps = Number(process.env.LUMORA_SELFCHECK_STEPS || 47);
const savePath = '/saves/LumoraPoker/run-v2.save';
const large = { width: 1280, height: 800 };
// Buttons at the large size, in page pixels: the shop's "Next blind", the
// header's modes button, the modes dialog's "Watch a replay" and the replay
// bar's "Export".
const nextBlind = { x: 1117, y: 746 };
const modesButton = { x: 562, y: 37 };
const watchButton = { x: 744, y: 673 };
const exportButton = { x: 923, y: 721 };
const small = { width: 960, height: 600 };

function findChromium() {
  if (process.env.LUMORA_CHROMIUM) return process.env.LUMORA_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch {}
  }
  throw new Error('no chromium on PATH (set LUMORA_CHROMIUM)');
}

// Software WebGL 2, and none of the browser's own network traffic.
const launchOptions = {
  executablePath: findChromium(),
  headless: true,
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic'],
};

let passed = 0;
let failed = 0;
function report(name, ok, detail) {
  if (ok) passed += 1;
  else failed += 1;
  console.log(`${ok ? 'PASS' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
}

function query(args) {
  const params = new URLSearchParams();
  for (const [key, value] of args) params.append(key, value);
  return url + (args.length ? '?' + params.toString() : '');
}

// A screen larger than the page, as a desktop has: a page as large as its
// screen asks the browser for full screen.
const desktopScreen = { width: 1920, height: 1080 };

// A new page of `context`, its errors kept for the report.
async function openPage(context) {
  const page = await context.newPage();
  page.lumoraErrors = [];
  page.on('pageerror', (error) => {
    // A game that ends before any click closes its sound while the browser
    // still holds it back for a gesture; that is no fault of the page's.
    if (error.message.startsWith('AudioContext closed before a pending resume()')) return;
    page.lumoraErrors.push(error.message);
  });
  return page;
}

async function waitForExit(page, seconds) {
  await page.waitForFunction(() => typeof Module !== 'undefined' && Module.lumoraExitCode !== null, null,
    { timeout: seconds * 1000, polling: 250 });
  // The last copy into the browser's store, which the exit started.
  await page.waitForFunction(() => !Module.lumoraSyncBusy, null, { timeout: 30000, polling: 100 });
  return page.evaluate(() => Module.lumoraExitCode);
}

async function readPageFile(page, file) {
  return page.evaluate((name) => {
    try {
      return Array.from(FS.readFile(name));
    } catch {
      return null;
    }
  }, file);
}

async function selfCheck(browser, label, args, size) {
  const context = await browser.newContext({ viewport: size, screen: desktopScreen });
  const page = await openPage(context);
  try {
    await page.goto(query(args));
    const code = await waitForExit(page, 300);
    const reportBytes = await readPageFile(page, '/ui-smoke.txt');
    const text = reportBytes ? Buffer.from(reportBytes).toString('utf8') : '';
    const passes = text.split('\n').filter((line) => line.startsWith('PASS ')).length;
    const ok = code === 0 && passes === steps && page.lumoraErrors.length === 0;
    report(`self-check ${label}`, ok, `exit code ${code}, ${passes} of ${steps} steps passed` +
      (page.lumoraErrors.length ? `, script errors: ${page.lumoraErrors.join('; ')}` : ''));
    if (!ok) console.log(text);
  } catch (error) {
    report(`self-check ${label}`, false, error.message);
  }
  await context.close();
}

// A page as large as its screen (a browser in its own full screen) asks for
// no full screen of its own, which would also lock the pointer away.
async function screenSized(browser) {
  const context = await browser.newContext({ viewport: large, screen: large });
  const page = await openPage(context);
  try {
    await page.goto(query([['--test-session', '']]));
    await page.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun, null, { timeout: 60000 });
    await page.mouse.click(10, 790);
    await page.waitForTimeout(1000);
    const full = await page.evaluate(() => document.fullscreenElement !== null || document.pointerLockElement !== null);
    report('a page the size of its screen stays as it is', !full && page.lumoraErrors.length === 0,
      [full ? 'went full screen' : '', ...page.lumoraErrors].filter(Boolean).join('; '));
  } catch (error) {
    report('a page the size of its screen stays as it is', false, error.message);
  }
  await context.close();
}

// Sharing: a replay uploaded through the game's "Watch a replay" plays, and
// its export downloads a file that replays to the same save.
async function sharing(browser) {
  const context = await browser.newContext({ viewport: large, screen: desktopScreen });
  const page = await openPage(context);
  try {
    await page.goto(query([['--test-session', '']]));
    await page.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun, null, { timeout: 60000 });
    await page.waitForTimeout(1000);
    await page.mouse.click(modesButton.x, modesButton.y);
    await page.waitForTimeout(500);
    const [chooser] = await Promise.all([page.waitForEvent('filechooser', { timeout: 10000 }),
      page.mouse.click(watchButton.x, watchButton.y)]);
    await chooser.setFiles(replayPath);
    await page.waitForTimeout(1500);
    await page.screenshot({ path: path.join(outDir, 'watching.png') });
    const [download] = await Promise.all([page.waitForEvent('download', { timeout: 10000 }),
      page.mouse.click(exportButton.x, exportButton.y)]);
    const file = path.join(outDir, download.suggestedFilename());
    await download.saveAs(file);
    const replayed = execFileSync(simPath, ['replay', file]);
    report('a replay uploaded, watched and downloaded', file.endsWith('.lumorareplay') &&
      replayed.equals(fs.readFileSync(expectedSavePath)), path.basename(file));
  } catch (error) {
    report('a replay uploaded, watched and downloaded', false, error.message);
  }
  await context.close();
}

// The replay, the reload and the second tab share one browser profile.
async function savedRun() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'lumora-web-'));
  const context = await chromium.launchPersistentContext(profile,
    { ...launchOptions, viewport: large, screen: desktopScreen });
  const expected = fs.readFileSync(expectedSavePath);
  const replay = Array.from(fs.readFileSync(replayPath));
  try {
    // 1. The replay's actions as a run of this page, saved to the store.
    const page = await openPage(context);
    await page.addInitScript((bytes) => {
      if (!location.search.includes('play-replay')) return;
      window.Module = { preRun: [() => FS.writeFile('/replay.lumorareplay', new Uint8Array(bytes))] };
    }, replay);
    await page.goto(query([['--play-replay', '/replay.lumorareplay']]));
    const code = await waitForExit(page, 120);
    const played = await readPageFile(page, savePath);
    const same = played !== null && Buffer.from(played).equals(expected);
    report('replay leaves the desktop save', code === 0 && same,
      `exit code ${code}, save ${played === null ? 'missing' : same ? 'identical' : 'different'}`);

    // 2. A reload reads the run back from the store.
    await page.goto(url);
    await page.waitForFunction(() => typeof FS !== 'undefined' && Module.calledRun, null, { timeout: 60000 });
    await page.waitForTimeout(1500);
    const reloaded = await readPageFile(page, savePath);
    report('the save survives a reload', reloaded !== null && Buffer.from(reloaded).equals(expected),
      reloaded === null ? 'no save after the reload' : '');
    await page.screenshot({ path: path.join(outDir, 'reloaded.png') });

    // 3. An action reaches the store while the game plays on: the reloaded
    // run is in the shop, and "Next blind" deals the next blind.
    await page.mouse.click(nextBlind.x, nextBlind.y);
    await page.waitForFunction(() => Module.lumoraSynced > 0 && !Module.lumoraSyncBusy, null,
      { timeout: 10000, polling: 100 });
    const acted = await readPageFile(page, savePath);
    await page.goto(url);
    await page.waitForFunction(() => typeof FS !== 'undefined' && Module.calledRun, null, { timeout: 60000 });
    await page.waitForTimeout(1500);
    const kept = await readPageFile(page, savePath);
    const moved = acted !== null && !Buffer.from(acted).equals(expected);
    report('an action is kept without quitting', moved && kept !== null && Buffer.from(kept).equals(Buffer.from(acted)),
      moved ? '' : 'the click changed no save');
    await page.screenshot({ path: path.join(outDir, 'next-blind.png') });

    // 4. A second tab says another is playing and writes nothing.
    const second = await openPage(context);
    await second.goto(url);
    await second.waitForFunction(() => typeof FS !== 'undefined' && Module.calledRun, null, { timeout: 60000 });
    await second.waitForTimeout(1500);
    const lock = await second.evaluate(() => Module.lumoraLock);
    const syncs = await second.evaluate(() => Module.lumoraSynced + (Module.lumoraSyncBusy ? 1 : 0));
    await second.screenshot({ path: path.join(outDir, 'second-tab.png') });
    // Escape quits the kept-out copy, where in play it opens the menu.
    await second.keyboard.press('Escape');
    const quit = await second
      .waitForFunction(() => Module.lumoraExitCode !== null, null, { timeout: 5000, polling: 100 })
      .then(() => true, () => false);
    report('a second tab is kept out', lock === false && syncs === 0 && quit,
      `lock ${lock}, copies into the store ${syncs}, ${quit ? 'quits' : 'plays on'} on Escape`);
    const errors = [...page.lumoraErrors, ...second.lumoraErrors];
    report('no script errors', errors.length === 0, errors.join('; '));
  } catch (error) {
    report('saved run', false, error.message);
  }
  await context.close();
  fs.rmSync(profile, { recursive: true, force: true });
}

const browser = await chromium.launch(launchOptions);
await Promise.all([
  selfCheck(browser, 'mouse', [['--smoke-test', '']], large),
  selfCheck(browser, 'keys-small', [['--smoke-test', ''], ['--keys', ''], ['--small', '']], small),
  selfCheck(browser, 'flat', [['--smoke-test', ''], ['LUMORA_FLAT_TABLE', '1']], large),
  sharing(browser),
  screenSized(browser),
]);
await browser.close();
await savedRun();
console.log(`web: ${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
