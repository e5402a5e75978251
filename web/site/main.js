// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the game, wired together: the WebAssembly module (vexlo.js) holds the game and
// calls Module.page for the timers, the waits, the boxes and the pictures; the page calls the
// module's vexlo_* entries with each event. The parts are the board (canvas.js) with the grid of
// its cells a screen reader reads (board_grid.js), the menu bar
// (menu.js), the boxes (boxes.js), the mouse, touch, dropped files and keys (input.js), and the
// game in progress kept in the browser's storage with the journal kept for a fixed clock
// (storage.js). index.html loads vexlo.js after this module, so Module is ready before the
// program looks for it.

import { saySentences } from './announce.js';
import { focusBoard, followCursor, refreshGrid } from './board_grid.js';
import {
  anyBoxOpen, dropGameBox, element, openAboutBox, openGameBox, openNotice, openQuestion,
} from './boxes.js';
import { drawCursor, drawPicture, fitCanvas, takeSurfaceSize } from './canvas.js';
import { boardStarted, listen } from './input.js';
import { buildMenus, closeMenus } from './menu.js';
import { hideProgress, listenToProgress, showProgress } from './progress.js';
import { hideReview, listenToReview, showReview } from './review.js';
import {
  dropKeptGame, fixedClock, journalling, journalText, keep, keepGame, keptGame,
} from './storage.js';

const pageMain = document.querySelector('main'); // everything of the page's is in its landmark
const timers = new Map();
const waits = new Map();
let slice = null; // the analysis's next slice, while one is asked for
let started = false;

// The module's object: vexlo.js fills in its entries and its memory (HEAPU8).
const program = {};

// Hands one event to the game, and keeps it in the journal, then keeps the game in progress;
// none goes before the game starts.
function send(line, call) {
  if (!started) {
    return;
  }
  keep(line);
  call();
  keepGameInProgress();
  saySentences(cString(program._vexlo_new_sentences()));
  refreshGrid();
  showHowToBegin();
}

// The line under the board that says how to begin is there only while no game is in progress;
// it keeps its room, so the page does not move as a game begins or ends.
function showHowToBegin() {
  document.getElementById('begin').style.visibility =
    program._vexlo_game_active() === 1 ? 'hidden' : '';
}

// The game's keyboard cursor (vexlo_cursor): whether it is shown, its cell and its frame.
function readCursor() {
  const v = new Int32Array(program.HEAPU8.buffer, program._vexlo_cursor(), 22);
  const rect = (at) => ({ left: v[at], top: v[at + 1], right: v[at + 2], bottom: v[at + 3] });
  const bands = [3, 8, 13].map((at) => ({ ...rect(at), colour: v[at + 4] }));
  return { shown: v[0] === 1, lane: v[1], square: v[2], bands, inside: rect(18) };
}

function cString(pointer) {
  const heap = program.HEAPU8;
  let end = pointer;
  while (heap[end] !== 0) {
    end++;
  }
  return new TextDecoder().decode(heap.subarray(pointer, end));
}

const page = {
  startTimer(id, periodMs) {
    page.stopTimer(id);
    const tick = () => send('timer ' + id, () => program._vexlo_timer(id));
    timers.set(id, setInterval(tick, periodMs));
  },
  stopTimer(id) {
    if (timers.has(id)) {
      clearInterval(timers.get(id));
      timers.delete(id);
    }
  },
  openBox(box, kind, text, caption) {
    closeMenus();
    openGameBox(box, kind, text, caption, (yes) => {
      const answer = yes ? 1 : 0;
      send('answer ' + box + ' ' + answer, () => program._vexlo_answer_box(box, answer));
    });
  },
  dropBox(box) {
    dropGameBox(box);
  },
  startWait(wait, ms) {
    waits.set(wait, setTimeout(() => {
      waits.delete(wait);
      send('wait ' + wait, () => program._vexlo_wait_over(wait));
    }, ms));
  },
  openAbout() {
    closeMenus();
    const width = program._vexlo_logo_width();
    const height = program._vexlo_logo_height();
    const logo = program._vexlo_logo();
    const bytes = program.HEAPU8.slice(logo, logo + width * height * 4);
    const rgba = new Uint8ClampedArray(bytes.buffer);
    openAboutBox(cString(program._vexlo_about_caption()), cString(program._vexlo_about_notice()),
                 cString(program._vexlo_about_web_address()), { width, height, rgba });
  },
  openHelpTopics() {
    window.open('vexlo.html', '_blank', 'noopener');
  },
  saveGame() {
    closeMenus();
    saveGame();
  },
  openGame() {
    closeMenus();
    openGame();
  },
  showPicture(x, y, w, h) {
    drawPicture(x, y, w, h, (length) =>
      new Uint8ClampedArray(program.HEAPU8.buffer, program._vexlo_picture(), length));
  },
  showCursor() {
    const cursor = readCursor();
    drawCursor(cursor);
    followCursor(cursor.lane, cursor.square);
  },
  hideReview() {
    hideReview();
  },
  // The analysis's next slice runs on the event loop's next turn, after the input waiting; one
  // that ended meanwhile (cancelled, or its game gone) has none to run.
  queueSlice() {
    slice = setTimeout(() => {
      slice = null;
      send('slice 0', () => program._vexlo_slice());
    }, 0);
  },
  showProgress(done, total) {
    showProgress(done, total);
  },
  hideProgress() {
    clearTimeout(slice);
    slice = null;
    hideProgress();
  },
  showReview() {
    showReview(program._vexlo_review_width(), program._vexlo_review_height(), (length) =>
      new Uint8ClampedArray(program.HEAPU8.buffer, program._vexlo_review_picture(), length),
    cString(program._vexlo_review_words()), cString(program._vexlo_review_move_words()));
  },
};

