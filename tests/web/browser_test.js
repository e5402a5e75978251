// SPDX-License-Identifier: GPL-3.0-or-later
// The web edition in a real browser: serves the site on 127.0.0.1, drives headless Chromium
// through the HTML menu, the boxes, the mouse, the keyboard and touch as a person would, and after
// every step compares the canvas with the native build's picture of the same moment (the
// reference program replays the page's journal of events on the desktop's game, opponent and
// painters). Any pixel that differs, a page error, a failed request or a step that does not do
// what it should fails the run.
//   node tests/web/browser_test.js SITE_DIR REFERENCE_PROGRAM [CHROMIUM]
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawnSync } = require('child_process');
const { launchHeadless } = require('./headless_chromium.js');
const { serve } = require(path.join(__dirname, '..', '..', 'web', 'serve.js'));
const { FIRST_VISIT_AIM, firstVisitSize, kb } = require('./site_size.js');

const [siteDir, referenceProgram, chromium = '/usr/bin/chromium'] = process.argv.slice(2);
if (!siteDir || !referenceProgram) {
  console.error('usage: node browser_test.js SITE_DIR REFERENCE_PROGRAM [CHROMIUM]');
  process.exit(2);
}

// A starting second at which the player wins the opening roll, so the first moves are the
// player's; the clock then moves on only where a wait for the next second ends.
const CLOCK = 1000002;
const WIDTH = 630;
const HEIGHT = 423;
const REVIEW_WIDTH = 630;
const REVIEW_HEIGHT = 612;
// The review's chart of win chances, in the review picture's pixels.
const REVIEW_CHART = { left: 42, top: 477, right: 620, bottom: 569 };
const HUMAN_TURN = 111;
const COMPUTER_TURN = 444;
const ID = { NEW: 40001, EXIT: 40002, UNDO: 40003, HINT: 40012, EXPERT: 40011 };
const STEP_TIMEOUT_MS = 30000;

let page;
let steps = 0;
const problems = []; // page errors and failed requests, reported as soon as a step ends

function fail(message) {
  throw new Error(message);
}

function reference(journal, args = []) {
  const run = spawnSync(referenceProgram, args, {
    input: journal.join('\n') + '\n',
    maxBuffer: REVIEW_WIDTH * REVIEW_HEIGHT * 4 + 1024,
  });
  if (run.status !== 0) {
    fail(`the reference program failed (${run.status}): ${run.stderr}`);
  }
  return run.stdout;
}

// The journal and a canvas (the board's unless named) read in one go, so no tick falls between
// them.
async function snapshot(canvasId = 'board') {
  return page.evaluate((id) => {
    const shown = document.getElementById(id);
    const pixels = shown.getContext('2d').getImageData(0, 0, shown.width, shown.height).data;
    let text = '';
    for (let i = 0; i < pixels.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, pixels.subarray(i, i + 0x8000));
    }
    return { journal: window.vexloJournal.slice(), pixels: btoa(text) };
  }, canvasId);
}

// Compares a canvas with the native picture of the same moment: the board's with the game's
// surface, or the review's with the review picture.
async function compareCanvas(what, { canvasId, width, height, referenceArgs, name }) {
  steps++;
  if (problems.length > 0) {
    fail(`before "${what}": ${problems.join('; ')}`);
  }
  const { journal, pixels } = await snapshot(canvasId);
  const shown = Buffer.from(pixels, 'base64');
  const expected = reference(journal, referenceArgs);
  if (shown.length !== expected.length || expected.length !== width * height * 4) {
    fail(`${what}: the ${name}canvas holds ${shown.length} bytes, the reference ` +
         `${expected.length}`);
  }
  let differing = 0;
  let first = -1;
  for (let i = 0; i < shown.length; i += 4) {
    if (shown[i] !== expected[i] || shown[i + 1] !== expected[i + 1] ||
        shown[i + 2] !== expected[i + 2]) {
      differing++;
      if (first < 0) {
        first = i / 4;
      }
    }
  }
  if (differing > 0) {
    fail(`${what}: ${differing} ${name}pixels differ from the native picture, the first at ` +
         `(${first % width}, ${Math.floor(first / width)}); journal:\n  ${journal.join('\n  ')}`);
  }
  console.log(`ok ${steps} - ${what} (${journal.length - 1} events, ${name}picture equal)`);
}

const comparePicture = (what) => compareCanvas(what, {
  canvasId: 'board', width: WIDTH, height: HEIGHT, referenceArgs: [], name: '',
});
const compareReview = (what) => compareCanvas(what, {
  canvasId: 'review-picture', width: REVIEW_WIDTH, height: REVIEW_HEIGHT, referenceArgs: ['--review'],
  name: 'review ',
});

// A game won by its last move, then Yes to another: before the new game's first move of the
// player Review Game reviews the game just won (all its moves, the last one its end), the new game
// goes on beside it, and Escape in the review closes it with the focus back on the board.
async function reviewAfterAnotherGame() {
  const nearlyWon = fs.readFileSync(path.join(__dirname, '..', 'games', 'one_move_to_win.vexlo'), 'utf8');
  const before = await journalLength();
  await dropFile('one_move_to_win.vexlo', nearlyWon);
  await waitFor('the nearly won game to open', (length) => window.vexloJournal.length > length, before);
  const moves = await legalMoves();
  const p = await clientPoint(moves.runner[0], moves.runner[1]);
  await page.mouse.click(p.x, p.y, { button: 'right' });
  await expectBox('Game Over', 'Congratulations, you win!\n\nWould you like to play again?', ['Yes', 'No'], false);
  await comparePicture('the last runner home: the game is won');
  await clickButton('Yes');
  await untilPlayersTurn('the player\'s turn in the game after the one won');
  await comparePicture('Yes begins another game');
  await menuCommand(0, 'Review Game');
  await waitFor('the review of the game won to open', () => !document.getElementById('review').hidden);
  await page.focus('#review-picture');
  await page.keyboard.press('End');
  const played = nearlyWon.split('\n').filter((line) => /^move /.test(line)).length + 1;
  const words = await page.$eval('#review-words', (p) => p.textContent);
  if (!words.startsWith(`Move ${played} of ${played}:`)) {
    fail(`the review after Yes says "${words}", not the last of the ${played} moves of the game won`);
  }
  await compareReview('the review after Yes is of the game won, at its last move');
  await comparePicture('the new game beside the review');
  await page.keyboard.press('Escape');
  if (!(await page.$eval('#review', (v) => v.hidden)) || !(await boardHasFocus())) {
    fail('Escape in the review did not close it and give the focus back to the board');
  }
  if ((await page.evaluate(() => window.vexloJournal.at(-1))) !== 'review-close 0') {
    fail('Escape did not tell the game the review closed');
  }
}

// A game whose player's first move was Hint's advice where Master would have moved otherwise:
// under the review's picture the page says in its own text the move played, Master's move and
// that it was Hint's advice, the very sentences a screen reader hears after the move's line, and
// the picture is still the native one.
async function reviewAMoveThatFollowedHint() {
  const record = fs.readFileSync(path.join(__dirname, '..', 'games', 'followed_hint.vexlo'), 'utf8');
  const before = await journalLength();
  await dropFile('followed_hint.vexlo', record);
  await waitFor('the game that followed Hint to open', (length) => window.vexloJournal.length > length, before);
  await untilPlayersTurn('the player\'s turn in the game that followed Hint');
  await menuCommand(0, 'Review Game');
  await waitFor('its review to open', () => !document.getElementById('review').hidden);
  const seen = async () => page.evaluate(() => {
    const shown = document.getElementById('review-move-words');
    const r = shown.getBoundingClientRect();
    const style = getComputedStyle(shown);
    return {
      lines: Array.from(shown.children, (line) => line.textContent),
      top: r.top,
      height: r.height,
      size: parseFloat(style.fontSize),
      visible: style.display !== 'none' && style.visibility !== 'hidden' && r.width > 0,
      below: document.getElementById('review-picture').getBoundingClientRect().bottom,
      said: document.getElementById('review-words').textContent,
    };
  });
  const steps = [
    ['the player\'s move', null, 'Move 1 of 2: You, die 1, good move (', [
      'You moved a jammer from lane 2, square 2 to lane 1, square 1.',
      'Master\'s move: the jammer from lane 2, square 2 to lane 1, square 3.',
      'This was Hint\'s advice.']],
    ['the computer\'s reply', 'ArrowRight', 'Move 2 of 2: Computer, die 4.', [
      'The computer moved a jammer from lane 2, square 9 to lane 6, square 5.']],
  ];
  await page.focus('#review-picture');
  for (const [what, key, first, lines] of steps) {
    if (key !== null) {
      await page.keyboard.press(key);
    }
    const s = await seen();
    if (s.lines.join('|') !== lines.join('|') || !s.visible || s.top < s.below || s.size < 12 ||
        s.height < 3 * s.size * 1.35 - 1) {
      fail(`under the review's picture, ${what} reads ${JSON.stringify(s)}`);
    }
    // The screen reader hears sentences: the move's line, then the move in words.
    if (!s.said.startsWith(first) || !s.said.includes(`. ${lines.join(' ')} Your win chance: `) ||
        / {2}| - /.test(s.said)) {
      fail(`the review says "${s.said}" of ${what}`);
    }
  }
  await compareReview('the review of a move that followed Hint, with its words under it');
  await noAxeViolations('the review with the move in words under its picture');
  await page.keyboard.press('Escape');
  console.log('ok - the review names the move played, Master\'s move and Hint\'s advice under its picture');
}

// The review: Review Game opens it below the board with the game's first move; its buttons, its
// keys and its chart step through the moves, each picture the native one; Close takes it away
// and the board is as it was.
async function reviewTheGame() {
  const lastEvent = async () => page.evaluate(() => window.vexloJournal.at(-1));
  // The analysis runs a slice at a time from the event loop, behind a box of its progress that
  // leaves the page free. Chosen, seen, and cancelled within one task of the page's, so that no
  // slice runs before Cancel: the menu still opens meanwhile, and Cancel opens no review.
  const during = await page.evaluate(() => {
    const press = (element, type) => element.dispatchEvent(new PointerEvent(type, {
      bubbles: true, cancelable: true, pointerId: 1, isPrimary: true,
    }));
    const title = document.querySelector('#menubar .menu:nth-child(1) .menu-title');
    press(title, 'pointerdown');
    const row = Array.from(document.querySelectorAll('#menubar .menu:nth-child(1) .menu-item'))
      .find((r) => r.textContent === 'Review Game');
    press(row, 'pointerup');
    const box = document.getElementById('analysis');
    const seen = { shown: !box.hidden, text: document.getElementById('analysis-text').textContent,
      value: document.getElementById('analysis-bar').value };
    press(title, 'pointerdown');
    seen.menuOpened = !document.querySelector('#menubar .menu:nth-child(1) .menu-items').hidden;
    press(title, 'pointerdown');
    document.getElementById('analysis-cancel').click();
    seen.hiddenByCancel = box.hidden;
    seen.cancelSent = window.vexloJournal.at(-1);
    return seen;
  });
  if (!during.shown || !/^Analysing the game: 0 of [1-9][0-9]* moves\.$/.test(during.text) ||
      during.value !== 0) {
    fail(`Review Game showed its progress as ${JSON.stringify(during)}`);
  }
  if (!during.menuOpened) {
    fail('the menu did not open during the analysis');
  }
  if (!during.hiddenByCancel || during.cancelSent !== 'analysis-cancel 0') {
    fail(`Cancel left the progress shown or sent "${during.cancelSent}"`);
  }
  await new Promise((resolve) => setTimeout(resolve, 200));
  if (!(await page.$eval('#review', (v) => v.hidden)) ||
      !(await page.$eval('#analysis', (v) => v.hidden)) ||
      (await lastEvent()) !== 'analysis-cancel 0') {
    fail('a review was made after Cancel, its progress came back, or a slice ran');
  }
  await comparePicture('Cancel leaves the board as it was');
  await menuCommand(0, 'Review Game');
  await waitFor('the review to open', () => !document.getElementById('review').hidden);
  if (!(await page.$eval('#analysis', (v) => v.hidden))) {
    fail('the progress stayed shown with the review open');
  }
  await compareReview('Review Game opens the review at the first move');
  // Where the window has the room, the review is the picture at a CSS pixel a pixel, as the
  // desktop shows it.
  const asShown = await page.$eval('#review-picture', (c) => [c.getBoundingClientRect().width,
    getComputedStyle(document.getElementById('review-narrow')).display]);
  if (asShown.join() !== `${REVIEW_WIDTH},none`) {
    fail(`in a wide window the review's picture is ${asShown[0]} CSS px wide, its narrow layout ${asShown[1]}`);
  }
  await noAxeViolations('the review open');
  await page.click('#review-next');
  await compareReview('Next shows the second move');
  // What the picture shows is also there in words for a screen reader.
  const words = await page.$eval('#review-words', (p) => p.getAttribute('aria-live') + ': ' + p.textContent);
  if (!/^polite: Move 2 of [0-9]+: .*Your win chance: [0-9]+%\..*Your accuracy: /.test(words)) {
    fail(`the review says "${words}" in words`);
  }
  await page.click('#review-last');
  await compareReview('Last shows the last move');
  await page.click('#review-previous');
  await compareReview('Previous steps back one move');
  await page.click('#review-first');
  await compareReview('First goes back to the first move');
  await page.focus('#review-picture');
  for (const [key, event] of [['End', 'review 3'], ['ArrowLeft', 'review 1'],
                              ['Home', 'review 0'], ['ArrowRight', 'review 2']]) {
    await page.keyboard.press(key);
    if ((await lastEvent()) !== event) {
      fail(`${key} in the review sent "${await lastEvent()}", not "${event}"`);
    }
    await compareReview(`${key} steps through the review`);
  }
  const r = await page.$eval('#review-picture', (c) => {
    const b = c.getBoundingClientRect();
    return { left: b.left, top: b.top, width: b.width, height: b.height };
  });
  const x = REVIEW_CHART.right - 2;
  const y = REVIEW_CHART.top + 5;
  await page.mouse.click(r.left + ((x + 0.5) * r.width) / REVIEW_WIDTH,
                         r.top + ((y + 0.5) * r.height) / REVIEW_HEIGHT);
  if (!(await lastEvent()).startsWith('review-at ')) {
    fail(`a click on the chart sent "${await lastEvent()}"`);
  }
  await compareReview('a click on the chart\'s last column shows the last move');
  await page.click('#review-close');
  if (!(await page.$eval('#review', (v) => v.hidden))) {
    fail('Close left the review open');
  }
  if (!(await boardHasFocus()) || (await page.evaluate(() => document.activeElement === document.body))) {
    fail('the focus did not go back to the board\'s cell when the review closed');
  }
  await comparePicture('the board is as it was after the review');
}

