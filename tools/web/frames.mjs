// How long the browser build's frames take in headless Chromium, beside the
// desktop's frame bench: the frame callback's own time on the page's
// thread (what the game does per frame; the browser composites after it),
// on the seeded table at rest and with the pointer moving along the hand.
// Prints the median and 90th percentile in milliseconds, and the frames
// the page got per second.
//   node tools/web/frames.mjs URL [--small]
import { execFileSync } from 'node:child_process';
import { chromium } from 'playwright-core';

const [url, sizeFlag] = process.argv.slice(2);
const small = sizeFlag === '--small';
const size = small ? { width: 960, height: 600 } : { width: 1280, height: 800 };
const frames = 240;
const chromiumPath = process.env.LUMORA_CHROMIUM || execFileSync('which', ['chromium'], { encoding: 'utf8' }).trim();

const browser = await chromium.launch({
  executablePath: chromiumPath,
  headless: true,
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run'],
});
const page = await browser.newPage({ viewport: size, screen: { width: 1920, height: 1080 } });
await page.addInitScript(() => {
  window.lumoraFrameTimes = [];
  let start = 0;
  window.Module = {
    preMainLoop: () => { start = performance.now(); },
    postMainLoop: () => { window.lumoraFrameTimes.push(performance.now() - start); },
  };
});
await page.goto(url + '?--test-session');
await page.waitForFunction(() => window.lumoraFrameTimes.length > 60, null, { timeout: 60000 });

async function measure(moving) {
  await page.evaluate(() => { window.lumoraFrameTimes = []; });
  const began = Date.now();
  let step = 0;
  while (await page.evaluate(() => window.lumoraFrameTimes.length) < frames) {
    if (moving) {
      // Along the hand and back, as a player points from card to card.
      const x = (0.25 + 0.7 * Math.abs(((step % 80) / 40) - 1)) * size.width;
      await page.mouse.move(x, size.height * 0.8);
      step += 1;
    } else {
      await page.waitForTimeout(100);
    }
  }
  const seconds = (Date.now() - began) / 1000;
  const times = (await page.evaluate(() => window.lumoraFrameTimes)).slice(0, frames).sort((a, b) => a - b);
  const at = (q) => times[Math.min(times.length - 1, Math.floor(q * times.length))].toFixed(2);
  console.log(`${moving ? 'moving' : 'idle  '} ${size.width}x${size.height}: median ${at(0.5)} ms, 90% ${at(0.9)} ms, ` +
    `${(frames / seconds).toFixed(0)} frames/s`);
}

await measure(false);
await page.mouse.move(size.width / 2, size.height * 0.8);
await measure(true);
await browser.close();