listenToReview({
  step: (step) => send('review ' + step, () => program._vexlo_review_step(step)),
  click: (x, y) => send('review-at ' + x + ' ' + y, () => program._vexlo_review_click(x, y)),
  close: () => send('review-close 0', () => program._vexlo_review_close()),
  chart: (width, height) => new Uint8ClampedArray(program.HEAPU8.buffer,
    program._vexlo_review_chart(width, height), width * height * 4),
  chartX: (x, width) => program._vexlo_review_chart_x(x, width),
  chartY: () => program._vexlo_review_chart_y(),
});
listenToProgress(() => send('analysis-cancel 0', () => program._vexlo_cancel_analysis()));

// --- The game in progress and the record files ------------------------------------------------

// After every event the game says what to keep (vexlo_keeping): the record of a game under way
// after each step of either side, nothing once no game is under way, else what was kept. Keeping
// begins once the question whether to go on with the game kept before is answered, so the title
// picture shown meanwhile does not drop it; and only in the one tab of the site that holds the
// game in progress, so two tabs never overwrite each other's game unseen.
const KEEP_RECORD = 1;
const KEEP_NOTHING = 2;
let keeping = false;
let kept = null; // the text last kept, or null
let keepingRefused = false; // the browser's storage refused once, and the player was told

function keepGameInProgress() {
  if (!keeping) {
    return;
  }
  const what = program._vexlo_keeping();
  if (what === KEEP_RECORD) {
    const text = cString(program._vexlo_record_text());
    if (text === kept) {
      return;
    }
    kept = text;
    if (!keepGame(text) && !keepingRefused) {
      keepingRefused = true;
      closeMenus();
      openNotice('Vexlo', 'This browser does not let the page keep the game in progress,\n' +
                          'so a later visit cannot go on with it.');
    }
  } else if (what === KEEP_NOTHING && kept !== null) {
    kept = null;
    dropKeptGame();
  }
}

// Every record reaches the game by way of these checks, whatever it came from (the storage, the
// file picker, a dropped file): one larger than the game reads never reaches the module's memory.
function tooLarge(bytes) {
  const most = program._vexlo_max_record_bytes();
  return bytes > most ? `larger than ${most / 1048576} MiB` : '';
}

// The record's bytes in the module's memory, to hand to `use` with their address; returns
// what `use` returns.
function withRecord(bytes, use) {
  const at = program._vexlo_record_buffer(bytes.length);
  if (!at) {
    return 0; // more than the module has room for, refused before
  }
  program.HEAPU8.set(bytes, at);
  return use(at);
}

// Opens a record's bytes in the game, as one event of the journal; returns '' or why the game
// refused it (then it is as it was).
function openRecord(bytes) {
  const large = tooLarge(bytes.length);
  if (large) {
    return 'the record is ' + large;
  }
  let error = '';
  send(journalling ? 'open ' + journalText(bytes) : 'open', () => {
    if (withRecord(bytes, (at) => program._vexlo_open_record(at, bytes.length)) === 0) {
      error = cString(program._vexlo_record_error());
    }
  });
  return error;
}

// '' when the record would open, else why not; the game is not changed.
function checkRecord(bytes) {
  const large = tooLarge(bytes.length);
  if (large) {
    return 'the record is ' + large;
  }
  if (withRecord(bytes, (at) => program._vexlo_check_record(at, bytes.length)) === 0) {
    return cString(program._vexlo_record_error());
  }
  return '';
}