async function waitFor(what, predicate, arg) {
  try {
    await page.waitForFunction(predicate, { timeout: STEP_TIMEOUT_MS, polling: 20 }, arg);
  } catch (error) {
    fail(`timed out waiting for ${what}`);
  }
}

const turn = () => page.evaluate(() => Module._vexlo_turn());
const openBoxes = () => page.$$eval('#boxes .overlay', (all) => all.map((o) => ({
  caption: o.querySelector('.caption').textContent,
  text: o.querySelector('.text').firstChild.textContent,
  buttons: Array.from(o.querySelectorAll('button')).map((b) => b.textContent),
  icon: !!o.querySelector('.icon-information'),
})));

async function expectBox(caption, text, buttons, icon) {
  await waitFor(`the box "${text.split('\n')[0]}"`, () => document.querySelector('#boxes .overlay'));
  const boxes = await openBoxes();
  const top = boxes[boxes.length - 1];
  const want = { caption, text, buttons, icon };
  if (JSON.stringify(top) !== JSON.stringify(want)) {
    fail(`the box on top is ${JSON.stringify(top)}, not ${JSON.stringify(want)}`);
  }
}

async function clickButton(label) {
  const buttons = await page.$$('#boxes .overlay:last-child button');
  for (const button of buttons) {
    if ((await button.evaluate((b) => b.textContent)) === label) {
      await button.click();
      return;
    }
  }
  fail(`no button "${label}" on the box on top`);
}

// Where a point of the surface lies in the page, at whatever scale the canvas is shown.
async function clientPoint(x, y) {
  const r = await page.$eval('#board', (c) => {
    const b = c.getBoundingClientRect();
    return { left: b.left, top: b.top, width: b.width, height: b.height };
  });
  return { x: r.left + ((x + 0.5) * r.width) / WIDTH, y: r.top + ((y + 0.5) * r.height) / HEIGHT };
}

async function menuCommand(title, item) {
  await page.click(`#menubar .menu:nth-child(${title + 1}) .menu-title`);
  const rows = await page.$$(`#menubar .menu:nth-child(${title + 1}) .menu-item`);
  for (const row of rows) {
    const text = await row.evaluate((r) => r.textContent);
    if (text.replace('\u2713', '') === item) {
      const disabled = await row.evaluate((r) => r.classList.contains('disabled'));
      if (disabled) {
        fail(`the menu item "${item}" is disabled`);
      }
      await row.click();
      return;
    }
  }
  fail(`no menu item "${item}"`);
}

// Which title of the bar is active, which menu is open and its selected item (-1 and '' for
// none).
async function expectMenus(what, active, open, selected) {
  const state = await page.evaluate(() => ({
    active: Array.from(document.querySelectorAll('#menubar .menu-title'))
      .findIndex((t) => t.classList.contains('active')),
    open: Array.from(document.querySelectorAll('#menubar .menu-items')).findIndex((l) => !l.hidden),
    selected: Array.from(document.querySelectorAll('#menubar .menu-items:not([hidden]) .selected'))
      .map((r) => r.textContent.replace('\u2713', '')).join(),
  }));
  const want = { active, open, selected };
  if (JSON.stringify(state) !== JSON.stringify(want)) {
    fail(`${what}: the menus are ${JSON.stringify(state)}, not ${JSON.stringify(want)}`);
  }
}

async function expectFocus(label) {
  const focused = await page.evaluate(() => document.activeElement.textContent);
  if (focused !== label) {
    fail(`the focus is on "${focused}", not on the button "${label}"`);
  }
}

async function legalMoves() {
  const { journal } = await snapshot();
  return JSON.parse(reference(journal, ['--moves']).toString());
}

async function waitForTurn(side, what) {
  await waitFor(what, (want) => Module._vexlo_turn() === want, side);
}

// The computer's whole turn: it moves, and the die goes back to the player.
async function computerReplies(what) {
  await waitForTurn(HUMAN_TURN, what);
  await comparePicture(what);
}

// A finger on the board: lifted at once (a tap), held until the page shows the hold, or slid
// away by `slide` CSS pixels before it is lifted.
async function touch(x, y, { hold = false, slide = 0 } = {}) {
  const p = await clientPoint(x, y);
  const session = await page.createCDPSession();
  await session.send('Input.dispatchTouchEvent',
    { type: 'touchStart', touchPoints: [{ x: p.x, y: p.y, id: 1 }] });
  if (hold) {
    await waitFor('the mark of a held press', () => !document.getElementById('hold').hidden);
  }
  if (slide) {
    await session.send('Input.dispatchTouchEvent',
      { type: 'touchMove', touchPoints: [{ x: p.x + slide, y: p.y, id: 1 }] });
  }
  await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await session.detach();
}

// A finger lifted at once at a point of the page, in CSS pixels: the whole sequence Chromium
// makes of a tap (touch, pointer, then the mouse events it imitates, and the click).
async function tapAt(x, y) {
  const session = await page.createCDPSession();
  await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y, id: 1 }] });
  await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await session.detach();
  // The imitated mouse events come after the touch's; let them arrive before anyone looks.
  await page.evaluate(() => new Promise((done) => setTimeout(done, 100)));
}

// A finger drawn across the page from (x, y) by dx CSS pixels in a few moves, then lifted.
async function swipeAt(x, y, dx) {
  const session = await page.createCDPSession();
  await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y, id: 1 }] });
  for (let step = 1; step <= 6; step++) {
    await session.send('Input.dispatchTouchEvent',
      { type: 'touchMove', touchPoints: [{ x: x + (dx * step) / 6, y, id: 1 }] });
  }
  await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await session.detach();
  await page.evaluate(() => new Promise((done) => setTimeout(done, 100)));
}

// A box that opens under the finger that opened it: the tap's click, which comes after the box
// opened, presses none of its buttons. The question to quit is made to open with its No where
// the finger lifts from New Game.
async function boxUnderTheFinger(what) {
  await pressChord(['Control', 'Alt', 'n']);
  await expectBox('Quit?', 'Quit this game?', ['Yes', 'No'], false);
  const offset = await page.evaluate(() => {
    const box = document.querySelector('#boxes .overlay:last-child .box').getBoundingClientRect();
    const no = Array.from(document.querySelectorAll('#boxes .overlay:last-child button'))
      .find((b) => b.textContent === 'No').getBoundingClientRect();
    return { x: no.left + no.width / 2 - box.left, y: no.top + no.height / 2 - box.top };
  });
  await page.keyboard.press('Escape');
  const title = await rectOf('#menubar .menu:nth-child(1) .menu-title');
  await tapAt(title.left + title.width / 2, title.top + title.height / 2);
  const item = await page.$$eval('#menubar .menu:nth-child(1) .menu-item', (rows) => {
    const r = rows.find((row) => row.textContent === 'New Game').getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  });
  const placed = await page.addStyleTag({ content:
    `.overlay > .box { left: ${item.x - offset.x}px !important; top: ${item.y - offset.y}px !important; }` });
  const before = await journalLength();
  await tapAt(item.x, item.y);
  const boxes = await openBoxes();
  const sent = await page.evaluate((from) => window.vexloJournal.slice(from), before);
  await placed.evaluate((style) => style.remove());
  if (boxes.length !== 1 || boxes[0].text !== 'Quit this game?' || sent.length !== 1) {
    fail(`${what}: the tap on New Game that opened the question to quit also pressed its No ` +
         `(${JSON.stringify(boxes)}, ${JSON.stringify(sent)})`);
  }
  await page.keyboard.press('Escape');
  console.log(`ok - ${what}: the question to quit opened under the finger, and the tap pressed none of its buttons`);
}

// The board's size once it has settled after a change of the screen's.
async function boardSettled() {
  await page.evaluate(() => new Promise((done) => {
    let last = '';
    let same = 0;
    const tick = () => {
      const r = document.getElementById('board').getBoundingClientRect();
      const now = `${r.width}x${r.height}`;
      same = now === last ? same + 1 : 0;
      last = now;
      if (same >= 3) {
        done();
      } else {
        requestAnimationFrame(tick);
      }
    };
    tick();
  }));
}

// How much of the board the box on top covers, and whether the screen has the room for it beside
// or below the board.
async function boxOverBoard() {
  const m = await page.evaluate(() => {
    const rect = (e) => {
      const r = e.getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
    };
    return {
      board: rect(document.getElementById('board')),
      box: rect(document.querySelector('#boxes .overlay:last-child .box')),
      width: document.documentElement.clientWidth,
      height: document.documentElement.clientHeight,
    };
  });
  const w = Math.min(m.box.right, m.board.right) - Math.max(m.box.left, m.board.left);
  const h = Math.min(m.box.bottom, m.board.bottom) - Math.max(m.box.top, m.board.top);
  const covered = w > 0 && h > 0 ? (w * h) / (m.board.width * m.board.height) : 0;
  const beside = m.width - m.board.right >= m.box.width + 8 && m.box.height <= m.height;
  const below = m.height - m.board.bottom >= m.box.height + 8 && m.box.width <= m.width;
  const atEdge = Math.abs(m.width - 8 - m.box.right) < 1 || Math.abs(m.height - 8 - m.box.bottom) < 1;
  return { ...m, covered, room: beside || below, atEdge };
}

// A box never covers the board where the screen has the room beside or below it; where it has
// none, the box sits at the screen's edge, hiding as little as it can. Measured with the
// question to quit and the About box at the sizes of phones, a tablet and desktops, and with a
// box open while the phone turns.
async function boxesLeaveTheBoard() {
  const boxes = [
    ['the question to quit', async () => {
      await pressChord(['Control', 'Alt', 'n']);
      await expectBox('Quit?', 'Quit this game?', ['Yes', 'No'], false);
    }],
    ['the About box', async () => {
      await menuCommand(2, 'About Vexlo...');
      await waitFor('the About box', () => document.querySelector('#boxes .overlay'));
    }],
  ];
  const judge = async (what) => {
    const m = await boxOverBoard();
    if (m.room ? m.covered > 0 : !m.atEdge) {
      fail(`${what}: the box (${JSON.stringify(m.box)}) covers ${(100 * m.covered).toFixed(1)} % of the ` +
           `board (${JSON.stringify(m.board)}) in ${m.width} x ${m.height}`);
    }
    console.log(`ok - ${what}: the box covers ${(100 * m.covered).toFixed(1)} % of the board` +
                (m.room ? '' : ' (no room beside or below it: at the screen\'s edge)'));
  };
  const sizes = [[640, 360, 3], [360, 640, 3], [390, 844, 3], [844, 390, 3], [768, 1024, 2],
                 [1366, 768, 1], [1920, 1080, 1]];
  for (const [width, height, scale] of sizes) {
    await page.setViewport({ width, height, deviceScaleFactor: scale, isMobile: true, hasTouch: true });
    await boardSettled();
    for (const [name, open] of boxes) {
      await open();
      await judge(`${name} at ${width} x ${height}`);
      await page.keyboard.press('Escape');
      if ((await openBoxes()).length !== 0) {
        fail(`Escape left ${name} open`);
      }
    }
  }
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  await boardSettled();
  await boxes[0][1]();
  await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  await boardSettled();
  await judge('the question to quit, open as the phone turns to 844 x 390');
  await page.keyboard.press('Escape');
}

