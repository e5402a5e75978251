// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's build judges as the desktop's does, to the bit: vexlo-master-bench, built by
// Emscripten and run in headless Chromium, prints the same signatures of the Master network's
// values (output and hidden layer) over the positions the searches hand it, and of Master's
// choices and their chances over bench positions, as its desktop build.
//   node tests/web/network_test.js BENCH_DIR NATIVE_PROGRAM [CHROMIUM]
'use strict';

const { runInChromium, runNative } = require('./bench_page.js');

const [benchDir, nativeProgram, chromium = '/usr/bin/chromium'] = process.argv.slice(2);
if (!benchDir || !nativeProgram) {
  console.error('usage: node network_test.js BENCH_DIR NATIVE_PROGRAM [CHROMIUM]');
  process.exit(2);
}

async function main() {
  const browser = await runInChromium(benchDir, ['signature'], chromium);
  const desktop = runNative(nativeProgram, ['signature']);
  if (desktop.length !== 2 || !desktop.every((line) => / signature [0-9a-f]{16} /.test(line))) {
    throw new Error(`unexpected output of the desktop's build: ${desktop.join(' / ')}`);
  }
  desktop.forEach((expected, i) => {
    if (browser[i] !== expected) {
      throw new Error(`the browser's build differs from the desktop's:\n  browser: ${browser[i]}\n` +
                      `  desktop: ${expected}`);
    }
    console.log(`ok - ${expected}: the same in the browser`);
  });
}

main().catch((error) => {
  console.error(`not ok - ${error.message}`);
  process.exit(1);
});
