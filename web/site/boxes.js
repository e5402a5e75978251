// SPDX-License-Identifier: GPL-3.0-or-later
// The boxes: modal boxes over the whole window, drawn by the page in the desktop's style, the
// newest on top. The game's boxes are known by their number until answered or dropped; the
// About box, the notices and the question whether to go on with the kept game are the page's
// own. Whoever opens a box
// closes the menus first.

import { focusBoard } from './board_grid.js';

const boxLayer = document.getElementById('boxes');
const board = document.getElementById('board');

const overlays = []; // every open overlay, the newest last; only the newest takes keys
const gameBoxes = new Map(); // the game's open boxes by number

export function element(tag, className, text) {
  const e = document.createElement(tag);
  if (className) {
    e.className = className;
  }
  if (text !== undefined) {
    e.textContent = text;
  }
  return e;
}

export function anyBoxOpen() {
  return overlays.length > 0;
}

// How long after a box opens a click without a press on it is the end of the tap that opened it.
const TAP_THAT_OPENED_MS = 700;

let boxesOpened = 0; // for the ids that tie a box to its caption and its text

// Opens a modal box over the whole window. `buttons` are [label, onPress]; the first is the
// default (Return) and the one at `escapeIndex` is what Escape presses. For a screen reader it
// is a modal dialog named by its caption and described by its text; the focus goes to its first
// button, stays among its buttons, and goes back where it was when the box closes.
function openOverlay(caption, content, buttons, escapeIndex) {
  const openedAt = performance.now();
  const overlay = element('div', 'overlay');
  const box = element('div', 'box');
  const id = 'box-' + ++boxesOpened;
  box.setAttribute('role', 'dialog');
  box.setAttribute('aria-modal', 'true');
  box.setAttribute('aria-labelledby', id + '-caption');
  const title = element('div', 'caption', caption);
  title.id = id + '-caption';
  box.appendChild(title);
  const text = content.querySelector('.text');
  if (text) {
    text.id = id + '-text';
    box.setAttribute('aria-describedby', text.id);
  }
  box.appendChild(content);
  const row = element('div', 'buttons');
  const pressers = buttons.map(([label, onPress]) => {
    const button = element('button', '', label);
    button.type = 'button';
    const pressOnce = () => {
      if (overlay.isConnected) {
        closeOverlay(overlay);
        onPress();
      }
    };
    // A click that no press on the box began, as the box opens, is the end of the tap that
    // opened it (a menu item under the finger, which the box has covered since): it presses
    // nothing. The keys' clicks (detail 0) come without a press, and so may a screen reader's,
    // later.
    button.addEventListener('click', (event) => {
      const tapThatOpened = performance.now() - openedAt < TAP_THAT_OPENED_MS;
      if (event.detail === 0 || overlay.pressed || !tapThatOpened) {
        pressOnce();
      }
    });
    row.appendChild(button);
    return pressOnce;
  });
  box.appendChild(row);
  overlay.appendChild(box);
  overlay.pressDefault = pressers[0];
  overlay.pressEscape = pressers[escapeIndex];
  overlay.addEventListener('contextmenu', (event) => event.preventDefault());
  overlay.addEventListener('pointerdown', () => {
    overlay.pressed = true;
  });
  const focused = document.activeElement;
  overlay.focusBefore = focused && !boxLayer.contains(focused) ? focused : null;
  boxLayer.appendChild(overlay);
  overlays.push(overlay);
  placeBox(overlay);
  row.firstChild.focus();
  return overlay;
}

// --- Where a box sits ------------------------------------------------------------------------------

const MARGIN = 8; // CSS pixels between a box and the board or the screen's edge

function covered(a, b) {
  const w = Math.min(a.right, b.right) - Math.max(a.left, b.left);
  const h = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}

// A box sits where it leaves the board, and the last move on it, in sight: below the board on a
// screen taller than wide, beside it on one wider than tall, or the other where only the other
// has the room; where neither has, against the screen's edge on the side that hides least of the
// board. The whole screen stays modal wherever it sits.
function placeBox(overlay) {
  const box = overlay.firstChild;
  const page = document.documentElement;
  const room = { width: page.clientWidth, height: page.clientHeight };
  const b = board.getBoundingClientRect();
  // Measured where nothing narrows it.
  box.style.left = '0px';
  box.style.top = '0px';
  const w = box.offsetWidth;
  const h = box.offsetHeight;
  const clamp = (v, most) => Math.max(0, Math.min(v, most));
  const at = (left, top) => {
    const l = clamp(left, room.width - w);
    const t = clamp(top, room.height - h);
    return { left: l, top: t, right: l + w, bottom: t + h };
  };
  // Below: across the middle of the screen, at its bottom. Beside: at the right edge, across
  // the middle of the board.
  const below = at((room.width - w) / 2, room.height - h - MARGIN);
  const beside = at(room.width - w - MARGIN, b.top + (b.height - h) / 2);
  const order = room.height > room.width ? [below, beside] : [beside, below];
  const spot = order.reduce((best, s) => (covered(s, b) < covered(best, b) ? s : best));
  box.style.left = spot.left + 'px';
  box.style.top = spot.top + 'px';
}