// Taps a menu's title, then its item; returns the item's rectangle on the page.
async function tapMenuItem(title, item) {
  const titleRect = await rectOf(`#menubar .menu:nth-child(${title + 1}) .menu-title`);
  await tapAt(titleRect.left + titleRect.width / 2, titleRect.top + titleRect.height / 2);
  const rows = await page.$$eval(`#menubar .menu:nth-child(${title + 1}) .menu-item`, (all) => all.map((r) => {
    const b = r.getBoundingClientRect();
    return { text: r.textContent.replace('\u2713', ''), left: b.left, top: b.top, right: b.right, bottom: b.bottom };
  }));
  const row = rows.find((r) => r.text === item) || fail(`no menu item "${item}"`);
  await tapAt((row.left + row.right) / 2, (row.top + row.bottom) / 2);
  return row;
}

// A tap on each menu item that lies over the board does what the item says and nothing to the
// board: no press or release reaches it, with a jammer picked too, and Hint by a tap marks what
// Ctrl+H marks.
async function tapsOnMenusReachNoBoard(what) {
  // Undo taken first, so a tap on Undo below changes nothing.
  if (await page.evaluate((id) => Module._vexlo_command_enabled(id), ID.UNDO)) {
    await pressChord(['Control', 'z']);
  }
  const board = await rectOf('#board');
  const boardEvents = async (from) => (await page.evaluate(() => window.vexloJournal.slice()))
    .slice(from).filter((line) => /^(left|right) /.test(line));
  const over = (r) => r.left < board.right && r.right > board.left && r.top < board.bottom && r.bottom > board.top;
  let tapped = 0;
  // The grid's description says the die the player moves with, as the panel shows it.
  const described = await page.$eval('#score', (p) => p.textContent);
  if (!/^Your die: [1-6]\. The computer's die: none\. Borne off: /.test(described)) {
    fail(`${what}: the board's description is "${described}", without the player's die`);
  }

  // Each item is a finger's target on a touch screen.
  const titleRect = await rectOf('#menubar .menu:nth-child(1) .menu-title');
  await tapAt(titleRect.left + titleRect.width / 2, titleRect.top + titleRect.height / 2);
  const heights = await page.$$eval('#menubar .menu:nth-child(1) .menu-item',
    (rows) => rows.map((r) => r.getBoundingClientRect().height));
  if (heights.some((h) => h < 44)) {
    fail(`${what}: the Game menu's items are ${heights.map(Math.round)} CSS pixels high, not 44 or more`);
  }
  await page.keyboard.press('Escape');

  let before = await journalLength();
  const hintRow = await tapMenuItem(0, 'Hint');
  const marks = (await gridCells()).filter((c) => /, Hint moves (from )?here$/.test(c.what));
  const turnNow = await page.evaluate(() => Module._vexlo_turn());
  if ((await boardEvents(before)).length) {
    fail(`${what}: a tap on Hint reached the board: ${await boardEvents(before)}`);
  }
  tapped += over(hintRow) ? 1 : 0;
  const hintFrom = marks.find((c) => /Hint moves from here$/.test(c.what));
  const hintTo = marks.find((c) => /Hint moves here$/.test(c.what));
  if (!hintFrom || (/^a jammer/.test(hintFrom.what) && !hintTo) || turnNow !== HUMAN_TURN) {
    fail(`${what}: Hint by a tap marks ${JSON.stringify(marks.map((c) => c.name))}, not its move`);
  }

  // A jammer picked, then every item of every menu tapped, with the boxes, the file picker, the
  // handbook's tab and the analysis they open answered or closed by taps: nothing reaches the
  // board, and but for Hint the jammer stays picked where it is.
  const moves = await legalMoves();
  const [fx, fy, tx, ty] = moves.jammer || fail(`${what}: no jammer move`);
  await touch(fx, fy);
  const pickedNow = async () => (await gridCells()).filter((c) => /, picked/.test(c.what)).map((c) => c.name);
  if ((await pickedNow()).length !== 1) {
    fail(`${what}: the tap did not pick the jammer (${await pickedNow()})`);
  }
  const board0 = (await gridCells()).map((c) => c.name).join('|');
  // A tap on the button of that label, brought into sight first.
  const tapButton = async (selector, label) => {
    const button = await page.$$eval(selector, (all, want) => {
      const e = all.find((b) => b.textContent === want);
      if (!e) {
        return null;
      }
      e.scrollIntoView({ block: 'nearest' });
      const r = e.getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2, left: r.left, right: r.right, top: r.top,
               bottom: r.bottom };
    }, label);
    if (!button) {
      fail(`${what}: no button "${label}"`);
    }
    await tapAt(button.x, button.y);
    return button;
  };
  const answerBox = (label) => async () => {
    await waitFor(`${what}: a box`, () => document.querySelector('#boxes .overlay'));
    tapped += over(await tapButton('#boxes .overlay:last-child button', label)) ? 1 : 0;
    if ((await openBoxes()).length !== 0) {
      fail(`${what}: a tap on ${label} left the box open`);
    }
  };
  const context = page.browserContext();
  const cdp = await context.browser().target().createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'deny', browserContextId: context.id });
  let chooser = null;
  let tab = null;
  const items = [
    ...['Beginner', 'Intermediate', 'Expert', 'Master', 'Quick', 'Quick', 'Advanced'].map((item) => [1, item]),
    [0, 'New Game', answerBox('No')],
    [0, 'Exit', answerBox('No')],
    [2, 'About Vexlo...', answerBox('OK')],
    [0, 'Save Game...'],
    [0, 'Open Game...', async () => (await chooser).cancel(), () => { chooser = page.waitForFileChooser(); }],
    [2, 'Help Topics', async () => {
      await (await (await tab).page()).close();
      await page.bringToFront();
    }, () => {
      tab = new Promise((resolve) => context.once('targetcreated', resolve));
    }],
    // A short game's analysis may be done before a finger could reach its Cancel: then the
    // review's Close is tapped.
    [0, 'Review Game', async () => {
      await waitFor(`${what}: the analysis or the review`, () => !document.getElementById('analysis').hidden ||
        !document.getElementById('review').hidden);
      if (!(await page.$eval('#analysis', (v) => v.hidden))) {
        await tapButton('#analysis button', 'Cancel');
      }
      if (!(await page.$eval('#review', (v) => v.hidden))) {
        await tapButton('#review button', 'Close');
      }
      if (!(await page.$eval('#analysis', (v) => v.hidden)) || !(await page.$eval('#review', (v) => v.hidden))) {
        fail(`${what}: a tap on the analysis's Cancel or the review's Close left it open`);
      }
    }],
    [0, 'Undo'],
  ];
  for (const [menu, item, after, first] of items) {
    before = await journalLength();
    if (first) {
      first();
    }
    const row = await tapMenuItem(menu, item);
    tapped += over(row) ? 1 : 0;
    if (after) {
      await after();
    }
    if (await page.evaluate(() => Array.from(document.querySelectorAll('#menubar .menu-items')).some((l) => !l.hidden))) {
      // A disabled item, which leaves its menu open.
      await page.keyboard.press('Escape');
      await page.keyboard.press('Escape');
    }
    const reached = await boardEvents(before);
    if (reached.length) {
      fail(`${what}: a tap on ${item} reached the board: ${reached}`);
    }
    if ((await gridCells()).map((c) => c.name).join('|') !== board0) {
      fail(`${what}: a tap on ${item} changed the board`);
    }
  }
  await cdp.detach();
  // And Hint with the jammer picked.
  before = await journalLength();
  tapped += over(await tapMenuItem(0, 'Hint')) ? 1 : 0;
  if ((await boardEvents(before)).length) {
    fail(`${what}: a tap on Hint with a jammer picked reached the board: ${await boardEvents(before)}`);
  }
  if (tapped < 8) {
    fail(`${what}: only ${tapped} of the items and buttons tapped lie over the board`);
  }
  console.log(`ok - ${what}: ${tapped} taps on items and buttons over the board, none reached it`);
  if ((await pickedNow()).length !== 1) {
    await touch(fx, fy);
  }
  await touch(tx, ty);
  if ((await turn()) !== COMPUTER_TURN) {
    fail(`${what}: the picked jammer did not move after the menus`);
  }
  await computerReplies(`${what}: the computer replies`);

  // The review: taps on its chart, its board and every button never reach the board, and Close
  // gives the board the focus.
  await untilTheReviewIsOpen(what);
  before = await journalLength();
  const inSight = (selector) => page.$eval(selector, (e) => {
    e.scrollIntoView({ block: 'nearest' });
    const r = e.getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
  });
  const narrow = (await rectOf('#review-chart')).width > 0;
  const spots = narrow ? [['#review-chart', 5, 5], ['#review-board', 40, 40]] : [['#review-picture', 40, 40]];
  for (const [selector, dx, dy] of spots) {
    const r = await inSight(selector);
    await tapAt(r.left + dx, r.top + dy);
  }
  for (const label of ['Next', 'Last', 'Previous', 'First', 'Close']) {
    await tapButton('#review button', label);
  }
  const reached = await boardEvents(before);
  if (reached.length || !(await page.$eval('#review', (v) => v.hidden))) {
    fail(`${what}: taps on the review reached the board (${reached}) or Close left it open`);
  }
  if (!(await boardHasFocus())) {
    fail(`${what}: the focus did not go back to the board when the review closed by a tap`);
  }
}

// Review Game, by a tap, and the analysis run to its end.
async function untilTheReviewIsOpen(what) {
  await tapMenuItem(0, 'Review Game');
  await waitFor(`${what}: the review to open`, () => !document.getElementById('review').hidden);
}

async function journalLength() {
  return page.evaluate(() => window.vexloJournal.length);
}

// The record of the game on the board, as the module writes it, and as the page keeps it.
const recordText = () => page.evaluate(() => {
  const at = Module._vexlo_record_text();
  let end = at;
  while (Module.HEAPU8[end] !== 0) {
    end++;
  }
  return new TextDecoder().decode(Module.HEAPU8.subarray(at, end));
});
const keptRecord = () => page.evaluate(() => localStorage.getItem('vexlo.game'));

// Answers the opening roll's boxes until the player has the die in a new game.
async function untilPlayersTurn(what) {
  for (;;) {
    await waitFor(what, (want) => document.querySelector('#boxes .overlay') ||
      Module._vexlo_turn() === want, HUMAN_TURN);
    if ((await openBoxes()).length === 0) {
      return;
    }
    await clickButton('OK');
  }
}

// The player's first jammer move (else the first runner move), then the computer's reply.
async function playAMove(what) {
  const moves = await legalMoves();
  if (moves.jammer) {
    const [fx, fy, tx, ty] = moves.jammer;
    for (const [x, y] of [[fx, fy], [tx, ty]]) {
      const p = await clientPoint(x, y);
      await page.mouse.click(p.x, p.y);
    }
  } else if (moves.runner) {
    const p = await clientPoint(moves.runner[0], moves.runner[1]);
    await page.mouse.click(p.x, p.y, { button: 'right' });
  } else {
    fail(`no move for ${what}`);
  }
  if ((await turn()) !== COMPUTER_TURN) {
    fail(`the move for ${what} did not hand the turn to the computer`);
  }
  await computerReplies(what);
}

// --- The keyboard -----------------------------------------------------------------------------

// The lane and square of the cell that holds a point of the surface, as the game lays them out.
const cellOf = (x, y) => page.evaluate((px, py) => {
  for (let lane = 1; lane <= Module._vexlo_lanes(); lane++) {
    for (let square = 1; square <= Module._vexlo_squares(); square++) {
      const [left, top, right, bottom] =
        new Int32Array(Module.HEAPU8.buffer, Module._vexlo_cell(lane, square), 6);
      if (left <= px && px < right && top <= py && py < bottom) {
        return { lane, square, left, top, right, bottom };
      }
    }
  }
  return null;
}, x, y);

