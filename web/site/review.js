// SPDX-License-Identifier: GPL-3.0-or-later
// The review of a game (Game -> Review Game), below the board: the game's own picture of it in a
// canvas of its own, drawn by the module's painters exactly as the desktop's window shows it, the
// move shown in words under it (the move played, Master's where it differs, and whether it was
// Hint's advice), the buttons First, Previous, Next and Last, and Close. While the review has the focus, Home, Left,
// Right and End step through the moves and Escape closes it, as on the desktop; a click on the
// chart shows that move. On a narrow screen the review is laid out for the room
// (review_narrow.js).

import { focusBoard } from './board_grid.js';
import { layOutNarrowReview, listenToNarrowReview, reviewFocus, tookBySwipe } from './review_narrow.js';

const view = document.getElementById('review');
const picture = document.getElementById('review-picture');
const context = picture.getContext('2d', { alpha: false });

const STEPS = { 'review-first': 0, 'review-previous': 1, 'review-next': 2, 'review-last': 3 };
const KEYS = new Map([['Home', 0], ['ArrowLeft', 1], ['ArrowRight', 2], ['End', 3]]);

// `events` has step(step), click(x, y) and close(), each of them one event of the game, and
// chart(width, height), chartX(x, width) and chartY() for the narrow screen's chart.
export function listenToReview(events) {
  listenToNarrowReview(events, picture);
  for (const [id, step] of Object.entries(STEPS)) {
    document.getElementById(id).addEventListener('click', () => events.step(step));
  }
  const close = () => {
    view.hidden = true;
    events.close();
    // The focus was in the review, which has gone: it goes back to the board.
    focusBoard();
  };
  document.getElementById('review-close').addEventListener('click', close);
  view.addEventListener('keydown', (event) => {
    if (event.ctrlKey || event.altKey || event.metaKey) {
      return;
    }
    const step = KEYS.get(event.key);
    if (event.key === 'Escape') {
      event.preventDefault();
      close();
    } else if (step !== undefined) {
      event.preventDefault();
      events.step(step);
    }
  });
  picture.addEventListener('click', (event) => {
    if (tookBySwipe(picture)) {
      return;
    }
    const r = picture.getBoundingClientRect();
    events.click(Math.floor(((event.clientX - r.left) * picture.width) / r.width),
                 Math.floor(((event.clientY - r.top) * picture.height) / r.height));
  });
}

const words = document.getElementById('review-words');
const moveWords = document.getElementById('review-move-words');

// The review's game is no longer on the board: the review closes, and the focus, if it was in
// the review, goes back to the board.
export function hideReview() {
  const hadFocus = view.contains(document.activeElement);
  view.hidden = true;
  if (hadFocus) {
    focusBoard();
  }
}

// The review's picture is new: `bytes(length)` views its RGBA pixels in the module's memory,
// `text` says in words what it shows, a sentence a line, and `moveText` the move in words, which
// the page shows under the picture and a screen reader hears after the picture's first line.
export function showReview(width, height, bytes, text, moveText) {
  const lines = text.split('\n').filter((line) => line !== '');
  const said = moveText.split('\n').filter((line) => line !== '');
  const all = [...lines.slice(0, 1), ...said, ...lines.slice(1)];
  words.textContent = all.join(' ');
  moveWords.replaceChildren(...said.map((line) => {
    const div = document.createElement('div');
    div.textContent = line;
    return div;
  }));
  if (picture.width !== width || picture.height !== height) {
    picture.width = width;
    picture.height = height;
  }
  context.putImageData(new ImageData(bytes(width * height * 4), width, height), 0, 0);
  const opening = view.hidden;
  view.hidden = false;
  layOutNarrowReview(picture, all.join('\n'));
  if (opening) {
    reviewFocus(picture).focus({ preventScroll: true });
    view.scrollIntoView({ block: 'nearest' });
  }
}
