// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the game: the canvas, the menu bar, the boxes, the timers and the input. The
// WebAssembly module (vexlo.js) holds the game and calls Module.page; the page calls the
// module's vexlo_* entries. With ?clock=SECONDS in the address the calendar clock is fixed at
// that second (moving on only when a wait for the next second is over) and every event sent to
// the game is kept in window.vexloJournal, so a test can replay the same game elsewhere.
'use strict';

(function () {
  const HOLD_MS = 500; // a touch held this long is the right button
  const HOLD_SLOP = 12; // CSS pixels a finger may wander and still be the same press
  const SEPARATOR = 0;

  const params = new URLSearchParams(location.search);
  const clockParam = params.get('clock');
  const fixedClock = clockParam !== null && /^\d{1,9}$/.test(clockParam) ? Number(clockParam) : -1;
  const journal = fixedClock >= 0 ? [] : null;
  if (journal) {
    window.vexloJournal = journal;
  }

  const canvas = document.getElementById('board');
  const context = canvas.getContext('2d', { alpha: false });
  const menubar = document.getElementById('menubar');
  const boxLayer = document.getElementById('boxes');
  const holdMark = document.getElementById('hold');

  let picture = null; // ImageData over the module's RGBA buffer
  const timers = new Map();
  const waits = new Map();
  const boxes = new Map(); // open boxes by number, on top of each other in opening order
  let started = false;

  // --- Talking to the module ------------------------------------------------------------------

  function send(line, call) {
    if (!started) {
      return;
    }
    if (journal) {
      journal.push(line);
    }
    call();
  }

  function cString(pointer) {
    const heap = Module.HEAPU8;
    let end = pointer;
    while (heap[end] !== 0) {
      end++;
    }
    return new TextDecoder().decode(heap.subarray(pointer, end));
  }

  const page = {
    startTimer(id, periodMs) {
      page.stopTimer(id);
      timers.set(id, setInterval(() => send('timer ' + id, () => Module._vexlo_timer(id)), periodMs));
    },
    stopTimer(id) {
      if (timers.has(id)) {
        clearInterval(timers.get(id));
        timers.delete(id);
      }
    },
    openBox(box, kind, text, caption) {
      openGameBox(box, kind, text, caption);
    },
    dropBox(box) {
      const open = boxes.get(box);
      if (open) {
        boxes.delete(box);
        closeOverlay(open);
      }
    },
    startWait(wait, ms) {
      waits.set(wait, setTimeout(() => {
        waits.delete(wait);
        send('wait ' + wait, () => Module._vexlo_wait_over(wait));
      }, ms));
    },
    openAbout() {
      openAboutBox();
    },
    openHelpTopics() {
      window.open('vexlo.html', '_blank', 'noopener');
    },
    showPicture(x, y, w, h) {
      // The frame's buffer stays where it is: the module's memory never grows.
      const first = !picture;
      if (first) {
        picture = new ImageData(
          new Uint8ClampedArray(Module.HEAPU8.buffer, Module._vexlo_picture(),
                                canvas.width * canvas.height * 4),
          canvas.width, canvas.height);
      }
      context.putImageData(picture, 0, 0, x, y, w, h);
      if (first) {
        performance.mark('vexlo-first-picture');
      }
    },
  };

  // --- The picture's size on the page ---------------------------------------------------------

  // The surface's size in pixels is the canvas's: the markup's until the module says its own.
  function takeSurfaceSize(width, height) {
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
  }

  // The largest whole number of device pixels per surface pixel that fits the window (at least
  // one), so every surface pixel is a square of whole device pixels.
  function fitCanvas() {
    const ratio = window.devicePixelRatio || 1;
    const menuHeight = menubar.getBoundingClientRect().height;
    // The layout viewport's own size: a phone widens innerWidth to a picture wider than its
    // screen, and would keep it that wide.
    const room = document.documentElement;
    const across = Math.floor((room.clientWidth * ratio) / canvas.width);
    const down = Math.floor(((room.clientHeight - menuHeight) * ratio) / canvas.height);
    const scale = Math.max(1, Math.min(across, down));
    canvas.style.width = (canvas.width * scale) / ratio + 'px';
    canvas.style.height = (canvas.height * scale) / ratio + 'px';
  }
  window.addEventListener('resize', fitCanvas);

  // A point of the page in surface pixels; outside the canvas it lies outside the surface, as a
  // button released off the desktop's view is reported there.
  function surfacePoint(clientX, clientY) {
    const r = canvas.getBoundingClientRect();
    return {
      x: Math.floor(((clientX - r.left) * canvas.width) / r.width),
      y: Math.floor(((clientY - r.top) * canvas.height) / r.height),
    };
  }

  // --- Buttons and touch on the board ---------------------------------------------------------

  function leftButtonUp(p) {
    send('left ' + p.x + ' ' + p.y, () => Module._vexlo_left_button_up(p.x, p.y));
  }
  function rightButtonUp(p) {
    send('right ' + p.x + ' ' + p.y, () => Module._vexlo_right_button_up(p.x, p.y));
  }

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
      leftButtonUp(surfacePoint(event.clientX, event.clientY));
    } else if (event.button === 2) {
      rightButtonUp(surfacePoint(event.clientX, event.clientY));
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
      rightButtonUp(p);
    } else {
      leftButtonUp(p);
    }
  });

  // --- Boxes ----------------------------------------------------------------------------------

  function element(tag, className, text) {
    const e = document.createElement(tag);
    if (className) {
      e.className = className;
    }
    if (text !== undefined) {
      e.textContent = text;
    }
    return e;
  }

  const overlays = []; // every open overlay, the newest last; only the newest takes keys

  // Opens a modal box over the whole window. `buttons` are [label, onPress]; the first is the
  // default (Return) and `escape` is what Escape presses.
  function openOverlay(caption, content, buttons, escapeIndex) {
    closeMenus();
    const overlay = element('div', 'overlay');
    const box = element('div', 'box');
    box.setAttribute('role', 'dialog');
    box.setAttribute('aria-modal', 'true');
    box.setAttribute('aria-label', caption);
    box.appendChild(element('div', 'caption', caption));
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
      button.addEventListener('click', pressOnce);
      row.appendChild(button);
      return pressOnce;
    });
    box.appendChild(row);
    overlay.appendChild(box);
    overlay.pressDefault = pressers[0];
    overlay.pressEscape = pressers[escapeIndex];
    overlay.addEventListener('contextmenu', (event) => event.preventDefault());
    boxLayer.appendChild(overlay);
    overlays.push(overlay);
    row.firstChild.focus();
    return overlay;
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

  function openGameBox(box, kind, text, caption) {
    const answer = (yes) => {
      boxes.delete(box);
      send('answer ' + box + ' ' + (yes ? 1 : 0), () => Module._vexlo_answer_box(box, yes ? 1 : 0));
    };
    const overlay = kind === 0
      ? openOverlay(caption, messageBody(text, true), [['OK', () => answer(true)]], 0)
      : openOverlay(caption, messageBody(text, false),
                    [['Yes', () => answer(true)], ['No', () => answer(false)]], 1);
    overlay.dataset.box = String(box);
    boxes.set(box, overlay);
  }

  function openAboutBox() {
    const body = element('div', 'body');
    const logo = element('canvas', 'about-logo');
    const w = Module._vexlo_logo_width();
    const h = Module._vexlo_logo_height();
    logo.width = w;
    logo.height = h;
    const pixels = Module.HEAPU8.slice(Module._vexlo_logo(), Module._vexlo_logo() + w * h * 4);
    logo.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(pixels.buffer), w, h), 0, 0);
    body.appendChild(logo);
    const words = element('div', 'text', cString(Module._vexlo_about_notice()));
    words.appendChild(element('div', 'about-address', cString(Module._vexlo_about_web_address())));
    body.appendChild(words);
    openOverlay(cString(Module._vexlo_about_caption()), body, [['OK', () => {}]], 0);
  }

  // --- The menu bar ---------------------------------------------------------------------------

  // "&Game" as its text with the access key underlined, and the key.
  function labelWithKey(text) {
    const at = text.indexOf('&');
    const label = element('span');
    if (at < 0 || at + 1 >= text.length) {
      label.textContent = text.replace('&', '');
      return { label, key: '' };
    }
    label.appendChild(document.createTextNode(text.slice(0, at)));
    label.appendChild(element('span', 'key', text[at + 1]));
    label.appendChild(document.createTextNode(text.slice(at + 2)));
    return { label, key: text[at + 1].toLowerCase() };
  }

  const menus = []; // {title, key, list, items: [{id, key, row, enabled}]}
  let openMenu = -1;
  let selected = -1;
  let barActive = false; // Alt pressed and released: titles take the arrows

  function command(id) {
    closeMenus();
    send('command ' + id, () => Module._vexlo_command(id));
  }

  function buildMenus(table) {
    table.forEach((definition, m) => {
      const menu = element('div', 'menu');
      const { label, key } = labelWithKey(definition.title);
      const title = element('div', 'menu-title');
      title.setAttribute('role', 'menuitem');
      title.setAttribute('aria-haspopup', 'true');
      title.appendChild(label);
      const list = element('div', 'menu-items');
      list.setAttribute('role', 'menu');
      list.hidden = true;
      const items = [];
      for (const item of definition.items) {
        if (item.id === SEPARATOR) {
          list.appendChild(element('div', 'menu-separator'));
          continue;
        }
        const row = element('div', 'menu-item');
        row.setAttribute('role', item.check ? 'menuitemradio' : 'menuitem');
        const check = element('span', 'check');
        const text = labelWithKey(item.text);
        row.appendChild(check);
        row.appendChild(text.label);
        const entry = { id: item.id, key: text.key, row, check, radio: !!item.check, enabled: true };
        row.addEventListener('pointerenter', () => select(items.indexOf(entry)));
        row.addEventListener('click', () => {
          if (entry.enabled) {
            command(entry.id);
          }
        });
        items.push(entry);
        list.appendChild(row);
      }
      title.addEventListener('pointerdown', (event) => {
        event.preventDefault();
        if (openMenu === m) {
          closeMenus();
        } else {
          showMenu(m, -1);
        }
      });
      title.addEventListener('pointerenter', () => {
        if (openMenu >= 0 && openMenu !== m) {
          showMenu(m, -1);
        }
      });
      menu.appendChild(title);
      menu.appendChild(list);
      menubar.appendChild(menu);
      menus.push({ title, key, list, items });
    });
  }

  // The enabled states and the check mark are read from the game each time a menu opens.
  function refreshMenu(menu) {
    const level = Module._vexlo_level();
    for (const item of menu.items) {
      item.enabled = Module._vexlo_command_enabled(item.id) !== 0;
      item.row.classList.toggle('disabled', !item.enabled);
      item.row.setAttribute('aria-disabled', String(!item.enabled));
      if (item.radio) {
        item.check.textContent = item.id === level ? '\u2713' : '';
        item.row.setAttribute('aria-checked', String(item.id === level));
      }
    }
  }

  function showMenu(m, selectIndex) {
    if (overlays.length > 0) {
      return;
    }
    closeMenus();
    openMenu = m;
    barActive = false;
    refreshMenu(menus[m]);
    menus[m].title.classList.add('active');
    menus[m].list.hidden = false;
    select(selectIndex);
  }

  function select(index) {
    if (openMenu < 0) {
      return;
    }
    const items = menus[openMenu].items;
    items.forEach((item, i) => item.row.classList.toggle('selected', i === index));
    selected = index;
  }

  function closeMenus() {
    for (const menu of menus) {
      menu.title.classList.remove('active');
      menu.list.hidden = true;
    }
    openMenu = -1;
    selected = -1;
    barActive = false;
  }

  function activateBar(m) {
    closeMenus();
    barActive = true;
    openMenu = -1;
    selected = m;
    menus[m].title.classList.add('active');
  }

  // Moves the selection to the next enabled item, as the desktop's menus skip disabled ones
  // with the arrows.
  function step(direction) {
    const items = menus[openMenu].items;
    for (let i = 1; i <= items.length; i++) {
      const at = (selected + direction * i + items.length * 2) % items.length;
      if (items[at].enabled) {
        select(at);
        return;
      }
    }
  }

  let altAlone = false;

  document.addEventListener('keydown', (event) => {
    if (overlays.length > 0) {
      const top = overlays[overlays.length - 1];
      if (event.key === 'Enter') {
        event.preventDefault();
        // Return presses the focused button, else the default one.
        const focused = document.activeElement;
        if (focused && focused.tagName === 'BUTTON' && top.contains(focused)) {
          focused.click();
        } else {
          top.pressDefault();
        }
      } else if (event.key === 'Escape') {
        event.preventDefault();
        top.pressEscape();
      } else if (event.key === 'Tab' || event.key === 'ArrowLeft' || event.key === 'ArrowRight') {
        event.preventDefault();
        const buttons = Array.from(top.querySelectorAll('button'));
        const at = buttons.indexOf(document.activeElement);
        const forward = event.key === 'ArrowRight' || (event.key === 'Tab' && !event.shiftKey);
        buttons[(at + (forward ? 1 : buttons.length - 1)) % buttons.length].focus();
      } else if (event.altKey || event.key.length === 1) {
        event.preventDefault();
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
      const m = menus.findIndex((menu) => menu.key === key);
      if (m >= 0) {
        event.preventDefault();
        showMenu(m, -1);
      }
      return;
    }
    if (barActive) {
      const count = menus.length;
      if (event.key === 'ArrowLeft' || event.key === 'ArrowRight') {
        activateBar((selected + (event.key === 'ArrowRight' ? 1 : count - 1)) % count);
      } else if (event.key === 'ArrowDown' || event.key === 'Enter' || event.key === 'ArrowUp') {
        showMenu(selected, -1);
        step(1);
      } else if (event.key === 'Escape') {
        closeMenus();
      } else if (key) {
        const m = menus.findIndex((menu) => menu.key === key);
        if (m >= 0) {
          showMenu(m, -1);
        }
      } else {
        return;
      }
      event.preventDefault();
      return;
    }
    if (openMenu < 0) {
      return;
    }
    const items = menus[openMenu].items;
    if (event.key === 'ArrowDown') {
      step(1);
    } else if (event.key === 'ArrowUp') {
      step(-1);
    } else if (event.key === 'ArrowLeft' || event.key === 'ArrowRight') {
      const count = menus.length;
      showMenu((openMenu + (event.key === 'ArrowRight' ? 1 : count - 1)) % count, -1);
      step(1);
    } else if (event.key === 'Enter') {
      if (selected >= 0 && items[selected].enabled) {
        command(items[selected].id);
      }
    } else if (event.key === 'Escape') {
      const m = openMenu;
      activateBar(m);
    } else if (key) {
      const item = items.find((it) => it.key === key && it.enabled);
      if (item) {
        command(item.id);
      }
    } else {
      return;
    }
    event.preventDefault();
  });

  document.addEventListener('keyup', (event) => {
    if (event.key === 'Alt' && altAlone && overlays.length === 0) {
      event.preventDefault();
      if (barActive || openMenu >= 0) {
        closeMenus();
      } else {
        activateBar(0);
      }
    }
    altAlone = false;
  });

  document.addEventListener('pointerdown', (event) => {
    if (!menubar.contains(event.target)) {
      closeMenus();
    }
  });

  // --- Starting ---------------------------------------------------------------------------------

  // Shown in place of the game when the module cannot load or stops: the page says so rather
  // than leave a black board that takes no click.
  let failed = false;
  function showFailure(reason) {
    if (failed) {
      return; // the runtime reports one failure more than once as it unwinds
    }
    failed = true;
    closeMenus();
    const text = 'Vexlo could not run in this browser.\n' + String(reason || '');
    openOverlay('Vexlo', messageBody(text, true), [['OK', () => {}]], 0);
  }

  window.Module = {
    page,
    onAbort: showFailure,
    onRuntimeInitialized() {
      buildMenus(JSON.parse(cString(Module._vexlo_menu())));
      takeSurfaceSize(Module._vexlo_surface_width(), Module._vexlo_surface_height());
      fitCanvas();
      started = true;
      if (journal) {
        journal.push('start ' + fixedClock);
      }
      Module._vexlo_start(fixedClock);
      document.documentElement.dataset.ready = 'true';
    },
  };

  window.vexloLoadFailed = () => showFailure('The game\'s program (vexlo.js) did not load.');
  if (typeof WebAssembly !== 'object') {
    showFailure('It needs WebAssembly.');
  }

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch(() => {
      // Without a service worker the game still plays; it only does not work offline.
    });
  }
})();