// The cell the page's cursor frames, read from the pixels drawn over the picture: null while
// nothing is drawn there, and a failure unless the drawing is one frame that fills a cell's
// edge, black outside, with the picture clear inside it.
async function cursorCell() {
  const mark = await page.evaluate(() => {
    const overlay = document.getElementById('cursor');
    const board = document.getElementById('board').getBoundingClientRect();
    const over = overlay.getBoundingClientRect();
    if (over.left !== board.left || over.top !== board.top || over.width !== board.width ||
        over.height !== board.height) {
      return { misplaced: true };
    }
    const { width, height } = overlay;
    const pixels = overlay.getContext('2d').getImageData(0, 0, width, height).data;
    let left = width;
    let top = height;
    let right = 0;
    let bottom = 0;
    for (let y = 0; y < height; y++) {
      for (let x = 0; x < width; x++) {
        if (pixels[(y * width + x) * 4 + 3] !== 0) {
          left = Math.min(left, x);
          top = Math.min(top, y);
          right = Math.max(right, x + 1);
          bottom = Math.max(bottom, y + 1);
        }
      }
    }
    if (right === 0) {
      return null;
    }
    const at = (x, y) => Array.from(pixels.slice((y * width + x) * 4, (y * width + x) * 4 + 4));
    return { left, top, right, bottom, corner: at(left, top), band: at(left + 1, top + 1),
             middle: at((left + right) >> 1, (top + bottom) >> 1) };
  });
  if (!mark) {
    return null;
  }
  if (mark.misplaced) {
    fail('the cursor is not drawn over the picture');
  }
  const cell = await cellOf(mark.left, mark.top);
  if (!cell || mark.left !== cell.left || mark.top !== cell.top || mark.right !== cell.right ||
      mark.bottom !== cell.bottom || mark.corner.join() !== '0,0,0,255' ||
      mark.band.join() !== '255,214,0,255' || mark.middle[3] !== 0) {
    fail(`the cursor's mark ${JSON.stringify(mark)} does not frame a cell (${JSON.stringify(cell)})`);
  }
  return cell;
}

// Moves the cursor by the arrow keys alone onto the cell holding the surface point (x, y).
async function cursorTo(x, y) {
  const target = await cellOf(x, y);
  if (!target) {
    fail(`no cell holds (${x}, ${y})`);
  }
  let at = await cursorCell();
  if (!at) {
    await page.keyboard.press('ArrowUp'); // the first arrow only shows the cursor
    at = await cursorCell() || fail('an arrow key did not show the cursor');
  }
  for (let guard = 0; at.lane !== target.lane || at.square !== target.square; guard++) {
    if (guard > 30) {
      fail(`the arrows do not bring the cursor to lane ${target.lane}, square ${target.square}`);
    }
    if (at.lane !== target.lane) {
      await page.keyboard.press(at.lane < target.lane ? 'ArrowRight' : 'ArrowLeft');
    } else {
      await page.keyboard.press(at.square < target.square ? 'ArrowUp' : 'ArrowDown');
    }
    at = await cursorCell();
  }
}

async function pressChord(keys) {
  for (const key of keys) {
    await page.keyboard.down(key);
  }
  for (const key of keys.slice().reverse()) {
    await page.keyboard.up(key);
  }
}

// The player's first jammer move (else the first runner move) by the keyboard alone: the arrows,
// Space on the jammer and on its goal, or Return on the runner.
async function playAMoveByKeys(what) {
  const moves = await legalMoves();
  if (moves.jammer) {
    const [fx, fy, tx, ty] = moves.jammer;
    await cursorTo(fx, fy);
    await page.keyboard.press('Space');
    await comparePicture(`${what}: Space picks the jammer under the cursor`);
    await cursorTo(tx, ty);
    await page.keyboard.press('Space');
  } else if (moves.runner) {
    await cursorTo(moves.runner[0], moves.runner[1]);
    await page.keyboard.press('Enter');
  } else {
    fail(`no move for ${what}`);
  }
  if ((await turn()) !== COMPUTER_TURN) {
    fail(`the keys for ${what} did not hand the turn to the computer`);
  }
  await computerReplies(what);
}

const rectOf = (selector) => page.$eval(selector, (e) => {
  const r = e.getBoundingClientRect();
  return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
});

// The page's own structure: one main landmark holding a heading and everything shown, the menu
// bar's height kept before the module fills it, and the line that says how to begin outside the
// picture.
async function pageStructure() {
  const outside = await page.evaluate(() => Array.from(document.body.children)
    .filter((e) => e.tagName !== 'MAIN' && e.tagName !== 'SCRIPT').map((e) => e.outerHTML));
  if (outside.length !== 0) {
    fail(`elements outside the page's landmarks: ${outside.join(' ')}`);
  }
  const heading = await page.$$eval('main h1', (all) => all.map((h) => h.textContent));
  if (heading.join() !== 'Vexlo') {
    fail(`the page's headings are ${JSON.stringify(heading)}, not one "Vexlo"`);
  }
  const bar = await page.$eval('#menubar', (m) =>
    [m.getBoundingClientRect().height, parseFloat(getComputedStyle(m).minHeight)]);
  if (!(bar[1] > 0) || Math.abs(bar[0] - bar[1]) > 0.01) {
    fail(`the menu bar is ${bar[0]} pixels high, but only ${bar[1]} are kept for it before it is built`);
  }
  const begin = await page.$eval('#begin', (p) => p.textContent);
  if (begin !== 'Choose Game \u2192 New Game to begin.') {
    fail(`the line beside the board says "${begin}"`);
  }
  const line = await rectOf('#begin');
  const board = await rectOf('#board');
  if (line.top < board.bottom - 0.01) {
    fail('the line that says how to begin lies over the picture');
  }
}

// A file dropped on the board, as a person drags one from the desktop.
async function dropFile(name, text) {
  await page.evaluate((fileName, contents) => {
    const files = new DataTransfer();
    files.items.add(new File([contents], fileName));
    const board = document.getElementById('board');
    for (const type of ['dragenter', 'dragover', 'drop']) {
      board.dispatchEvent(new DragEvent(type, { dataTransfer: files, bubbles: true, cancelable: true }));
    }
  }, name, text);
}

// The box on top is a notice that starts with `start` and holds `part`.
async function expectNotice(start, part) {
  await waitFor(`the notice "${start}"`, () => document.querySelector('#boxes .overlay'));
  const boxes = await openBoxes();
  const top = boxes[boxes.length - 1];
  if (boxes.length !== 1 || top.caption !== 'Vexlo' || !top.text.startsWith(start) ||
      !top.text.includes(part) || top.buttons.join() !== 'OK' || !top.icon) {
    fail(`the boxes are ${JSON.stringify(boxes)}, not one notice "${start}..." holding "${part}"`);
  }
}

// The game in progress kept in the browser's storage, saved to a file, continued on the next
// visit, and record files opened by the picker and by a drop; refused ones leave the game.
async function keepingTheGame(browser, address) {
  await menuCommand(0, 'New Game');
  await untilPlayersTurn('the player\'s turn in a game to keep');
  if ((await keptRecord()) !== (await recordText())) {
    fail('the game was not kept from its first turn');
  }
  await playAMove('the computer replies in the game to keep');
  const kept = await recordText();
  if (!kept.startsWith('vexlo-record 1\n') || (await keptRecord()) !== kept) {
    fail(`the page keeps ${JSON.stringify(await keptRecord())}, not the record ${JSON.stringify(kept)}`);
  }

  // Save downloads the record.
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'vexlo-downloads-'));
  const cdp = await browser.target().createCDPSession();
  await cdp.send('Browser.setDownloadBehavior',
    { behavior: 'allowAndName', downloadPath: downloads, eventsEnabled: true });
  let suggested = '';
  cdp.on('Browser.downloadWillBegin', (event) => { suggested = event.suggestedFilename; });
  const finished = new Promise((resolve) => cdp.on('Browser.downloadProgress', (event) => {
    if (event.state === 'completed' || event.state === 'canceled') {
      resolve(event);
    }
  }));
  if (!(await page.evaluate(() => vexlo.saveGame()))) {
    fail('Save refused on the player\'s turn');
  }
  const download = await finished;
  if (download.state !== 'completed') {
    fail('the saved game\'s download was cancelled');
  }
  if (!/^vexlo-\d{4}-\d\d-\d\d-\d{4}\.vexlo$/.test(suggested)) {
    fail(`the saved game is named "${suggested}"`);
  }
  const savedPath = path.join(downloads, 'saved.vexlo');
  fs.renameSync(path.join(downloads, download.guid), savedPath);
  if (fs.readFileSync(savedPath, 'utf8') !== kept) {
    fail('the saved file is not the game\'s record');
  }
  await cdp.detach();

  // The next visit asks, and Yes goes on with the game where it was.
  await page.reload();
  await waitFor('the module to start again', () => document.documentElement.dataset.ready === 'true');
  await expectBox('Vexlo', 'Continue the game in progress?', ['Yes', 'No'], false);
  await comparePicture('the title picture under the question to continue');
  await clickButton('Yes');
  if ((await turn()) !== HUMAN_TURN || (await recordText()) !== kept) {
    fail('Yes did not go on with the kept game at the player\'s turn');
  }
  await comparePicture('Yes goes on with the kept game');
  await playAMove('the continued game goes on: the computer replies');
  const later = await recordText();
  if ((await keptRecord()) !== later) {
    fail('the continued game is not kept as it goes on');
  }

  // Open Game through the file picker takes the saved game back.
  const [chooser] = await Promise.all([page.waitForFileChooser(),
                                       page.evaluate(() => vexlo.openGame())]);
  if (chooser.isMultiple()) {
    fail('the file picker takes more than one file');
  }
  await chooser.accept([savedPath]);
  await waitFor('the picked file to open', (want) => {
    const at = Module._vexlo_record_text();
    let end = at;
    while (Module.HEAPU8[end] !== 0) {
      end++;
    }
    return new TextDecoder().decode(Module.HEAPU8.subarray(at, end)) === want;
  }, kept);
  await comparePicture('a picked file opens its game');

  // A dropped file opens; a refused one, and one too large to read, show a box each and leave
  // the game as it was.
  let before = await journalLength();
  await dropFile('later.vexlo', later);
  await waitFor('the dropped file to open', (length) => window.vexloJournal.length > length, before);
  if ((await recordText()) !== later || (await openBoxes()).length !== 0) {
    fail('the dropped file did not open its game');
  }
  await comparePicture('a dropped file opens its game');
  await dropFile('broken.vexlo', 'vexlo-record 1\nnonsense\n');
  await expectNotice('Cannot open broken.vexlo:\n', 'line 2');
  if ((await recordText()) !== later || (await turn()) !== HUMAN_TURN) {
    fail('a refused file changed the game');
  }
  await comparePicture('a refused file leaves the game');
  await clickButton('OK');
  before = await journalLength();
  await dropFile('huge.vexlo', 'x'.repeat(1048577));
  await expectNotice('Cannot open huge.vexlo:\n', 'larger than 1 MiB');
  if ((await journalLength()) !== before || (await recordText()) !== later) {
    fail('a file too large to read reached the game');
  }
  await clickButton('OK');

  // No on the next visit drops the kept game.
  await page.reload();
  await waitFor('the module to start once more', () => document.documentElement.dataset.ready === 'true');
  await expectBox('Vexlo', 'Continue the game in progress?', ['Yes', 'No'], false);
  await clickButton('No');
  if ((await keptRecord()) !== null || (await turn()) !== 0) {
    fail('No did not drop the kept game');
  }
  await comparePicture('No leaves the title picture');

  // A kept record the game refuses (kept by another version, say, or damaged) is checked before
  // it is offered: told once, never offered, and dropped. One larger than a record may be is
  // refused as the file picker refuses it, before it reaches the module's memory.
  const computerMove = later.indexOf('\nmove computer ') + 1;
  const edited = later.slice(0, computerMove) + 'move computer runner 7,10' +
    later.slice(later.indexOf('\n', computerMove));
  const damaged = [
    ['another version', 'vexlo-record 1\nnonsense\n', 'line 2'],
    ['an empty value', '', 'the record is empty'],
    ['a cut record', later.slice(0, later.length - 5), 'cut off'],
    ['an edited record', edited, 'line '],
    ['a value over 1 MiB', 'vexlo-record 1\n' + '#'.repeat(1048576), 'larger than 1 MiB'],
  ];
  for (const [what, value, part] of damaged) {
    await page.evaluate((text) => localStorage.setItem('vexlo.game', text), value);
    await page.reload();
    await waitFor(`the module to start with ${what} kept`,
      () => document.documentElement.dataset.ready === 'true');
    await expectNotice('The game in progress cannot go on:\n', part);
    if ((await keptRecord()) !== null || (await turn()) !== 0) {
      fail(`${what} kept was not dropped, or changed the title picture`);
    }
    await comparePicture(`${what} kept leaves the title picture`);
    await clickButton('OK');
  }
  fs.rmSync(downloads, { recursive: true, force: true });

  // A reload in the computer's turn goes on after the player's move: the move is kept at once.
  await menuCommand(0, 'New Game');
  await untilPlayersTurn('the player\'s turn before a reload');
  const moves = await legalMoves();
  const [fx, fy, tx, ty] = moves.jammer || fail('no jammer move before a reload');
  for (const [x, y] of [[fx, fy], [tx, ty]]) {
    const p = await clientPoint(x, y);
    await page.mouse.click(p.x, p.y);
  }
  const moved = await recordText();
  if ((await turn()) !== COMPUTER_TURN || (await keptRecord()) !== moved ||
      !moved.includes('\nmove human ')) {
    fail('the player\'s move was not kept at once in the computer\'s turn');
  }
  await page.reload();
  await waitFor('the module to start in the computer\'s turn',
    () => document.documentElement.dataset.ready === 'true');
  const keptThen = await keptRecord();
  if (!keptThen.startsWith(moved.slice(0, moved.length - 'end\n'.length))) {
    fail(`the kept game lost the player's move: ${JSON.stringify(keptThen)}`);
  }
  await expectBox('Vexlo', 'Continue the game in progress?', ['Yes', 'No'], false);
  await clickButton('Yes');
  await waitForTurn(HUMAN_TURN, 'the computer to move after the reload');
  if (!(await recordText()).startsWith(keptThen.slice(0, keptThen.length - 'end\n'.length))) {
    fail('the game after the reload is not the kept one going on');
  }

  // A second tab of the site keeps nothing, and says so, so it never overwrites this one's game.
  const keptByFirst = await keptRecord();
  const mainPage = page;
  const second = await browser.newPage();
  try {
    page = second;
    page.on('pageerror', (error) => problems.push(`page error in a second tab: ${error.message}`));
    await page.goto(`${address}?clock=${CLOCK}`);
    await waitFor('the module to start in a second tab',
      () => document.documentElement.dataset.ready === 'true');
    await expectNotice('Vexlo is open in another tab', 'not kept');
    await clickButton('OK');
    await menuCommand(0, 'New Game');
    await untilPlayersTurn('the player\'s turn in a second tab');
    await playAMove('a move in a second tab');
    if ((await keptRecord()) !== keptByFirst) {
      fail('a second tab overwrote the game the first one keeps');
    }
  } finally {
    page = mainPage;
    await second.close();
  }
  await playAMove('the first tab goes on keeping');
  if ((await keptRecord()) !== (await recordText())) {
    fail('the first tab stopped keeping its game');
  }
  // Nothing left for a later visit of the tests.
  await menuCommand(0, 'Exit');
  await clickButton('Yes');
  if ((await keptRecord()) !== null) {
    fail('Exit did not drop the kept game');
  }
}

