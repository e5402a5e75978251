// SPDX-License-Identifier: GPL-3.0-or-later
// The input: the mouse's buttons and touch on the board, a file dropped on it, and the keys. A
// key goes to the box on top if one is open, else to the menus, else to the board;
// what it does there is looked up in the table for that state, and the access keys (single
// letters) are the menus' own. The menu commands' shortcuts work while no menu is open.

import { boardHasFocus, buildGrid } from './board_grid.js';
import { anyBoxOpen, moveFocus, pressEscape, pressReturn } from './boxes.js';
import { canvas, surfacePoint } from './canvas.js';
import {
  backToBar, chooseByKey, chooseSelected, closeMenus, menuState, moveAlongBar, moveAlongMenu,
  openActiveTitle, openByKey, openNextMenu, shortcutFor, toggleBar,
} from './menu.js';

const HOLD_MS = 500; // a touch held this long is the right button
const HOLD_SLOP = 12; // CSS pixels a finger may wander and still be the same press

const menubar = document.getElementById('menubar');
const holdMark = document.getElementById('hold');

// --- The board's keys ---------------------------------------------------------------------------

// The game keeps the keyboard's cell cursor: the page sends it the arrows, Space and Return
// (board keys 0..5, with whether the key is held down) and a press on the board, and draws the
// cursor where the game says (main.js).
const BOARD_KEY = { left: 0, right: 1, up: 2, down: 3, space: 4, enter: 5 };
let buttonsOfBoard = null; // the events of listen(), for a cell a screen reader activates

// --- Buttons and touch on the board --------------------------------------------------------------

// `buttons.buttonDown()` takes each press, `buttons.leftButtonUp(point)` and
// `buttons.rightButtonUp(point)` each release, in surface pixels.
function listenToBoard(buttons) {
  let press = null; // the touch being held: {id, x, y, timer, held}

  function endPress() {
    if (press) {
      clearTimeout(press.timer);
      press = null;
    }
    holdMark.hidden = true;
  }

  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  canvas.addEventListener('pointerdown', (event) => {
    closeMenus();
    buttons.buttonDown();
    if (event.pointerType === 'mouse') {
      // The release goes to the board that saw the press, wherever the pointer is by then.
      canvas.setPointerCapture(event.pointerId);
      return;
    }
    endPress();
    event.preventDefault();
    const held = { id: event.pointerId, x: event.clientX, y: event.clientY, held: false };
    held.timer = setTimeout(() => {
      held.held = true;
      holdMark.style.left = held.x + 'px';
      holdMark.style.top = held.y + 'px';
      holdMark.hidden = false;
    }, HOLD_MS);
    press = held;
  });
  canvas.addEventListener('pointermove', (event) => {
    if (press && event.pointerId === press.id &&
        Math.hypot(event.clientX - press.x, event.clientY - press.y) > HOLD_SLOP) {
      endPress(); // a finger that slides away is no press
    }
  });
  canvas.addEventListener('pointercancel', endPress);
  // Each mouse button's release is its own event (pointer events merge the buttons of one mouse
  // into one press); one that a touch imitates was already taken as a touch, on the board or on
  // whatever the finger touched: a tap on a menu item, a box's button or the review goes away as
  // its touch ends, and the mouse events imitated after it land on the board beneath.
  // Only a button pressed on the board counts when it is released, as on the desktop.
  let lastTouch = -Infinity;
  document.addEventListener('pointerup', (event) => {
    if (event.pointerType !== 'mouse') {
      lastTouch = performance.now();
    }
  }, true);
  const pressedButtons = new Set();
  canvas.addEventListener('mousedown', (event) => pressedButtons.add(event.button));
  canvas.addEventListener('mouseup', (event) => {
    if (!pressedButtons.delete(event.button) || performance.now() - lastTouch < 1000) {
      return;
    }
    if (event.button === 0) {
      buttons.leftButtonUp(surfacePoint(event.clientX, event.clientY));
    } else if (event.button === 2) {
      buttons.rightButtonUp(surfacePoint(event.clientX, event.clientY));
    }
  });
  canvas.addEventListener('pointerup', (event) => {
    if (event.pointerType === 'mouse') {
      return;
    }
    if (!press || event.pointerId !== press.id) {
      return;
    }
    event.preventDefault();
    const p = surfacePoint(press.x, press.y);
    const held = press.held;
    endPress();
    if (held) {
      buttons.rightButtonUp(p);
    } else {
      buttons.leftButtonUp(p, 'touch');
    }
  });
}

// --- A file dropped on the board ------------------------------------------------------------------

// `fileDropped(file)` takes the first file of each drop on the board.
function listenToDrops(fileDropped) {
  const carriesFiles = (event) =>
    event.dataTransfer && Array.from(event.dataTransfer.types).includes('Files');
  canvas.addEventListener('dragover', (event) => {
    if (carriesFiles(event)) {
      event.preventDefault(); // the board takes the drop rather than the browser
      event.dataTransfer.dropEffect = 'copy';
    }
  });
  canvas.addEventListener('drop', (event) => {
    if (!carriesFiles(event)) {
      return;
    }
    event.preventDefault();
    const file = event.dataTransfer.files[0];
    if (file) {
      fileDropped(file);
    }
  });
}

