// SPDX-License-Identifier: GPL-3.0-or-later
// What the page keeps. With ?clock=SECONDS in the address the calendar clock is fixed at that
// second (moving on only when a wait for the next second is over) and every event sent to the
// game is kept in window.vexloJournal, so a test can replay the same game elsewhere.

const clockParam = new URLSearchParams(location.search).get('clock');

// The second the clock is fixed at, or -1 for the real clock.
export const fixedClock =
  clockParam !== null && /^\d{1,9}$/.test(clockParam) ? Number(clockParam) : -1;

const journal = fixedClock >= 0 ? [] : null;
if (journal) {
  window.vexloJournal = journal;
}

// Keeps one event in the journal, in the words vexlo-web-reference reads, while the clock is
// fixed.
export function keep(line) {
  if (journal) {
    journal.push(line);
  }
}
