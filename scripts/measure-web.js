// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the web edition for docs/benchmarks.md: the size of what a first visit downloads,
// compressed with gzip, and the time from navigation to the first picture on the canvas in headless
// Chromium on 127.0.0.1 (each visit in a fresh profile, so nothing comes from a cache).
//   node scripts/measure-web.js SITE_DIR [VISITS] [CHROMIUM]
'use strict';

const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { launchHeadless } = require(path.join(__dirname, '..', 'tests', 'web', 'headless_chromium.js'));
const { serve } = require(path.join(__dirname, '..', 'web', 'serve.js'));

const [siteDir, visitsArg = '15', chromium = '/usr/bin/chromium'] = process.argv.slice(2);
if (!siteDir) {
  console.error('usage: node scripts/measure-web.js SITE_DIR [VISITS] [CHROMIUM]');
  process.exit(2);
}

function gzipSize(names) {
  return names.reduce((sum, name) => {
    const data = fs.readFileSync(path.join(siteDir, name));
    return sum + zlib.gzipSync(data, { level: 9 }).length;
  }, 0);
}

const kb = (bytes) => (bytes / 1024).toFixed(1) + ' KB';

async function main() {
  const program = ['vexlo.js', 'vexlo.wasm'];
  // The page's own modules: every script of the site but the program and the service worker.
  const modules = fs.readdirSync(siteDir)
    .filter((name) => name.endsWith('.js') && !['vexlo.js', 'sw.js'].includes(name));
  const page = ['index.html', ...modules.sort(), 'vexlo.css'];
  console.log(`script and module, gzip -9: ${kb(gzipSize(program))} ` +
              `(vexlo.js ${kb(gzipSize(['vexlo.js']))}, vexlo.wasm ${kb(gzipSize(['vexlo.wasm']))})`);
  console.log(`with the page, its modules and style: ${kb(gzipSize([...program, ...page]))}`);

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
