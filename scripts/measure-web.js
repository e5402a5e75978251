// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the web edition for docs/benchmarks.md: the size of what a first visit downloads,
// compressed with gzip, and the time from navigation to the first picture on the canvas in headless
// Chromium on 127.0.0.1 (each visit in a fresh profile, so nothing comes from a cache).
//   node scripts/measure-web.js SITE_DIR [VISITS] [CHROMIUM]
'use strict';

const path = require('path');
const { launchHeadless } = require(path.join(__dirname, '..', 'tests', 'web', 'headless_chromium.js'));
const { serve } = require(path.join(__dirname, '..', 'web', 'serve.js'));
const { PROGRAM, pageFiles, gzipSize, firstVisitSize, kb } =
  require(path.join(__dirname, '..', 'tests', 'web', 'site_size.js'));

const [siteDir, visitsArg = '15', chromium = '/usr/bin/chromium'] = process.argv.slice(2);
if (!siteDir) {
  console.error('usage: node scripts/measure-web.js SITE_DIR [VISITS] [CHROMIUM]');
  process.exit(2);
}

async function main() {
  const size = (names) => kb(gzipSize(siteDir, names));
  console.log(`script and module, gzip -9: ${size(PROGRAM)} ` +
              `(vexlo.js ${size(['vexlo.js'])}, vexlo.wasm ${size(['vexlo.wasm'])})`);
  console.log(`with the page, its modules and style: ${kb(firstVisitSize(siteDir))} ` +
              `(the page alone ${size(pageFiles(siteDir))})`);

  const server = await serve(siteDir, 0);
  const address = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launchHeadless(chromium);
  const times = [];
  try {
    const visits = Number(visitsArg);
    for (let i = 0; i <= visits; i++) {
      const context = await browser.createBrowserContext();
      const tab = await context.newPage();
      await tab.goto(address);
      await tab.waitForFunction(
        () => performance.getEntriesByName('vexlo-first-picture').length > 0, { polling: 5 });
      const ms = await tab.evaluate(
        () => performance.getEntriesByName('vexlo-first-picture')[0].startTime);
      await context.close();
      if (i > 0) { // the first visit also starts the browser's own processes
        times.push(ms);
      }
    }
  } finally {
    await browser.close();
    server.close();
  }
  times.sort((a, b) => a - b);
  const median = times[Math.floor(times.length / 2)];
  console.log(`navigation to first picture over ${times.length} fresh visits: ` +
              `median ${median.toFixed(0)} ms, fastest ${times[0].toFixed(0)} ms, ` +
              `slowest ${times[times.length - 1].toFixed(0)} ms`);
}

main().catch((error) => {
  console.error(`measurement failed: ${error.message}`);
  process.exit(1);
});
