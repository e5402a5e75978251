// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's Chromium, headless, driven through puppeteer-core: the one way the browser test and
// the measuring script start it. As root (a CI container) Chromium refuses its sandbox.
'use strict';

const puppeteer = require('puppeteer-core');

function launchHeadless(executablePath) {
  const root = typeof process.getuid === 'function' && process.getuid() === 0;
  return puppeteer.launch({
    executablePath,
    headless: true,
    args: ['--disable-dev-shm-usage', ...(root ? ['--no-sandbox'] : [])],
  });
}

module.exports = { launchHeadless };