// Storage that refuses costs only the keeping: one notice, the first time, and the game plays on.
async function storageRefused(browser, address) {
  const mainPage = page;
  const context = await browser.createBrowserContext();
  try {
    page = await context.newPage();
    await page.setViewport({ width: 1300, height: 900, deviceScaleFactor: 1 });
    page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
    await page.evaluateOnNewDocument(() => {
      Storage.prototype.setItem = () => {
        throw new DOMException('full', 'QuotaExceededError');
      };
    });
    await page.goto(`${address}?clock=${CLOCK}`);
    await waitFor('the module to start with refused storage',
      () => document.documentElement.dataset.ready === 'true');
    await menuCommand(0, 'New Game');
    // The notice opens the first time there is a game to keep: as it begins, over the opening
    // roll's box.
    await expectBox('Vexlo', 'This browser does not let the page keep the game in progress,\n' +
                    'so a later visit cannot go on with it.', ['OK'], true);
    await comparePicture('refused storage: one notice over the game');
    await clickButton('OK');
    await expectBox('Vexlo', 'You win the opening roll.\n         Your move!', ['OK'], true);
    await clickButton('OK');
    await playAMove('refused storage: the game plays on');
    if ((await openBoxes()).length !== 0) {
      fail('the notice of refused storage came again');
    }
  } finally {
    page = mainPage;
    await context.close();
  }
}

