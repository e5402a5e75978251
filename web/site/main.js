// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the game, wired together: the WebAssembly module (vexlo.js) holds the game and
// calls Module.page for the timers, the waits, the boxes and the pictures; the page calls the
// module's vexlo_* entries with each event. The parts are the board (canvas.js), the menu bar
// (menu.js), the boxes (boxes.js), the mouse, touch and keys (input.js) and the journal kept
// for a fixed clock (storage.js). index.html loads vexlo.js after this module, so Module is
// ready before the program looks for it.

import { dropGameBox, openAboutBox, openGameBox, openNotice } from './boxes.js';
import { drawPicture, fitCanvas, takeSurfaceSize } from './canvas.js';
import { listen } from './input.js';
import { buildMenus, closeMenus } from './menu.js';
import { fixedClock, keep } from './storage.js';

const timers = new Map();
const waits = new Map();
let started = false;

// The module's object: vexlo.js fills in its entries and its memory (HEAPU8).
const program = {};

// Hands one event to the game, and keeps it in the journal; none goes before the game starts.
function send(line, call) {
  if (!started) {
    return;
  }
  keep(line);
  call();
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
  showPicture(x, y, w, h) {
    drawPicture(x, y, w, h, (length) =>
      new Uint8ClampedArray(program.HEAPU8.buffer, program._vexlo_picture(), length));
  },
};

listen({
  leftButtonUp(p) {
    send('left ' + p.x + ' ' + p.y, () => program._vexlo_left_button_up(p.x, p.y));
  },
  rightButtonUp(p) {
    send('right ' + p.x + ' ' + p.y, () => program._vexlo_right_button_up(p.x, p.y));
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
    });
    takeSurfaceSize(program._vexlo_surface_width(), program._vexlo_surface_height());
    fitCanvas();
    started = true;
    send('start ' + fixedClock, () => program._vexlo_start(fixedClock));
    document.documentElement.dataset.ready = 'true';
  },
});
window.Module = program;

window.vexloLoadFailed = () => showFailure('The game\'s program (vexlo.js) did not load.');
if (typeof WebAssembly !== 'object') {
  showFailure('It needs WebAssembly.');
}

if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  navigator.serviceWorker.register('sw.js').catch(() => {
    // Without a service worker the game still plays; it only does not work offline.
  });
}
