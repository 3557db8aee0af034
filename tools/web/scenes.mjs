// Captures preview scenes in headless Chromium, as the desktop's --capture
// does, into OUT_DIR/large and OUT_DIR/small: each page is the scene at that
// window size, and its picture is the game's own capture, read from the page.
//   node tools/web/scenes.mjs URL OUT_DIR SCENE...
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { chromium } from 'playwright-core';

const [url, outDir, ...scenes] = process.argv.slice(2);
const sizes = { large: { width: 1280, height: 800 }, small: { width: 960, height: 600 } };
const chromiumPath = process.env.LUMORA_CHROMIUM || execFileSync('which', ['chromium'], { encoding: 'utf8' }).trim();
const browser = await chromium.launch({
  executablePath: chromiumPath,
  headless: true,
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run'],
});

let missing = 0;
async function capture(label, scene) {
  const size = sizes[label];
  const context = await browser.newContext({ viewport: size, screen: { width: 1920, height: 1080 } });
  const page = await context.newPage();
  const args = new URLSearchParams([['--scene', scene], ['--capture', '/shot.png']]);
  if (label === 'small') args.append('--small', '');
  await page.goto(`${url}?${args}`);
  await page.waitForFunction(() => typeof Module !== 'undefined' && Module.lumoraExitCode !== null, null,
    { timeout: 60000, polling: 100 });
  const bytes = await page.evaluate(() => {
    try {
      return Array.from(FS.readFile('/shot.png'));
    } catch {
      return null;
    }
  });
  await context.close();
  if (!bytes) {
    console.log(`scene ${scene} (${label}): no picture written`);
    missing += 1;
    return;
  }
  fs.mkdirSync(path.join(outDir, label), { recursive: true });
  fs.writeFileSync(path.join(outDir, label, `${scene}.png`), Buffer.from(bytes));
}

const jobs = [];
for (const label of Object.keys(sizes)) for (const scene of scenes) jobs.push([label, scene]);
// A few pages at a time: each holds a software WebGL context.
for (let i = 0; i < jobs.length; i += 4) await Promise.all(jobs.slice(i, i + 4).map(([l, s]) => capture(l, s)));
await browser.close();
console.log(`scenes: ${jobs.length - missing} passed, ${missing} failed`);
process.exit(missing === 0 ? 0 : 1);
