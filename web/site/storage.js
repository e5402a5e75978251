// SPDX-License-Identifier: GPL-3.0-or-later
// What the page keeps: the record of the game in progress, in the browser's storage; and, with
// ?clock=SECONDS in the address, the calendar clock fixed at that second (moving on only when a
// wait for the next second is over) and every event sent to the game kept in
// window.vexloJournal, so a test can replay the same game elsewhere.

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

// Whether the journal is kept, so a caller need not write a long line no one reads.
export const journalling = journal !== null;

// A record's bytes as the journal's "open" line writes them (web/journal.h): each byte outside
// '!'..'~', and each '%', as %XX.
export function journalText(bytes) {
  const parts = [];
  for (const b of bytes) {
    parts.push(b > 0x20 && b < 0x7f && b !== 0x25 ? String.fromCharCode(b)
      : '%' + b.toString(16).toUpperCase().padStart(2, '0'));
  }
  return parts.join('');
}

// --- The game in progress ------------------------------------------------------------------------

// The record of the game in progress, kept in the browser's storage so the next visit can go on
// with it. Storage may be missing (a private window), refused or full: then nothing is kept, and
// each call says so by returning false (or null).
const GAME_KEY = 'vexlo.game';

function gameStorage() {
  try {
    return window.localStorage; // null, or throwing, where the browser keeps nothing
  } catch (error) {
    return null;
  }
}

export function keptGame() {
  try {
    const storage = gameStorage();
    return storage ? storage.getItem(GAME_KEY) : null;
  } catch (error) {
    return null;
  }
}

export function keepGame(text) {
  try {
    const storage = gameStorage();
    if (!storage) {
      return false;
    }
    storage.setItem(GAME_KEY, text);
    return true;
  } catch (error) {
    return false;
  }
}

export function dropKeptGame() {
  try {
    const storage = gameStorage();
    if (storage) {
      storage.removeItem(GAME_KEY);
    }
  } catch (error) {
    // Nothing was kept where nothing can be dropped.
  }
}
