// SPDX-License-Identifier: GPL-3.0-or-later
// The input: the mouse's buttons and touch on the board, a file dropped on it, and the keys. A
// key goes to the box on top if one is open, else to the menus; what it does there is looked up
// in the table for that state, and the access keys (single letters) are the menus' own.

import { anyBoxOpen, moveFocus, pressEscape, pressReturn } from './boxes.js';
import { canvas, surfacePoint } from './canvas.js';
import {
  backToBar, chooseByKey, chooseSelected, closeMenus, menuState, moveAlongBar, moveAlongMenu,
  openActiveTitle, openByKey, openNextMenu, toggleBar,
} from './menu.js';

const HOLD_MS = 500; // a touch held this long is the right button
const HOLD_SLOP = 12; // CSS pixels a finger may wander and still be the same press

const menubar = document.getElementById('menubar');
const holdMark = document.getElementById('hold');

// --- Buttons and touch on the board --------------------------------------------------------------

// `buttons.leftButtonUp(point)` and `buttons.rightButtonUp(point)` take each release, in
// surface pixels.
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
  // into one press); one that a touch imitates was already taken as a touch.
  // Only a button pressed on the board counts when it is released, as on the desktop.
  let lastTouch = -Infinity;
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
    lastTouch = performance.now();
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

function listenToKeys() {
  let altAlone = false;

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
    if (event.altKey && key) {
      if (openByKey(key)) {
        event.preventDefault();
      }
      return;
    }
    const table = MENU_TABLES[menuState()];
    if (!table) {
      return; // no menu has the keys: the browser keeps them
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

// Starts listening to the board, the files dropped on it and the keys, and closes the menus at a
// press anywhere but on the bar.
export function listen(buttons) {
  listenToBoard(buttons);
  listenToDrops(buttons.fileDropped);
  listenToKeys();
  document.addEventListener('pointerdown', (event) => {
    if (!menubar.contains(event.target)) {
      closeMenus();
    }
  });
}