// On a visit after a game was left under way: asks whether to go on with it, once the game has
// found that it can (a record it refuses, say one kept by another version, a cut or an edited
// one, is dropped with one notice and never offered). No drops it.
function offerKeptGame() {
  const text = keptGame();
  if (text === null) {
    keeping = true;
    return;
  }
  closeMenus();
  const bytes = new TextEncoder().encode(text);
  const error = checkRecord(bytes);
  if (error) {
    keeping = true;
    dropKeptGame();
    openNotice('Vexlo', 'The game in progress cannot go on:\n' + error);
    return;
  }
  openQuestion('Vexlo', 'Continue the game in progress?', (yes) => {
    keeping = true;
    if (!yes) {
      dropKeptGame();
      return;
    }
    kept = text;
    const refused = openRecord(bytes);
    if (refused) {
      kept = null;
      dropKeptGame();
      openNotice('Vexlo', 'The game in progress cannot go on:\n' + refused);
    }
  });
}

// Whether this tab holds the game in progress: the first tab of the site to ask holds it for as
// long as it is open (the browser's lock ends with the tab). A later tab neither offers nor
// keeps a game, and says so once. Where the browser has no locks, every tab keeps as one.
function holdGameInProgress() {
  if (!navigator.locks) {
    return Promise.resolve(true);
  }
  // A while's wait, not none: the page this one replaces (a reload) may not have let go yet.
  const options = typeof AbortSignal.timeout === 'function'
    ? { signal: AbortSignal.timeout(1500) } : { ifAvailable: true };
  return new Promise((resolve) => {
    navigator.locks.request('vexlo.game', options, (lock) => {
      resolve(lock !== null);
      return lock ? new Promise(() => {}) : undefined; // held until the tab goes
    }).catch((error) => {
      // The wait ran out (TimeoutError), so another tab holds the game; any other failure of
      // the locks keeps the game as if this were the only tab.
      resolve(!error || (error.name !== 'TimeoutError' && error.name !== 'AbortError'));
    });
  });
}

function keepInOneTab(ready) {
  holdGameInProgress().then((held) => {
    if (held) {
      offerKeptGame();
    } else {
      closeMenus();
      openNotice('Vexlo', 'Vexlo is open in another tab, which keeps its game in progress.\n' +
                          'The game in this tab is not kept for a later visit.');
    }
    ready();
  });
}

// "vexlo-2026-12-25-2105.vexlo": the local date and time of saving.
function recordFileName(now) {
  const two = (n) => String(n).padStart(2, '0');
  return `vexlo-${now.getFullYear()}-${two(now.getMonth() + 1)}-${two(now.getDate())}-` +
         `${two(now.getHours())}${two(now.getMinutes())}.vexlo`;
}

// Save Game: downloads the record as a .vexlo file. False where the game cannot be saved now
// (the computer's turn, a box open, no game).
export function saveGame() {
  if (!started || program._vexlo_can_save() === 0) {
    return false;
  }
  const text = cString(program._vexlo_record_text());
  const url = URL.createObjectURL(new Blob([text], { type: 'application/octet-stream' }));
  const link = element('a');
  link.href = url;
  link.download = recordFileName(new Date());
  link.hidden = true;
  pageMain.appendChild(link);
  link.click();
  link.remove();
  // The download has its own reference by then; a while later the page lets go of its own.
  setTimeout(() => URL.revokeObjectURL(url), 60000);
  return true;
}

function refuseFile(name, error) {
  closeMenus();
  openNotice('Vexlo', 'Cannot open ' + name + ':\n' + error);
}

// A record file picked or dropped: one larger than the game reads is refused unread; a refused
// record shows the file's name and why, and the game goes on as it was.
function openFile(file) {
  const large = tooLarge(file.size);
  if (large) {
    refuseFile(file.name, 'the file is ' + large);
    return;
  }
  file.arrayBuffer().then((buffer) => {
    const error = openRecord(new Uint8Array(buffer));
    if (error) {
      refuseFile(file.name, error);
    }
  }, () => refuseFile(file.name, 'the file cannot be read'));
}

const filePicker = element('input');
filePicker.type = 'file';
filePicker.accept = '.vexlo';
filePicker.id = 'open-file';
filePicker.hidden = true;
filePicker.addEventListener('change', () => {
  const file = filePicker.files[0];
  filePicker.value = ''; // the same file picked again is a change again
  if (file) {
    openFile(file);
  }
});
pageMain.appendChild(filePicker);