// A phone upright and on its side: the board as large as the screen allows, taps and the keys
// on the right cells at that scale, the boxes where they leave the board in sight, several moves
// by the keyboard alone, and a menu item picked in one press and release.
async function phoneScreens(browser, address) {
  const mainPage = page;
  const context = await browser.createBrowserContext();
  try {
    page = await context.newPage();
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
    page.on('console', (message) => {
      if (message.type() === 'error') {
        problems.push(`console error: ${message.text()}`);
      }
    });
    await page.goto(`${address}?clock=${CLOCK}`);
    await waitFor('the module to start on a phone', () => document.documentElement.dataset.ready === 'true');
    await pageStructure();
    const beginAtStart = await rectOf('#begin');
    let board = await rectOf('#board');
    if (board.width < 0.95 * 390 || board.right > 390.01) {
      fail(`upright, the board is ${board.width} of a phone's 390 pixels wide`);
    }
    if (Math.abs(board.width / board.height - WIDTH / HEIGHT) > 0.01) {
      fail(`the board is drawn at ${board.width} x ${board.height}, not in the surface's proportions`);
    }
    const rendering = await page.$eval('#board', (c) => getComputedStyle(c).imageRendering);
    if (rendering !== 'pixelated') {
      fail(`the board is sampled "${rendering}", not nearest-neighbour`);
    }
    if (!(await boardHasFocus())) {
      fail('the board does not have the focus at the start');
    }
    await comparePicture('a phone upright: the title picture');

    // New Game by its shortcut; the box sits below the board, and the keys go back to the board.
    await pressChord(['Control', 'Alt', 'n']);
    await expectBox('Vexlo', 'You win the opening roll.\n         Your move!', ['OK'], true);
    const box = await rectOf('#boxes .box');
    if (box.top < board.bottom || box.bottom > 844) {
      fail(`upright, the box (${box.top} to ${box.bottom}) is not below the board (to ${board.bottom})`);
    }
    await comparePicture('Ctrl+Alt+N starts a game on a phone');
    await page.keyboard.press('Enter');
    await waitForTurn(HUMAN_TURN, 'the player\'s turn on a phone');
    if (!(await boardHasFocus())) {
      fail('the focus did not go back to the board when the box closed');
    }
    // During a game the line that says how to begin is gone, and nothing moved for it.
    const beginInGame = await page.$eval('#begin', (p) => getComputedStyle(p).visibility);
    if (beginInGame !== 'hidden') {
      fail(`during a game the line that says how to begin is ${beginInGame}`);
    }
    const beginNow = await rectOf('#begin');
    if (beginNow.top !== beginAtStart.top || beginNow.height !== beginAtStart.height) {
      fail(`the line that says how to begin moved from ${beginAtStart.top} to ${beginNow.top}`);
    }

    // A tap at this scale lands on its cell.
    let moves = await legalMoves();
    const [fx, fy, tx, ty] = moves.jammer || fail('no jammer move on a phone');
    await touch(fx, fy);
    await touch(tx, ty);
    if ((await turn()) !== COMPUTER_TURN) {
      fail('the taps on a phone did not move the jammer');
    }
    await computerReplies('a phone upright: the computer replies to taps');

    // Moves by the keyboard alone.
    for (let move = 1; move <= 3; move++) {
      await playAMoveByKeys(`move ${move} by the keys`);
    }
    await noAxeViolations('a phone upright in a game');
    // The live region has said the computer's roll and its move as the record has them.
    const said = await page.$eval('#announce', (p) => p.getAttribute('aria-live') + ': ' + p.textContent);
    const lastMove = (await recordText()).split('\n').filter((l) => /^(move|pass) computer/.test(l)).pop();
    const words = lastMove.split(' ');
    const cellWords = (text) => `lane ${text.split(',')[0]}, square ${text.split(',')[1]}`;
    const wantMove = words[0] === 'pass' ? 'The computer cannot move.'
      : words[2] === 'jammer' ? `The computer moved a jammer from ${cellWords(words[3])} to ${cellWords(words[4])}.`
      : `The computer moved the runner from ${cellWords(words[3])} `;
    if (!said.startsWith('polite: ') || !/The computer rolled [1-6]\./.test(said) || !said.includes(wantMove)) {
      fail(`the live region says "${said}", not the computer's roll and "${wantMove}"`);
    }
    const expanded = await page.$$eval('#menubar .menu-title', (all) => all.map((t) => t.getAttribute('aria-expanded')));
    if (expanded.join() !== 'false,false,false') {
      fail(`with the menus closed their titles say aria-expanded ${expanded.join()}`);
    }

    // The review on a phone, upright at 390 x 844 and at 360 x 640, is laid out for the room
    // rather than shrunk: the page never scrolls sideways, every word is text of 12 CSS pixels or
    // more on the screen, the board and the chart span the width, the chart at the screen's own
    // pixels; a tap on a column shows its move and a swipe steps one move.
    await menuCommand(0, 'Review Game');
    await waitFor('the review to open on a phone', () => !document.getElementById('review').hidden);
    if ((await page.evaluate(() => document.activeElement.id)) !== 'review-chart') {
      fail('on a phone the review opened without the focus on its chart');
    }
    await noAxeViolations('the review laid out for a phone');
    for (const [width, height] of [[390, 844], [360, 640]]) {
      await page.setViewport({ width, height, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
      // A phone's browser widens its viewport to a page too wide for it, so the measure is the
      // screen's width as well as the page's.
      await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
      const fit = await page.evaluate(() => {
        const box = (e) => {
          const r = e.getBoundingClientRect();
          return { left: r.left, right: r.right, width: r.width };
        };
        const chart = document.getElementById('review-chart');
        return {
          scroll: document.documentElement.scrollWidth,
          inner: window.innerWidth,
          picture: getComputedStyle(document.getElementById('review-picture')).display,
          texts: Array.from(document.querySelectorAll(
            '#review .review-text > div, #review .review-chart-title, #review .review-scale span, #review button'))
            .map((e) => ({ text: e.textContent, size: parseFloat(getComputedStyle(e).fontSize), ...box(e) })),
          board: box(document.getElementById('review-board')),
          chart: { ...box(chart), pixels: chart.width },
        };
      });
      const smallest = Math.min(...fit.texts.map((t) => t.size));
      const off = fit.texts.filter((t) => t.width === 0 || t.left < 0 || t.right > width);
      if (fit.inner !== width || fit.scroll > width) {
        fail(`at ${width} x ${height} the page scrolls sideways: ${JSON.stringify(fit)}`);
      }
      // The move in words is among the lines, as under the picture on a wide screen.
      const played = fit.texts.some((t) => /^(You|The computer) (moved|cannot move)/.test(t.text));
      if (fit.texts.length < 13 || smallest < 12 || off.length || !played) {
        fail(`at ${width} x ${height} the review's words are ${JSON.stringify(fit.texts)}`);
      }
      if (fit.picture !== 'none' || fit.board.right > width || fit.board.width < 0.95 * width ||
          fit.chart.right > width || fit.chart.width < 0.85 * width ||
          fit.chart.pixels !== Math.round(fit.chart.width * 2)) {
        fail(`at ${width} x ${height} the review is not laid out for the room: ${JSON.stringify(fit)}`);
      }
      console.log(`ok - the review at ${width} x ${height}: its words ${smallest} CSS px and more, ` +
                  `the chart ${fit.chart.width} CSS px at ${fit.chart.pixels} pixels, no sideways scroll`);
    }
    // A tap on the chart's last column shows the last move, with its column lit.
    const moveShown = async () => {
      const m = await page.$eval('#review-words', (p) => p.textContent.match(/Move (\d+) of (\d+)/));
      return m ? [Number(m[1]), Number(m[2])] : [];
    };
    const chart = await rectOf('#review-chart');
    let before = await journalLength();
    await tapAt(chart.right - 1, chart.top + 10);
    const tapped = await page.evaluate((from) => window.vexloJournal.slice(from), before);
    const [last, count] = await moveShown();
    if (tapped.length !== 1 || !tapped[0].startsWith('review-at ') || last !== count) {
      fail(`a tap on the chart's last column on a phone sent ${JSON.stringify(tapped)} and shows move ${last}`);
    }
    const lit = await page.$eval('#review-chart', (c) => {
      const row = c.getContext('2d').getImageData(0, 0, c.width, 1).data;
      return [row.slice(0, 3).join(), row.slice(row.length - 4, row.length - 1).join()];
    });
    if (lit[0] !== '40,40,44' || lit[1] !== '90,90,100') {
      fail(`after a tap on the last column the chart's top row runs ${lit[0]} to ${lit[1]}`);
    }
    await compareReview('a tap on the chart\'s last column on a phone shows the last move');
    // A swipe towards the right steps back one move, one towards the left on the board forward.
    const reviewBoard = await rectOf('#review-board');
    for (const [what, rect, dx, event, move] of [
      ['towards the right on the chart', chart, 120, 'review 1', count - 1],
      ['towards the left on the board', reviewBoard, -120, 'review 2', count],
      ['towards the right on the board', reviewBoard, 150, 'review 1', count - 1]]) {
      before = await journalLength();
      await swipeAt(rect.left + rect.width / 2 - dx / 2, rect.top + 20, dx);
      const sent = await page.evaluate((from) => window.vexloJournal.slice(from), before);
      const [shown] = await moveShown();
      if (sent.join() !== event || shown !== move) {
        fail(`a swipe ${what} sent ${JSON.stringify(sent)} and shows move ${shown}, not ${event} and ${move}`);
      }
      await compareReview(`a swipe ${what} steps one move`);
    }
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await page.click('#review-close');

    // Hint and Undo by their shortcuts; the cursor's mark is never in the picture.
    await pressChord(['Control', 'h']);
    await comparePicture('Ctrl+H marks a move');
    await pressChord(['Control', 'z']);
    await comparePicture('Ctrl+Z takes the last move back');
    await tapsOnMenusReachNoBoard('a phone upright, taps on the menus');
    await boxUnderTheFinger('a phone upright');
    for (const [width, height] of [[360, 640], [640, 360]]) {
      await page.setViewport({ width, height, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
      await boardSettled();
      await tapsOnMenusReachNoBoard(`${width} x ${height}, taps on the menus`);
    }
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await boardSettled();
    // F10 makes the bar take the keys, as Alt alone does; Escape lets it go.
    const eventsBefore = await journalLength();
    await page.keyboard.press('F10');
    await expectMenus('F10', 0, -1, '');
    await page.keyboard.press('Escape');
    await expectMenus('Escape after F10', -1, -1, '');
    if ((await journalLength()) !== eventsBefore) {
      fail('F10 and Escape sent the game an event');
    }

    // Each menu item with a shortcut shows it beside its text (and gives a screen reader no text
    // for it, after the slash: aria-keyshortcuts says it).
    const shown = await page.$$eval('#menubar .menu-item', (rows) => rows
      .filter((r) => r.dataset.shortcut)
      .map((r) => r.textContent + '=' + getComputedStyle(r, '::after').content.replace(/ \/ ""$/, '')));
    const want = ['New Game="Ctrl+Alt+N"', 'Hint="Ctrl+H"', 'Undo="Ctrl+Z"', 'Save Game...="Ctrl+S"',
                  'Open Game...="Ctrl+O"', 'Exit="Ctrl+Alt+Q"', 'Help Topics="F1"'];
    if (JSON.stringify(shown) !== JSON.stringify(want)) {
      fail(`the menus show the shortcuts ${JSON.stringify(shown)}, not ${JSON.stringify(want)}`);
    }

    // On its side: the board fills the height, the box sits beside it, and the keys still play.
    await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    // The room down the screen, and whether the board takes enough of it. The sizes settle in
    // steps when a screen turns, so the test waits a while for the fit before judging it.
    const fit = () => {
      const room = document.documentElement.clientHeight -
        Array.from(document.querySelectorAll('#menubar, .beside-board'))
          .reduce((sum, e) => sum + e.getBoundingClientRect().height, 0);
      const height = document.getElementById('board').getBoundingClientRect().height;
      return { room, fills: height >= 0.95 * room };
    };
    await page.waitForFunction(`(${fit.toString()})().fills`, { timeout: STEP_TIMEOUT_MS, polling: 20 })
      .catch(() => {});
    board = await rectOf('#board');
    const { room } = await page.evaluate(fit);
    if (board.height < 0.95 * room || board.bottom > 390) {
      fail(`on its side, the board is ${board.height} of ${room} pixels high`);
    }
    await comparePicture('a phone on its side: the game as it was');
    await playAMoveByKeys('on its side, a move by the keys');
    // A tap on one of the player's runners is refused in a box, which sits beside the board.
    moves = await legalMoves();
    const [rx, ry] = moves.runner || fail('no runner move on its side');
    await touch(rx, ry);
    await waitFor('the box refusing a tap on a runner', () => document.querySelector('#boxes .overlay'));
    const sideBox = await rectOf('#boxes .box');
    if (sideBox.left < board.right || sideBox.right > 844) {
      fail(`on its side, the box (${sideBox.left} to ${sideBox.right}) is not beside the board ` +
           `(to ${board.right})`);
    }
    await comparePicture('on its side, a tap on a runner is refused');
    await page.keyboard.press('Enter');
    await touch(rx, ry, { hold: true });
    if ((await turn()) !== COMPUTER_TURN) {
      fail('on its side, a long press did not move the runner');
    }
    await computerReplies('on its side, the computer replies to a long press');

    await boxesLeaveTheBoard();

    // A press on the menu's title, released on an item, chooses the item.
    await page.setViewport({ width: 1300, height: 900, deviceScaleFactor: 1 });
    const title = await rectOf('#menubar .menu:nth-child(1) .menu-title');
    await page.mouse.move(title.left + 5, title.top + 5);
    await page.mouse.down();
    const hint = await page.$$eval('#menubar .menu:nth-child(1) .menu-item', (rows) => {
      const r = rows.find((row) => row.textContent === 'Hint').getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    });
    await page.mouse.move(hint.x, hint.y, { steps: 4 });
    await page.mouse.up();
    await expectMenus('a release on Hint', -1, -1, '');
    await comparePicture('Hint chosen by a press on the title released on the item');
  } finally {
    page = mainPage;
    await context.close();
  }
}

// --- What a screen reader has ----------------------------------------------------------------------

const AXE_SOURCE = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

// axe-core's rules over the whole page as it is now; any violation fails, naming each rule and
// the elements it found.
async function noAxeViolations(what) {
  if (!(await page.evaluate(() => !!window.axe))) {
    await page.addScriptTag({ content: AXE_SOURCE });
  }
  const violations = await page.evaluate(async () => {
    const results = await window.axe.run(document, { resultTypes: ['violations'] });
    return results.violations.map((v) => `${v.id} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`);
  });
  if (violations.length > 0) {
    fail(`${what}: axe-core finds ${violations.join('; ')}`);
  }
  console.log(`ok - ${what}: no axe-core violation`);
}

// Whether the keys reach the board: the focus on the grid's cell under the cursor.
const boardHasFocus = () => page.evaluate(() =>
  document.activeElement.getAttribute('role') === 'gridcell' &&
  document.activeElement.closest('[role="grid"]') !== null);

// "lane 3, square 5: your runner, can move to square 9" as {lane, square, what}.
function readCell(name) {
  const m = /^lane (\d+), square (\d+): (.*)$/.exec(name || '');
  return m ? { lane: Number(m[1]), square: Number(m[2]), what: m[3], name } : null;
}

// The grid's cells, row by row, as a screen reader has them, and the one with the focus.
const gridCells = () => page.$$eval('[role="grid"] [role="row"]', (rows) => rows.map((row) =>
  Array.from(row.querySelectorAll('[role="gridcell"]')).map((c) => c.getAttribute('aria-label'))))
  .then((rows) => rows.flat().map(readCell));
const focusedCell = async () => readCell(await page.evaluate(() =>
  document.activeElement.getAttribute('role') === 'gridcell' ? document.activeElement.getAttribute('aria-label') : ''));

// Every sentence the live regions have been given since the page's start.
async function listenToLiveRegion() {
  await page.evaluate(() => {
    window.heard = [];
    const hear = new MutationObserver((changes) => changes.forEach((change) =>
      change.addedNodes.forEach((node) => window.heard.push(node.textContent.trim()))));
    for (const region of document.querySelectorAll('[aria-live]')) {
      hear.observe(region, { childList: true });
    }
  });
}
const heard = () => page.evaluate(() => window.heard.slice());

// The open dialog as read: its name, its description and the focused button.
const openDialog = () => page.evaluate(() => {
  const dialog = Array.from(document.querySelectorAll('[role="dialog"]')).pop();
  if (!dialog) {
    return null;
  }
  const byIds = (attribute) => (dialog.getAttribute(attribute) || '').split(' ')
    .map((id) => document.getElementById(id)).filter((e) => e).map((e) => e.textContent).join(' ');
  return {
    name: byIds('aria-labelledby'), description: byIds('aria-describedby'),
    modal: dialog.getAttribute('aria-modal'),
    focused: dialog.contains(document.activeElement) ? document.activeElement.textContent : null,
  };
});

// The focused element's role and name, as the menus give them, with aria-checked and -disabled.
const focusedItem = () => page.evaluate(() => {
  const e = document.activeElement;
  return { role: e.getAttribute('role'), name: e.textContent.replace('\u2713', ''),
           checked: e.getAttribute('aria-checked'), disabled: e.getAttribute('aria-disabled') };
});

// Moves the cursor by the arrows, reading the focused cell's name after each, onto the cell.
async function cursorToCell(lane, square) {
  for (let guard = 0; ; guard++) {
    const at = await focusedCell() || fail('the focus is not on a cell of the board');
    if (at.lane === lane && at.square === square) {
      return;
    }
    if (guard > 30) {
      fail(`the arrows do not bring the focus to lane ${lane}, square ${square}`);
    }
    await page.keyboard.press(at.lane !== lane ? (at.lane < lane ? 'ArrowRight' : 'ArrowLeft')
      : (at.square < square ? 'ArrowUp' : 'ArrowDown'));
  }
}

// The player's move chosen from the cells' names alone: the first runner that can move (or the
// first jammer, or jammers first), by the arrows and Return, or Space on the jammer and Space on
// the first cell the picked jammer can go to. The cells are taken from the player's end up, so
// the jammers in front of the player's runners go first and the race moves on. Returns what the
// live region should say of the move.
async function moveByWhatIsRead(what, jammersFirst = false) {
  const cells = (await gridCells()).sort((a, b) => a.square - b.square || a.lane - b.lane);
  const runner = cells.find((c) => /^your runner, can (move to square \d+|bear off)/.test(c.what));
  const jammer = cells.find((c) => /^a jammer, can move/.test(c.what));
  const choice = (jammersFirst ? jammer || runner : runner || jammer) ||
    fail(`${what}: no cell names a move (${cells.map((c) => c.name).join('; ')})`);
  await cursorToCell(choice.lane, choice.square);
  if (choice === runner) {
    await page.keyboard.press('Enter');
    // Said with where it went: its landing square or home, over the computer's runner if one
    // stands in its lane on the way.
    const landing = /can move to square (\d+)/.exec(choice.what);
    const end = landing ? Number(landing[1]) : Infinity;
    const hopped = cells.some((c) => c.lane === choice.lane && c.square > choice.square &&
      c.square < end && /^the computer's runner/.test(c.what));
    return `You moved the runner from lane ${choice.lane}, square ${choice.square}` +
      (hopped ? ' over the computer\'s runner' : '') + (landing ? ` to square ${end}.` : ' home.');
  }
  await page.keyboard.press('Space');
  const picked = await gridCells();
  if (!picked.some((c) => c.lane === choice.lane && c.square === choice.square && /^a jammer, picked/.test(c.what))) {
    fail(`${what}: Space did not pick the jammer at lane ${choice.lane}, square ${choice.square}`);
  }
  const goal = picked.find((c) => /the picked jammer can go here/.test(c.what)) ||
    fail(`${what}: no cell says the picked jammer can go there`);
  await cursorToCell(goal.lane, goal.square);
  await page.keyboard.press('Space');
  return `You moved a jammer from lane ${choice.lane}, square ${choice.square} to lane ${goal.lane}, square ${goal.square}.`;
}

// Waits until the player may move again (a cell names a move) or a dialog is open.
async function untilTheBoardOrABoxAsks(what) {
  await waitFor(what, () => document.querySelector('[role="dialog"]') ||
    Array.from(document.querySelectorAll('[role="gridcell"]'))
      .some((c) => /, can (move|bear off)/.test(c.getAttribute('aria-label'))));
}

// A new context played by what a screen reader has: the cells' names, the dialogs, the menus'
// roles and states and the live region, with axe-core run at each state of the page; then the
// rest of the game, at the Quick pace, by the keys alone to its end.
async function byWhatIsRead(browser, address) {
  const mainPage = page;
  const context = await browser.createBrowserContext();
  try {
    page = await context.newPage();
    await page.setViewport({ width: 1300, height: 900, deviceScaleFactor: 1 });
    page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
    // The computer's timers tick ten times as often as the page asks, so the whole game costs a
    // few seconds; the pictures are compared event by event, whatever the timing of the ticks.
    await page.evaluateOnNewDocument(() => {
      const every = window.setInterval;
      window.setInterval = (tick, ms, ...rest) => every(tick, ms / 10, ...rest);
    });
    await page.goto(`${address}?clock=${CLOCK}`);
    await waitFor('the module to start for a screen reader', () => document.documentElement.dataset.ready === 'true');
    await listenToLiveRegion();
    await noAxeViolations('the title picture');
    // Chromium's own tree has the grid, its 80 named cells and the focus on one of them.
    const tree = await page.accessibility.snapshot({ interestingOnly: false });
    const nodes = [];
    const walk = (node) => { nodes.push(node); (node.children || []).forEach(walk); };
    walk(tree);
    const gridNode = nodes.find((n) => n.role === 'grid');
    const named = nodes.filter((n) => n.role === 'gridcell' && readCell(n.name));
    const focused = nodes.find((n) => n.focused);
    if (!gridNode || gridNode.name !== 'The board\'s cells' || named.length !== 80 ||
        !focused || focused.role !== 'gridcell' || focused.name !== 'lane 4, square 1: no game yet') {
      fail(`the accessibility tree has the grid ${JSON.stringify(gridNode && gridNode.name)} with ` +
           `${named.length} named cells, the focus on ${JSON.stringify(focused)}`);
    }

    // The Game menu by Alt+G: the focus on its title, then on each item down it; Hint and Undo
    // disabled before a game.
    await pressChord(['Alt', 'g']);
    let item = await focusedItem();
    if (item.role !== 'menuitem' || item.name !== 'Game') {
      fail(`Alt+G puts the focus on ${JSON.stringify(item)}, not the Game title`);
    }
    const disabled = await page.$$eval('[role="menu"]:not([hidden]) [aria-disabled="true"]',
      (all) => all.map((e) => e.textContent));
    if (!disabled.includes('Hint') || !disabled.includes('Undo') || disabled.includes('New Game')) {
      fail(`before a game the Game menu disables ${JSON.stringify(disabled)}`);
    }
    await noAxeViolations('the Game menu open');
    await page.keyboard.press('Escape');
    await page.keyboard.press('Escape');
    if (!(await boardHasFocus())) {
      fail('the focus did not go back to the board when the menus closed');
    }

    // Quick from the Level menu, found by its name and role; the level items are radio items.
    await pressChord(['Alt', 'l']);
    const levels = [];
    for (let guard = 0; guard < 12; guard++) {
      await page.keyboard.press('ArrowDown');
      item = await focusedItem();
      levels.push(item);
      if (item.name === 'Quick') {
        break;
      }
    }
    const advanced = levels.find((i) => i.name === 'Advanced');
    if (!advanced || advanced.role !== 'menuitemradio' || advanced.checked !== 'true' ||
        levels.some((i) => i.role === 'menuitemradio' && i.name !== 'Advanced' && i.checked !== 'false') ||
        item.role !== 'menuitemcheckbox' || item.checked !== 'false') {
      fail(`the Level menu reads ${JSON.stringify(levels)}`);
    }
    await page.keyboard.press('Enter');
    await pressChord(['Alt', 'l']);
    const quick = await page.$$eval('[role="menuitemcheckbox"]', (all) => all.map((e) => e.getAttribute('aria-checked')));
    if (quick.join() !== 'true') {
      fail(`after Return on Quick its item says aria-checked ${quick.join()}`);
    }
    await page.keyboard.press('Escape');
    await page.keyboard.press('Escape');

    // New Game by its shortcut: the opening roll's dialog, named by its caption, described by its
    // text, with the focus inside; Return closes it and the focus goes back to the cell.
    const cellBefore = await focusedCell();
    await pressChord(['Control', 'Alt', 'n']);
    await waitFor('the opening roll\'s dialog', () => document.querySelector('[role="dialog"]'));
    const opening = await openDialog();
    if (opening.name !== 'Vexlo' || !opening.description.startsWith('You win the opening roll.') ||
        opening.modal !== 'true' || opening.focused !== 'OK') {
      fail(`the opening roll's dialog reads ${JSON.stringify(opening)}`);
    }
    await noAxeViolations('the opening roll\'s box open');
    await page.keyboard.press('Enter');
    await untilTheBoardOrABoxAsks('the player\'s first turn');
    const cellAfter = await focusedCell();
    if (!cellAfter || cellAfter.lane !== cellBefore.lane || cellAfter.square !== cellBefore.square) {
      fail(`the focus went back to ${JSON.stringify(cellAfter)}, not the cell it left`);
    }

    // A few moves from the cells' names, each said by the live region with the computer's reply.
    for (let move = 1; move <= 3; move++) {
      const before = (await heard()).length;
      const said = await moveByWhatIsRead(`move ${move} read`, move === 1);
      if (move === 1) {
        await noAxeViolations('a game in progress');
      }
      await untilTheBoardOrABoxAsks(`the computer's reply to move ${move} read`);
      const sentences = (await heard()).slice(before);
      if (sentences[0] !== said || !sentences.some((t) => /^The computer rolled [1-6]\.$/.test(t)) ||
          !sentences.some((t) => /^The computer (moved|cannot move)/.test(t))) {
        fail(`after move ${move} the live region says ${JSON.stringify(sentences)}, not "${said}" ` +
             'and the computer\'s roll and move');
      }
      if ((await openDialog()) === null) {
        await comparePicture(`move ${move} chosen from the cells' names`);
      }
    }

    // Hint's move is said, and marked in the cells' names.
    if ((await openDialog()) === null) {
      const before = (await heard()).length;
      await pressChord(['Control', 'h']);
      const hint = (await heard()).slice(before);
      const marked = (await gridCells()).filter((c) => /, Hint moves (from )?here$/.test(c.what));
      const from = marked.find((c) => / from here$/.test(c.what));
      if (hint.length !== 1 || !from || !hint[0].startsWith(`Hint: move the ${/runner/.test(from.what) ? 'runner' : 'jammer'} ` +
                                                            `from lane ${from.lane}, square ${from.square}`)) {
        fail(`Hint says ${JSON.stringify(hint)} and marks ${JSON.stringify(marked.map((c) => c.name))}`);
      }
      await comparePicture('Hint said and marked for a screen reader');
    }

    // A screen reader's activation of a cell (a click on it, which no pointer can make, as the
    // grid takes none) is Space there: it picks a jammer, and a second one drops the pick.
    if ((await openDialog()) === null) {
      const jammer = (await gridCells()).find((c) => /^a jammer, can move/.test(c.what)) ||
        fail('no jammer can move for a screen reader\'s activation');
      const activate = () => page.$eval(`[role="gridcell"][aria-label^="${jammer.name.split(':')[0]}:"]`,
        (cell) => cell.click());
      await activate();
      const picked = readCell(await page.$eval(`#cell-${jammer.lane}-${jammer.square}`,
        (c) => c.getAttribute('aria-label')));
      if (!/^a jammer, picked/.test(picked.what) || (await focusedCell()).name !== picked.name) {
        fail(`an activated jammer's cell reads "${picked.name}" and the focus is elsewhere`);
      }
      await comparePicture('a screen reader\'s activation of a cell picks its jammer');
      await activate();
      await comparePicture('a second activation drops the pick');
    }

    // Quit this game? keeps Tab inside its dialog, and No gives the focus back to the cell.
    if ((await openDialog()) === null) {
      const cell = await focusedCell();
      await pressChord(['Control', 'Alt', 'n']);
      await waitFor('the question to quit', () => document.querySelector('[role="dialog"]'));
      const inside = [];
      for (let tab = 0; tab < 3; tab++) {
        await page.keyboard.press('Tab');
        inside.push((await openDialog()).focused);
      }
      if (inside.join() !== 'No,Yes,No') {
        fail(`Tab in the question to quit goes to ${JSON.stringify(inside)}`);
      }
      await noAxeViolations('the question to quit open');
      await page.keyboard.press('Escape');
      const back = await focusedCell();
      if (!back || back.name !== cell.name) {
        fail(`after No the focus is on ${JSON.stringify(back)}, not on ${cell.name}`);
      }
    }
    await wholeGameByWhatIsRead();
  } finally {
    page = mainPage;
    await context.close();
  }
}

// The game on the board played to its end by the keys alone, each move chosen from the cells'
// names and each dialog read and answered by Return (the game's end by Escape, No to another).
async function wholeGameByWhatIsRead() {
  const started = Date.now();
  let moves = 0;
  for (let boxes = 0; ; ) {
    await untilTheBoardOrABoxAsks(`the player's turn after ${moves} moves`);
    const dialog = await openDialog();
    if (dialog) {
      if (++boxes > 100) {
        fail(`the boxes do not stop coming: the last reads ${JSON.stringify(dialog)}`);
      }
      if (dialog.focused === null) {
        fail(`the dialog "${dialog.description}" does not have the focus`);
      }
      if (dialog.name === 'Game Over') {
        await page.keyboard.press('Escape');
        break;
      }
      await page.keyboard.press('Enter');
      continue;
    }
    if (++moves > 200) {
      fail('the game did not end in 200 moves of the player');
    }
    await moveByWhatIsRead(`move ${moves} of the whole game`);
  }
  const result = (await heard()).filter((t) => t === 'You win.' || t === 'The computer wins.');
  if (result.length !== 1 || (await openDialog()) !== null || !(await boardHasFocus())) {
    fail(`the game's end: the live region says ${JSON.stringify(result)}, the focus is not back on the board`);
  }
  // The grid's description counts the winner's six runners borne off.
  const counts = await page.$eval('[role="grid"]', (grid) => grid.getAttribute('aria-describedby')
    .split(' ').map((id) => document.getElementById(id).textContent).join(' '));
  const borneOff = /^Your die: (?:[1-6]|none)\. The computer's die: (?:[1-6]|none)\. Borne off: you ([0-6]), the computer ([0-6])\./.exec(counts) ||
    fail(`the grid's description is "${counts}"`);
  if ((result[0] === 'You win.' ? borneOff[1] : borneOff[2]) !== '6') {
    fail(`after "${result[0]}" the grid's description says "${counts}"`);
  }
  await comparePicture(`a whole game by the keys alone: ${result[0]} after ${moves} moves of the player, ` +
                       `${((Date.now() - started) / 1000).toFixed(1)} s`);
}

// A new release reaches a player who has the old one installed: the site served from a copy, a
// first visit installs it, then the copy is changed as a new build changes it (another file,
// so another cache name in the service worker). The next visit still runs the installed files
// and says a new version is ready; its Reload runs the new ones.
async function updateReachesThePlayer(browser) {
  const mainPage = page;
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'vexlo-release-'));
  fs.cpSync(siteDir, copy, { recursive: true });
  const server = await serve(copy, 0);
  const address = `http://127.0.0.1:${server.address().port}/`;
  const context = await browser.createBrowserContext();
  try {
    page = await context.newPage();
    await page.setViewport({ width: 1300, height: 900, deviceScaleFactor: 1 });
    page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
    await page.goto(`${address}?clock=${CLOCK}`);
    await waitFor('the first release to start', () => document.documentElement.dataset.ready === 'true');
    await page.evaluate(() => navigator.serviceWorker.ready);
    await waitFor('the first release\'s worker to control the page', () => !!navigator.serviceWorker.controller);
    const firstCache = await page.evaluate(async () => (await caches.keys()).join());
    if (!(await page.$eval('#update', (bar) => bar.hidden))) {
      fail('the first visit says a new version is ready');
    }

    const release = (text) => text.replace(/const CACHE = 'vexlo-([0-9a-f]+)';/,
      (line, digest) => `const CACHE = 'vexlo-${digest}2';`);
    fs.appendFileSync(path.join(copy, 'main.js'), '\ndocument.documentElement.dataset.release = \'2\';\n');
    const worker = path.join(copy, 'sw.js');
    const newWorker = release(fs.readFileSync(worker, 'utf8'));
    if (newWorker === fs.readFileSync(worker, 'utf8')) {
      fail('the service worker names no cache to change');
    }
    fs.writeFileSync(worker, newWorker);

    await page.reload();
    await waitFor('the installed release to start again', () => document.documentElement.dataset.ready === 'true');
    if ((await page.evaluate(() => document.documentElement.dataset.release)) !== undefined) {
      fail('the visit after the change did not start with the installed files');
    }
    await waitFor('the page to say a new version is ready', () => !document.getElementById('update').hidden);
    const bar = await rectOf('#update');
    const board = await rectOf('#board');
    if (bar.bottom > board.top + 0.01 && bar.top < board.bottom) {
      fail('the bar saying a new version is ready lies over the picture');
    }
    await Promise.all([page.waitForNavigation(), page.click('#update-reload')]);
    await waitFor('the new release to start', () => document.documentElement.dataset.ready === 'true');
    if ((await page.evaluate(() => document.documentElement.dataset.release)) !== '2') {
      fail('Reload did not run the new release\'s files');
    }
    const cacheNames = await page.evaluate(async () => (await caches.keys()).join());
    if (cacheNames === firstCache || !cacheNames.endsWith('2')) {
      fail(`after the update the caches are "${cacheNames}" (before: "${firstCache}")`);
    }
    if (!(await page.$eval('#update', (b) => b.hidden))) {
      fail('the new release still says a new version is ready');
    }
  } finally {
    page = mainPage;
    await context.close();
    server.close();
    server.closeAllConnections();
    fs.rmSync(copy, { recursive: true, force: true });
  }
}

// A first visit downloads the program and the page: within the aim, gzipped, or the site has
// grown past what a phone on a slow line should wait for.
function checkFirstVisitSize() {
  steps++;
  const size = firstVisitSize(siteDir);
  if (size > FIRST_VISIT_AIM) {
    fail(`a first visit downloads ${kb(size)} gzipped, above the aim of ${kb(FIRST_VISIT_AIM)}`);
  }
  console.log(`ok ${steps} - a first visit downloads ${kb(size)} gzipped (at most ` +
              `${kb(FIRST_VISIT_AIM)})`);
}

async function main() {
  checkFirstVisitSize();
  const server = await serve(siteDir, 0);
  const address = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launchHeadless(chromium);
  try {
    page = await browser.newPage();
    // Room for the picture at twice its size: the clicks go through the scaling.
    await page.setViewport({ width: 1300, height: 900, deviceScaleFactor: 1, hasTouch: true });
    page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
    page.on('requestfailed', (request) => problems.push(`request failed: ${request.url()}`));
    page.on('response', (response) => {
      if (response.status() >= 400) {
        problems.push(`HTTP ${response.status()} for ${response.url()}`);
      }
    });
    page.on('console', (message) => {
      if (message.type() === 'error') {
        problems.push(`console error: ${message.text()}`);
      }
    });

    await page.goto(`${address}?clock=${CLOCK}`);
    await waitFor('the module to start', () => document.documentElement.dataset.ready === 'true');
    // The page takes the surface's size from the module, and the native build's is the same.
    const surface = await page.evaluate(() => {
      const board = document.getElementById('board');
      return [Module._vexlo_surface_width(), Module._vexlo_surface_height(), board.width, board.height];
    });
    if (surface.join() !== [WIDTH, HEIGHT, WIDTH, HEIGHT].join()) {
      fail(`the module's surface is ${surface[0]} x ${surface[1]} and the canvas ${surface[2]} x ` +
           `${surface[3]}, not both ${WIDTH} x ${HEIGHT}`);
    }
    const width = await page.$eval('#board', (c) => c.getBoundingClientRect().width);
    if (width !== WIDTH * 2) {
      fail(`the canvas is ${width} pixels wide in a 1300-pixel page, not ${WIDTH * 2}`);
    }
    await comparePicture('the title picture');

    // New Game by the mouse through the HTML menu, then the opening roll.
    await menuCommand(0, 'New Game');
    await expectBox('Vexlo', 'You win the opening roll.\n         Your move!', ['OK'], true);
    await comparePicture('New Game by the mouse shows the opening roll');
    await clickButton('OK');
    await waitForTurn(HUMAN_TURN, 'the player\'s turn');
    await comparePicture('the opening-roll box answered');

    // A jammer move with two left clicks.
    let moves = await legalMoves();
    if (!moves.jammer) {
      fail('no jammer move is open to the player');
    }
    const [jx, jy, tx, ty] = moves.jammer;
    let p = await clientPoint(jx, jy);
    await page.mouse.click(p.x, p.y);
    await comparePicture('a jammer picked with the left button');
    p = await clientPoint(tx, ty);
    await page.mouse.click(p.x, p.y);
    if ((await turn()) !== COMPUTER_TURN) {
      fail('the jammer move did not hand the turn to the computer');
    }
    await comparePicture('the jammer moved with a second left click');
    await computerReplies('the computer replies to the jammer move');

    // A runner move with the right button.
    moves = await legalMoves();
    if (!moves.runner) {
      fail('no runner move is open to the player');
    }
    p = await clientPoint(moves.runner[0], moves.runner[1]);
    await page.mouse.click(p.x, p.y, { button: 'right' });
    if ((await turn()) !== COMPUTER_TURN) {
      fail('the runner move did not hand the turn to the computer');
    }
    await comparePicture('a runner moved with the right button');
    await computerReplies('the computer replies to the runner move');

    // Hint, then Undo.
    await menuCommand(0, 'Hint');
    await comparePicture('Hint marks a move');
    await menuCommand(0, 'Undo');
    await comparePicture('Undo takes the runner move back');
    const undoEnabled = await page.evaluate((id) => Module._vexlo_command_enabled(id), ID.UNDO);
    if (undoEnabled !== 0) {
      fail('Undo is still enabled after it was used');
    }

    // Touch: a tap is the left button (it picks a jammer and drops it again), a finger that
    // slides away clicks nothing, and a press held half a second is the right button.
    moves = await legalMoves();
    if (!moves.runner || !moves.jammer) {
      fail('no runner or no jammer move is open to the player after Undo');
    }
    await touch(moves.jammer[0], moves.jammer[1]);
    await comparePicture('a tap picks a jammer');
    await touch(moves.jammer[0], moves.jammer[1]);
    await comparePicture('a second tap drops the pick');
    const before = await journalLength();
    await touch(moves.runner[0], moves.runner[1], { slide: 40 });
    const sent = await page.evaluate((from) => window.vexloJournal.slice(from), before);
    if (sent.join() !== 'down 0') {
      fail(`a touch that slid away sent ${JSON.stringify(sent)}, not only its press`);
    }
    await touch(moves.runner[0], moves.runner[1], { hold: true });
    if ((await turn()) !== COMPUTER_TURN) {
      fail('the long touch press did not move the runner');
    }
    await comparePicture('a runner moved by a long touch press');
    await computerReplies('the computer replies to the touch move');

    // About, and the level's check mark with it: the Level menu shows Advanced checked.
    await page.click('#menubar .menu:nth-child(2) .menu-title');
    const checked = await page.$$eval('#menubar .menu:nth-child(2) .menu-item',
      (rows) => rows.filter((r) => r.querySelector('.check').textContent).map((r) => r.textContent));
    if (JSON.stringify(checked) !== JSON.stringify(['\u2713Advanced'])) {
      fail(`the Level menu checks ${JSON.stringify(checked)}, not Advanced`);
    }
    await page.keyboard.press('Escape');
    await page.keyboard.press('Escape');
    // The mouse leaves the bar: a menu that opens under a resting mouse would be entered by it.
    const awayFromBar = await rectOf('#board');
    await page.mouse.move(awayFromBar.right - 2, awayFromBar.bottom - 2);
    // About through the keyboard: Alt+H, the arrows past Help Topics and the separator, Return.
    await page.keyboard.down('Alt');
    await page.keyboard.press('h');
    await page.keyboard.up('Alt');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    const about = await openBoxes();
    if (about.length !== 1 || about[0].caption !== 'About Vexlo' ||
        !about[0].text.startsWith('Vexlo v1.0') || about[0].buttons.join() !== 'OK') {
      fail(`the About box is ${JSON.stringify(about)}`);
    }
    await comparePicture('About is open over the board');
    await page.keyboard.press('Enter');
    if ((await openBoxes()).length !== 0) {
      fail('Return did not close the About box');
    }

    // The bar by the keys alone: Alt activates the first title, the arrows go round the bar and
    // open a menu at its first enabled item, Up goes round the menu to its last, Escape goes back
    // to the bar and then lets it go. None of it reaches the game.
    const eventsBeforeBar = await journalLength();
    await page.keyboard.press('Alt');
    await expectMenus('Alt alone', 0, -1, '');
    await page.keyboard.press('ArrowLeft');
    await expectMenus('Left from the first title', 2, -1, '');
    await page.keyboard.press('ArrowDown');
    await expectMenus('Down on the Help title', 2, 2, 'Help Topics');
    await page.keyboard.press('ArrowRight');
    await expectMenus('Right from the Help menu', 0, 0, 'New Game');
    await page.keyboard.press('ArrowUp');
    await expectMenus('Up from the first item', 0, 0, 'Exit');
    await page.keyboard.press('Escape');
    await expectMenus('Escape in a menu', 0, -1, '');
    await page.keyboard.press('Escape');
    await expectMenus('Escape on the bar', -1, -1, '');
    if ((await journalLength()) !== eventsBeforeBar) {
      fail('moving through the menus by the keys sent the game an event');
    }

    // Help Topics opens the handbook in a new tab.
    const opened = new Promise((resolve) => browser.once('targetcreated', resolve));
    await menuCommand(2, 'Help Topics');
    const target = await opened;
    const handbook = await target.page();
    await handbook.waitForFunction(() => document.readyState === 'complete');
    if (!handbook.url().endsWith('/vexlo.html') || (await handbook.title()) !== 'Vexlo Help') {
      fail(`Help Topics opened ${handbook.url()} titled "${await handbook.title()}"`);
    }
    await handbook.close();
    await page.bringToFront();
    await comparePicture('Help Topics leaves the board as it was');

    // "Quit this game?" answered No while the computer's turn goes on behind it.
    moves = await legalMoves();
    const [kx, ky, lx, ly] = moves.jammer || fail('no jammer move for the last turn');
    for (const [x, y] of [[kx, ky], [lx, ly]]) {
      p = await clientPoint(x, y);
      await page.mouse.click(p.x, p.y);
    }
    await menuCommand(0, 'New Game');
    await expectBox('Quit?', 'Quit this game?', ['Yes', 'No'], false);
    if ((await turn()) !== COMPUTER_TURN) {
      fail('the computer\'s turn was over before the question was asked');
    }
    await comparePicture('Quit this game? is asked during the computer\'s turn');
    await waitForTurn(HUMAN_TURN, 'the computer\'s turn to finish behind the box');
    await comparePicture('the computer moved behind the open box');
    await clickButton('No');
    if ((await openBoxes()).length !== 0 || (await turn()) !== HUMAN_TURN) {
      fail('No did not leave the game as it was');
    }
    await comparePicture('No keeps the game');
    await reviewTheGame();

    // New Game by the access keys, Yes by Return, the opening roll by Escape.
    await page.keyboard.down('Alt');
    await page.keyboard.press('g');
    await page.keyboard.up('Alt');
    await page.keyboard.press('n');
    await expectBox('Quit?', 'Quit this game?', ['Yes', 'No'], false);
    // Tab, Shift+Tab and the arrows each move the focus to the box's other button; Return then
    // presses the focused one.
    await expectFocus('Yes');
    await page.keyboard.press('Tab');
    await expectFocus('No');
    await page.keyboard.press('ArrowRight');
    await expectFocus('Yes');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    await expectFocus('No');
    await page.keyboard.press('ArrowLeft');
    await expectFocus('Yes');
    await page.keyboard.press('Enter');
    await expectBox('Vexlo', 'You win the opening roll.\n         Your move!', ['OK'], true);
    await comparePicture('New Game by Alt+G, N and Yes by Return');
    await page.keyboard.press('Escape');
    await waitForTurn(HUMAN_TURN, 'the player\'s turn in the new game');
    await comparePicture('the new game\'s opening roll answered by Escape');

    await reviewAfterAnotherGame();
    await reviewAMoveThatFollowedHint();

    // Exit asks, then shows the title picture again: a page cannot close its tab.
    await menuCommand(0, 'Exit');
    await expectBox('Quit?', 'Quit this game?', ['Yes', 'No'], false);
    await clickButton('Yes');
    if ((await turn()) !== 0) {
      fail('Exit left a game running');
    }
    await comparePicture('Exit shows the title picture again');

    await keepingTheGame(browser, address);
    await storageRefused(browser, address);
    await phoneScreens(browser, address);
    await byWhatIsRead(browser, address);
    await updateReachesThePlayer(browser);

    // Installed and offline: with the server gone, the service worker's cache plays the game.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await waitFor('the service worker to control the page', () => !!navigator.serviceWorker.controller);
    server.close();
    server.closeAllConnections();
    await page.reload();
    await waitFor('the module to start offline', () => document.documentElement.dataset.ready === 'true');
    await comparePicture('the title picture with no server');
    // On a screen of two device pixels per CSS pixel, a 700 by 520 window fits the picture at
    // twice its size in device pixels: 630 CSS pixels wide.
    await page.setViewport({ width: 700, height: 520, deviceScaleFactor: 2, hasTouch: true });
    await waitFor('the canvas to fit a denser screen',
      () => document.getElementById('board').getBoundingClientRect().width === 630);
    // A phone, 380 CSS pixels across at three device pixels each: no whole scale comes near
    // filling it, so the picture spans its width, 380 CSS pixels wide, and not the phone's
    // zoomed-out page.
    await page.setViewport({ width: 380, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await page.reload();
    await waitFor('the canvas to fit a phone',
      () => document.getElementById('board').getBoundingClientRect().width === 380);
    const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
    const sizes = manifest.icons.map((icon) => icon.sizes).join();
    if (manifest.display !== 'standalone' || sizes !== '192x192,512x512') {
      fail(`the manifest is not an installable app's: ${JSON.stringify(manifest)}`);
    }
    if (problems.length > 0) {
      fail(problems.join('; '));
    }
    console.log(`web test passed: ${steps} pictures equal to the native build's`);
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((error) => {
  console.error(`web test FAILED: ${error.message}`);
  process.exit(1);
});