// --- Keys ----------------------------------------------------------------------------------------

// The box on top: Return presses the focused button (else the default one), Escape the box's
// Escape button, Tab and the arrows move between the buttons.
const BOX_KEYS = new Map([
  ['Enter', () => pressReturn()],
  ['Escape', () => pressEscape()],
  ['Tab', (event) => moveFocus(!event.shiftKey)],
  ['ArrowLeft', () => moveFocus(false)],
  ['ArrowRight', () => moveFocus(true)],
]);

// The bar active after Alt alone: the arrows move along it, Down, Up and Return open the menu,
// Escape lets the bar go.
const BAR_KEYS = new Map([
  ['ArrowLeft', () => moveAlongBar(-1)],
  ['ArrowRight', () => moveAlongBar(1)],
  ['ArrowDown', () => openActiveTitle()],
  ['ArrowUp', () => openActiveTitle()],
  ['Enter', () => openActiveTitle()],
  ['Escape', () => closeMenus()],
]);

// A menu open: Up and Down move along it, Left and Right open the menu beside it, Return
// carries out the selected item, Escape goes back to the bar.
const MENU_KEYS = new Map([
  ['ArrowDown', () => moveAlongMenu(1)],
  ['ArrowUp', () => moveAlongMenu(-1)],
  ['ArrowLeft', () => openNextMenu(-1)],
  ['ArrowRight', () => openNextMenu(1)],
  ['Enter', () => chooseSelected()],
  ['Escape', () => backToBar()],
]);

// What a single letter (its access key) does in each state of the menus.
const MENU_TABLES = {
  bar: { keys: BAR_KEYS, accessKey: openByKey },
  open: { keys: MENU_KEYS, accessKey: chooseByKey },
};

// No box and no menu open: the arrows, Space and Return go to the board (the game moves its
// cursor and clicks on its cell), F10 makes the bar take the keys as Alt alone does.
function boardKeys(buttons) {
  const toBoard = (key) => (event) => buttons.key(key, event.repeat);
  return new Map([
    ['ArrowLeft', toBoard(BOARD_KEY.left)],
    ['ArrowRight', toBoard(BOARD_KEY.right)],
    ['ArrowUp', toBoard(BOARD_KEY.up)],
    ['ArrowDown', toBoard(BOARD_KEY.down)],
    [' ', toBoard(BOARD_KEY.space)],
    ['Enter', toBoard(BOARD_KEY.enter)],
    ['F10', () => toggleBar()],
  ]);
}

function listenToKeys(buttons) {
  let altAlone = false;
  const BOARD_KEYS = boardKeys(buttons);

  document.addEventListener('keydown', (event) => {
    if (anyBoxOpen()) {
      const action = BOX_KEYS.get(event.key);
      if (action) {
        event.preventDefault();
        action(event);
      } else if (event.altKey || event.key.length === 1) {
        event.preventDefault(); // no menu and no browser shortcut behind a box
      }
      return;
    }
    altAlone = event.key === 'Alt';
    if (event.key === 'Alt') {
      event.preventDefault();
      return;
    }
    const key = event.key.length === 1 ? event.key.toLowerCase() : '';
    const state = menuState();
    const shortcut = state !== 'open' && shortcutFor(event);
    if (shortcut) {
      event.preventDefault(); // the browser's own use of the key, if any, gives way to the game's
      shortcut();
      return;
    }
    if (event.altKey && key) {
      if (openByKey(key)) {
        event.preventDefault();
      }
      return;
    }
    const table = MENU_TABLES[state];
    if (!table) {
      const action = boardHasFocus() && !event.ctrlKey && !event.altKey && !event.metaKey &&
        BOARD_KEYS.get(event.key);
      if (action) {
        event.preventDefault();
        action(event);
      }
      return; // else the browser keeps the key
    }
    const action = table.keys.get(event.key);
    if (action) {
      action(event);
    } else if (key) {
      table.accessKey(key);
    } else {
      return;
    }
    event.preventDefault();
  });

  document.addEventListener('keyup', (event) => {
    if (event.key === 'Alt' && altAlone && !anyBoxOpen()) {
      event.preventDefault();
      toggleBar();
    }
    altAlone = false;
  });
}

// The game has started: the grid over the picture is built from its cells (`cells` has lanes(),
// squares() and cell(lane, square) in surface pixels, and the words(lane, square) and score()
// the grid reads). A screen reader's activation of a cell of the grid goes to the game, which
// brings its cursor there and presses Space on it.
export function boardStarted(cells) {
  buildGrid(cells, (lane, square) => {
    if (!anyBoxOpen() && menuState() === 'closed') {
      buttonsOfBoard.activateCell(lane, square);
    }
  });
}

// Starts listening to the board, the files dropped on it and the keys, and closes the menus at a
// press anywhere but on the bar.
export function listen(buttons) {
  buttonsOfBoard = buttons;
  listenToBoard(buttons);
  listenToDrops(buttons.fileDropped);
  listenToKeys(buttons);
  document.addEventListener('pointerdown', (event) => {
    if (!menubar.contains(event.target)) {
      closeMenus();
    }
  });
}