// Open Game: a .vexlo file from the file picker. False while a box is open or before the game
// has started.
export function openGame() {
  if (!started || anyBoxOpen()) {
    return false;
  }
  closeMenus();
  filePicker.click();
  return true;
}

// The menu's Save Game and Open Game items call these, as a test does.
window.vexlo = { saveGame, openGame };

listen({
  buttonDown() {
    send('down 0', () => program._vexlo_button_down());
  },
  key(key, repeated) {
    send('key ' + key + (repeated ? ' 1' : ''), () => program._vexlo_key(key, repeated ? 1 : 0));
  },
  activateCell(lane, square) {
    send('cell ' + lane + ' ' + square, () => program._vexlo_activate_cell(lane, square));
  },
  leftButtonUp(p, by) {
    // The game words its advice for the pointer used: a tap or a key is not the mouse.
    const pointer = by === 'touch' ? 1 : by === 'keyboard' ? 2 : 0;
    const line = 'left ' + p.x + ' ' + p.y + (pointer ? ' ' + pointer : '');
    send(line, () => program._vexlo_left_button_up_by(p.x, p.y, pointer));
  },
  rightButtonUp(p) {
    send('right ' + p.x + ' ' + p.y, () => program._vexlo_right_button_up(p.x, p.y));
  },
  fileDropped(file) {
    if (started && !anyBoxOpen()) {
      openFile(file);
    }
  },
});

// Shown in place of the game when the module cannot load or stops: the page says so rather
// than leave a black board that takes no click.
let failed = false;
function showFailure(reason) {
  if (failed) {
    return; // the runtime reports one failure more than once as it unwinds
  }
  failed = true;
  closeMenus();
  openNotice('Vexlo', 'Vexlo could not run in this browser.\n' + String(reason || ''));
}

Object.assign(program, {
  page,
  onAbort: showFailure,
  onRuntimeInitialized() {
    buildMenus(JSON.parse(cString(program._vexlo_menu())), {
      command: (id) => send('command ' + id, () => program._vexlo_command(id)),
      enabled: (id) => program._vexlo_command_enabled(id) !== 0,
      level: () => program._vexlo_level(),
      checked: (id) => program._vexlo_command_checked(id) !== 0,
    });
    takeSurfaceSize(program._vexlo_surface_width(), program._vexlo_surface_height());
    fitCanvas();
    started = true;
    send('start ' + fixedClock, () => program._vexlo_start(fixedClock));
    boardStarted({
      lanes: () => program._vexlo_lanes(),
      squares: () => program._vexlo_squares(),
      cell(lane, square) {
        const [left, top, right, bottom, x, y] =
          new Int32Array(program.HEAPU8.buffer, program._vexlo_cell(lane, square), 6);
        return { left, top, right, bottom, x, y };
      },
      words: (lane, square) => cString(program._vexlo_cell_words(lane, square)),
      score: () => cString(program._vexlo_score_words()),
    });
    page.showCursor(); // the grid's Tab stop is the cursor's cell from the start
    keepInOneTab(() => {
      // The keys reach the board from the start, as on the desktop; a box just opened keeps
      // them.
      if (!anyBoxOpen()) {
        focusBoard();
      }
      document.documentElement.dataset.ready = 'true';
    });
  },
});
window.Module = program;

window.vexloLoadFailed = () => showFailure('The game\'s program (vexlo.js) did not load.');
if (typeof WebAssembly !== 'object') {
  showFailure('It needs WebAssembly.');
}

// --- Updates ---------------------------------------------------------------------------------

// A new release's service worker installs beside the page still running the old files, then takes
// over; the page says so, outside the picture, with a reload that starts the new files. The first
// visit's worker taking over is no update.
const updateBar = document.getElementById('update');
document.getElementById('update-reload').addEventListener('click', () => location.reload());

function offerUpdate() {
  if (updateBar.hidden) {
    updateBar.hidden = false;
    fitCanvas();
  }
}

if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  const hadWorker = !!navigator.serviceWorker.controller;
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (hadWorker) {
      offerUpdate();
    }
  });
  navigator.serviceWorker.register('sw.js').then((registration) => {
    if (registration.waiting && hadWorker) {
      offerUpdate();
    }
    registration.addEventListener('updatefound', () => {
      const worker = registration.installing;
      worker.addEventListener('statechange', () => {
        if (worker.state === 'installed' && navigator.serviceWorker.controller) {
          offerUpdate();
        }
      });
    });
  }).catch(() => {
    // Without a service worker the game still plays; it only does not work offline.
  });
}
