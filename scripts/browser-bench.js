// SPDX-License-Identifier: GPL-3.0-or-later
// What the Master level costs in the browser, for docs/benchmarks.md: vexlo-master-bench's browser
// build in headless Chromium beside its desktop build, each in turn (never at once, so neither
// slows the other): nanoseconds per evaluation of the network and milliseconds per Master move
// over the bench positions and over played games, and the same for match's master-rollout over
// ROLLOUT_GAMES games (0: not at all). Fails when the two builds' network values or choices
// differ, as their signatures show.
//   node scripts/browser-bench.js BENCH_DIR NATIVE_PROGRAM [GAMES] [ROLLOUT_GAMES] [CHROMIUM]
'use strict';

const path = require('path');
const { runInChromium, runNative } = require(path.join(__dirname, '..', 'tests', 'web', 'bench_page.js'));

const [benchDir, nativeProgram, games = '12', rolloutGames = '4', chromium = '/usr/bin/chromium'] =
  process.argv.slice(2);
if (!benchDir || !nativeProgram) {
  console.error('usage: node scripts/browser-bench.js BENCH_DIR NATIVE_PROGRAM [GAMES] ' +
                '[ROLLOUT_GAMES] [CHROMIUM]');
  process.exit(2);
}

// What a Master move may take in the browser.
const BUDGET_MS = 150;

const signatures = (lines) => lines.map((line) => {
  const found = /^(.*?):? .*signature ([0-9a-f]{16})/.exec(line);
  return found ? `${found[1]} ${found[2]}` : null;
}).filter((line) => line !== null);

async function main() {
  const runs = [['signature'], ['network'], ['moves', games]];
  if (Number(rolloutGames) > 0) {
    runs.push(['rollout', rolloutGames]);
  }
  const browser = [];
  for (const args of runs) {
    browser.push(...await runInChromium(benchDir, args, chromium));
  }
  const desktop = [];
  for (const args of runs) {
    desktop.push(...runNative(nativeProgram, args));
  }
  console.log('in headless Chromium:');
  browser.forEach((line) => console.log(`  ${line}`));
  console.log('on the desktop:');
  desktop.forEach((line) => console.log(`  ${line}`));
  if (JSON.stringify(signatures(browser)) !== JSON.stringify(signatures(desktop))) {
    console.error('the browser\'s build and the desktop\'s differ in their values or choices');
    process.exit(1);
  }
  console.log('the two builds agree to the bit: the same network values and Master choices');
  // A figure to read, not a test: a loaded machine may slow one move past it.
  for (const [player, pattern] of [['Master level', /^master (over|in)/],
                                   ['master-rollout', /^master-rollout/]]) {
    const slowest = browser.filter((line) => pattern.test(line))
      .map((line) => Number((/slowest ([0-9.]+) ms/.exec(line) || [0, 0])[1]));
    if (slowest.length > 0) {
      const most = Math.max(...slowest);
      console.log(`the slowest move of the ${player} in the browser: ${most.toFixed(1)} ms, ` +
                  (most <= BUDGET_MS ? 'within' : 'OVER') + ` the budget of ${BUDGET_MS} ms a move`);
    }
  }
}

main().catch((error) => {
  console.error(`benchmark failed: ${error.message}`);
  process.exit(1);
});
