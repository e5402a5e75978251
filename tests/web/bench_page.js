// SPDX-License-Identifier: GPL-3.0-or-later
// Runs vexlo-master-bench in headless Chromium, as the browser's build, and on the desktop, with
// the same command line: the lines each prints. The browser test and `make web-bench` use it.
'use strict';

const path = require('path');
const { spawnSync } = require('child_process');
const { launchHeadless } = require('./headless_chromium.js');
const { serve } = require(path.join(__dirname, '..', '..', 'web', 'serve.js'));

// The browser's build in BENCH_DIR (the program and its page), run once in a fresh tab.
async function runInChromium(benchDir, args, chromium = '/usr/bin/chromium') {
  const server = await serve(benchDir, 0);
  const browser = await launchHeadless(chromium);
  try {
    const tab = await browser.newPage();
    const errors = [];
    tab.on('pageerror', (error) => errors.push(error.message));
    tab.on('requestfailed', (request) => errors.push(`${request.url()} failed`));
    const query = new URLSearchParams({ args: args.join(' ') });
    await tab.goto(`http://127.0.0.1:${server.address().port}/?${query}`);
    // A long run keeps the page busy throughout: no timeout, a slow poll.
    await tab.waitForFunction(() => window.benchDone || window.benchError !== null,
                              { timeout: 0, polling: 500 });
    const { lines, error } = await tab.evaluate(() => ({
      lines: window.benchLines, error: window.benchError,
    }));
    if (error !== null || errors.length > 0) {
      throw new Error(`the browser's build failed: ${error || ''}${errors.join('; ')}`);
    }
    return lines;
  } finally {
    await browser.close();
    server.close();
  }
}

// The desktop's build of the same program.
function runNative(program, args) {
  const run = spawnSync(program, args, { encoding: 'utf8' });
  if (run.status !== 0) {
    throw new Error(`${program} failed (${run.status}): ${run.stderr}`);
  }
  return run.stdout.split('\n').filter((line) => line !== '');
}

module.exports = { runInChromium, runNative };