function placeBoxes() {
  overlays.forEach(placeBox);
}
window.addEventListener('resize', placeBoxes);
if (typeof ResizeObserver === 'function') {
  // The board settles its size after the window's does (canvas.js).
  new ResizeObserver(placeBoxes).observe(board);
}

function closeOverlay(overlay) {
  const at = overlays.indexOf(overlay);
  if (at >= 0) {
    overlays.splice(at, 1);
  }
  overlay.remove();
  const top = overlays[overlays.length - 1];
  if (top) {
    top.querySelector('button').focus();
  } else if (overlay.focusBefore && overlay.focusBefore.isConnected &&
             overlay.focusBefore !== document.body) {
    overlay.focusBefore.focus({ preventScroll: true });
  } else {
    // The keys go back to the board the box was over.
    focusBoard();
  }
}

function messageBody(text, withIcon) {
  const body = element('div', 'body');
  if (withIcon) {
    const icon = element('div', 'icon-information', 'i');
    icon.setAttribute('aria-hidden', 'true');
    body.appendChild(icon);
  }
  body.appendChild(element('div', 'text', text));
  return body;
}

// One of the game's boxes: kind 0 is a message with OK, any other a question with Yes and No.
// `answer(yes)` tells the game which button ended it.
export function openGameBox(box, kind, text, caption, answer) {
  const answered = (yes) => {
    gameBoxes.delete(box);
    answer(yes);
  };
  const overlay = kind === 0
    ? openOverlay(caption, messageBody(text, true), [['OK', () => answered(true)]], 0)
    : openOverlay(caption, messageBody(text, false),
                  [['Yes', () => answered(true)], ['No', () => answered(false)]], 1);
  overlay.dataset.box = String(box);
  gameBoxes.set(box, overlay);
}

// Closes one of the game's boxes unanswered.
export function dropGameBox(box) {
  const open = gameBoxes.get(box);
  if (open) {
    gameBoxes.delete(box);
    closeOverlay(open);
  }
}

// The About box: the emblem ({width, height, rgba}) beside the notice and the web address.
export function openAboutBox(caption, notice, address, logo) {
  const body = element('div', 'body');
  const emblem = element('canvas', 'about-logo');
  emblem.width = logo.width;
  emblem.height = logo.height;
  emblem.getContext('2d').putImageData(new ImageData(logo.rgba, logo.width, logo.height), 0, 0);
  body.appendChild(emblem);
  const words = element('div', 'text', notice);
  words.appendChild(element('div', 'about-address', address));
  body.appendChild(words);
  openOverlay(caption, body, [['OK', () => {}]], 0);
}

// A message of the page's own, with the information icon and OK.
export function openNotice(caption, text) {
  openOverlay(caption, messageBody(text, true), [['OK', () => {}]], 0);
}

// A question of the page's own, with Yes and No and no icon, as the game's questions are; Escape
// answers No. `answer(yes)` tells which button ended it.
export function openQuestion(caption, text, answer) {
  openOverlay(caption, messageBody(text, false),
              [['Yes', () => answer(true)], ['No', () => answer(false)]], 1);
}

// --- The keys of the box on top ------------------------------------------------------------------

function top() {
  return overlays[overlays.length - 1];
}

// Return presses the focused button, else the default one.
export function pressReturn() {
  const focused = document.activeElement;
  if (focused && focused.tagName === 'BUTTON' && top().contains(focused)) {
    focused.click();
  } else {
    top().pressDefault();
  }
}

export function pressEscape() {
  top().pressEscape();
}

// Moves the focus to the next button of the box on top, or the one before, round the row.
export function moveFocus(forward) {
  const buttons = Array.from(top().querySelectorAll('button'));
  const at = buttons.indexOf(document.activeElement);
  buttons[(at + (forward ? 1 : buttons.length - 1)) % buttons.length].focus();
}
