// SPDX-License-Identifier: GPL-3.0-or-later
// The review on a screen too narrow for its picture at a CSS pixel a pixel (a phone). Rather than
// shrink the picture, and its words with it, the page lays the review out for the room: the
// board's part of the picture spans the width, as the board above it does; the words are the
// page's own text at the page's size; and the game paints the chart at the room's width in
// device pixels. A tap on a column of the chart shows its move, and on any screen a swipe across
// the review's board or chart steps one move: towards the left the next, towards the right the
// one before, as pages turn.

export const narrowScreen = window.matchMedia('(max-width: 639px)');

const board = document.getElementById('review-board');
const boardContext = board.getContext('2d', { alpha: false });
const lines = document.getElementById('review-lines');
const summary = document.getElementById('review-summary');
const chart = document.getElementById('review-chart');
const chartContext = chart.getContext('2d', { alpha: false });

// The part of the picture that is the board, and the chart's height in CSS pixels, painted at
// no more than two device pixels a CSS pixel and at most CHART_MOST across (the module's bounds).
const BOARD_HEIGHT = 423;
const CHART_HEIGHT = 96;
const CHART_RATIO = 2;
const CHART_MOST = 1280;
// The words' last lines are the game's summary, shown under the chart.
const SUMMARY_LINES = 2;
// A swipe: at least this far across, in CSS pixels, and twice as far across as down.
const SWIPE = 30;

const PREVIOUS = 1;
const NEXT = 2;

let shownText = null; // the words of the review shown, once one is

// `events` has step(step), click(x, y) on the picture, chart(width, height), which paints the
// chart at that size and views its RGBA pixels, and chartX(x, width), the picture's x of the
// move whose column holds x of such a chart (-1 for none), with chartY, the picture's y of the
// chart.
let events = null;

function paintChart() {
  const ratio = Math.min(CHART_RATIO, window.devicePixelRatio || 1);
  const width = Math.max(1, Math.min(CHART_MOST, Math.round(chart.getBoundingClientRect().width * ratio)));
  const height = Math.round(CHART_HEIGHT * ratio);
  if (chart.width !== width || chart.height !== height) {
    chart.width = width;
    chart.height = height;
  }
  chartContext.putImageData(new ImageData(events.chart(width, height), width, height), 0, 0);
}

// The review's picture (in `picture`) and its words are new, or the room changed.
export function layOutNarrowReview(picture, text) {
  shownText = text;
  if (!narrowScreen.matches || events === null) {
    return;
  }
  boardContext.drawImage(picture, 0, 0, board.width, BOARD_HEIGHT, 0, 0, board.width, BOARD_HEIGHT);
  const all = text.split('\n').filter((line) => line !== '');
  const fill = (element, from, to) => {
    element.replaceChildren(...all.slice(from, to).map((line) => {
      const div = document.createElement('div');
      div.textContent = line;
      return div;
    }));
  };
  fill(lines, 0, Math.max(0, all.length - SUMMARY_LINES));
  fill(summary, Math.max(0, all.length - SUMMARY_LINES), all.length);
  paintChart();
}

// Where a swipe begins on `element`; a swipe takes the click that a mouse would send after it.
function swipeSteps(element) {
  let start = null;
  element.addEventListener('pointerdown', (event) => {
    element.swiped = false;
    start = { id: event.pointerId, x: event.clientX, y: event.clientY };
  });
  element.addEventListener('pointercancel', () => {
    start = null;
  });
  element.addEventListener('pointerup', (event) => {
    if (start === null || start.id !== event.pointerId) {
      return;
    }
    const dx = event.clientX - start.x;
    const dy = event.clientY - start.y;
    start = null;
    if (Math.abs(dx) >= SWIPE && Math.abs(dx) >= 2 * Math.abs(dy)) {
      element.swiped = true;
      events.step(dx < 0 ? NEXT : PREVIOUS);
    }
  });
}

// A click that ends a swipe is the swipe's: true once for it.
export function tookBySwipe(element) {
  const swiped = element.swiped === true;
  element.swiped = false;
  return swiped;
}

export function listenToNarrowReview(reviewEvents, picture) {
  events = reviewEvents;
  for (const element of [picture, board, chart]) {
    swipeSteps(element);
  }
  chart.addEventListener('click', (event) => {
    if (tookBySwipe(chart)) {
      return;
    }
    const r = chart.getBoundingClientRect();
    const x = events.chartX(Math.floor(((event.clientX - r.left) * chart.width) / r.width), chart.width);
    if (x >= 0) {
      events.click(x, events.chartY());
    }
  });
  const relayOut = () => {
    if (shownText !== null && !document.getElementById('review').hidden) {
      layOutNarrowReview(picture, shownText);
    }
  };
  narrowScreen.addEventListener('change', relayOut);
  if (typeof ResizeObserver === 'function') {
    new ResizeObserver(relayOut).observe(chart);
  }
}

// The element of the review that takes the focus as it opens: the picture, or on a narrow
// screen the chart.
export function reviewFocus(picture) {
  return narrowScreen.matches ? chart : picture;
}
