// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar, built from the game's menu table: titles and items with their access keys, the
// enabling and the level's check mark read from the game each time a menu opens, and the moves
// the keys make (input.js says which key makes which).

import { focusBoard } from './board_grid.js';
import { anyBoxOpen, element } from './boxes.js';

const SEPARATOR = 0;

// The desktop's menu shortcuts (app/menu_shortcuts.cpp), by command id. Where a browser keeps
// the desktop's key for itself (Ctrl+N opens a window, Ctrl+Q quits some browsers) the page
// shows Ctrl+Alt with the same letter, and takes the desktop's key too where the browser lets it
// through (an installed app's window).
const SHORTCUTS = [
  { id: 40001, key: 'n', ctrl: true, alt: true, label: 'Ctrl+Alt+N' }, // New Game
  { id: 40012, key: 'h', ctrl: true, label: 'Ctrl+H' }, // Hint
  { id: 40003, key: 'z', ctrl: true, label: 'Ctrl+Z' }, // Undo
  { id: 40013, key: 's', ctrl: true, label: 'Ctrl+S' }, // Save Game
  { id: 40014, key: 'o', ctrl: true, label: 'Ctrl+O' }, // Open Game
  { id: 40002, key: 'q', ctrl: true, alt: true, label: 'Ctrl+Alt+Q' }, // Exit
  { id: 57667, key: 'F1', label: 'F1' }, // Help Topics
];

function matches(shortcut, event) {
  const key = event.key.length === 1 ? event.key.toLowerCase() : event.key;
  if (key !== shortcut.key || event.shiftKey || event.metaKey ||
      event.ctrlKey !== !!shortcut.ctrl) {
    return false;
  }
  // The desktop's own key, Ctrl without Alt, counts as well as the page's Ctrl+Alt.
  return event.altKey ? !!shortcut.alt : true;
}

const menubar = document.getElementById('menubar');

const menus = []; // {title, key, list, items: [{id, key, row, check, radio, enabled}]}
let openMenu = -1;
let selected = -1;
let barActive = false; // Alt pressed and released: titles take the arrows
let game = null; // {command(id), enabled(id), level()}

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

function command(id) {
  closeMenus();
  game.command(id);
}

// Builds the bar from the game's table; `actions` carries out a command and asks the game
// whether one is enabled and which level is chosen.
export function buildMenus(table, actions) {
  game = actions;
  table.forEach((definition, m) => {
    const menu = element('div', 'menu');
    menu.setAttribute('role', 'none'); // the title and its menu, side by side in the bar
    const { label, key } = labelWithKey(definition.title);
    const title = element('div', 'menu-title');
    title.setAttribute('role', 'menuitem');
    title.setAttribute('aria-haspopup', 'true');
    title.setAttribute('aria-expanded', 'false');
    title.tabIndex = -1;
    title.appendChild(label);
    const list = element('div', 'menu-items');
    list.setAttribute('role', 'menu');
    list.hidden = true;
    const items = [];
    for (const item of definition.items) {
      if (item.id === SEPARATOR) {
        const separator = element('div', 'menu-separator');
        separator.setAttribute('role', 'separator');
        list.appendChild(separator);
        continue;
      }
      const row = element('div', 'menu-item');
      row.setAttribute('role',
                       item.check ? 'menuitemradio' : item.toggle ? 'menuitemcheckbox' : 'menuitem');
      row.tabIndex = -1;
      const check = element('span', 'check');
      check.setAttribute('aria-hidden', 'true'); // aria-checked says it
      const text = labelWithKey(item.text);
      row.appendChild(check);
      row.appendChild(text.label);
      const shortcut = SHORTCUTS.find((sc) => sc.id === item.id);
      if (shortcut) {
        // Shown by the style sheet, so the item's text stays its own.
        row.dataset.shortcut = shortcut.label;
        row.setAttribute('aria-keyshortcuts', shortcut.label.replace(/Ctrl/, 'Control'));
      }
      const entry = {
        id: item.id, key: text.key, row, check, radio: !!item.check, toggle: !!item.toggle,
        enabled: true,
      };
      row.addEventListener('pointerenter', () => select(items.indexOf(entry)));
      // As on a title: the press keeps the focus where it is, and a touch's imitated mouse
      // events are not made.
      row.addEventListener('pointerdown', (event) => event.preventDefault());
      // A release on an item chooses it, whether the press was on the item (a click) or on the
      // menu's title (the menu pulled down and the item picked in one move).
      row.addEventListener('pointerup', () => {
        if (entry.enabled && openMenu >= 0) {
          command(entry.id);
        }
      });
      items.push(entry);
      list.appendChild(row);
    }
    title.addEventListener('pointerdown', (event) => {
      event.preventDefault();
      // A finger is held by the element it pressed; let go so its release lands on an item.
      if (title.hasPointerCapture(event.pointerId)) {
        title.releasePointerCapture(event.pointerId);
      }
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
  const level = game.level();
  for (const item of menu.items) {
    item.enabled = game.enabled(item.id);
    item.row.classList.toggle('disabled', !item.enabled);
    item.row.setAttribute('aria-disabled', String(!item.enabled));
    if (item.radio) {
      item.check.textContent = item.id === level ? '\u2713' : '';
      item.row.setAttribute('aria-checked', String(item.id === level));
    } else if (item.toggle) {
      const on = game.checked(item.id);
      item.check.textContent = on ? '\u2713' : '';
      item.row.setAttribute('aria-checked', String(on));
    }
  }
}

// While the bar takes the keys the focus is on its active title or on the selected item, so a
// screen reader says each; when the menus close it goes back where it was before.
let focusBefore = null;

function takeFocus(target) {
  if (!menubar.contains(document.activeElement)) {
    focusBefore = document.activeElement;
  }
  target.focus({ preventScroll: true });
}

function giveFocusBack() {
  if (menubar.contains(document.activeElement)) {
    const back = focusBefore && focusBefore.isConnected && focusBefore !== document.body
      ? focusBefore : null;
    if (back) {
      back.focus({ preventScroll: true });
    } else {
      focusBoard();
    }
  }
  focusBefore = null;
}

function showMenu(m, selectIndex) {
  if (anyBoxOpen()) {
    return;
  }
  hideMenus();
  openMenu = m;
  barActive = false;
  refreshMenu(menus[m]);
  menus[m].title.classList.add('active');
  menus[m].title.setAttribute('aria-expanded', 'true');
  menus[m].list.hidden = false;
  takeFocus(menus[m].title);
  select(selectIndex);
}

function select(index) {
  if (openMenu < 0) {
    return;
  }
  const items = menus[openMenu].items;
  items.forEach((item, i) => item.row.classList.toggle('selected', i === index));
  selected = index;
  takeFocus(index >= 0 ? items[index].row : menus[openMenu].title);
}

export function closeMenus() {
  hideMenus();
  giveFocusBack();
}

function hideMenus() {
  for (const menu of menus) {
    menu.title.classList.remove('active');
    menu.title.setAttribute('aria-expanded', 'false');
    menu.list.hidden = true;
  }
  openMenu = -1;
  selected = -1;
  barActive = false;
}

function activateBar(m) {
  hideMenus();
  barActive = true;
  openMenu = -1;
  selected = m;
  menus[m].title.classList.add('active');
  takeFocus(menus[m].title);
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

// The title `direction` away from `m`, round the bar.
function neighbour(m, direction) {
  return (m + (direction > 0 ? 1 : menus.length - 1)) % menus.length;
}

// --- What the keys do ----------------------------------------------------------------------------

// The command whose shortcut this key is, as a function that carries it out if its menu item is
// enabled; null for a key that is no shortcut.
export function shortcutFor(event) {
  const shortcut = SHORTCUTS.find((sc) => matches(sc, event));
  if (!shortcut || !game) {
    return null;
  }
  return () => {
    closeMenus();
    if (!anyBoxOpen() && game.enabled(shortcut.id)) {
      game.command(shortcut.id);
    }
  };
}

// 'bar' while the titles take the arrows, 'open' while a menu is open, else 'closed'.
export function menuState() {
  if (barActive) {
    return 'bar';
  }
  return openMenu >= 0 ? 'open' : 'closed';
}

// Alt pressed and released alone: the bar takes the keys, or lets them go again.
export function toggleBar() {
  if (barActive || openMenu >= 0) {
    closeMenus();
  } else {
    activateBar(0);
  }
}

// Opens the menu whose title has this access key; false if none has.
export function openByKey(key) {
  const m = menus.findIndex((menu) => menu.key === key);
  if (m < 0) {
    return false;
  }
  showMenu(m, -1);
  return true;
}

// With the bar active: the next title or the one before.
export function moveAlongBar(direction) {
  activateBar(neighbour(selected, direction));
}

// With the bar active: opens the active title's menu at its first enabled item.
export function openActiveTitle() {
  showMenu(selected, -1);
  step(1);
}

// With a menu open: the next enabled item or the one before.
export function moveAlongMenu(direction) {
  step(direction);
}

// With a menu open: opens the menu beside it at its first enabled item.
export function openNextMenu(direction) {
  showMenu(neighbour(openMenu, direction), -1);
  step(1);
}

// With a menu open: carries out the selected item, if it is enabled.
export function chooseSelected() {
  const items = menus[openMenu].items;
  if (selected >= 0 && items[selected].enabled) {
    command(items[selected].id);
  }
}

// With a menu open: carries out the enabled item with this access key, if there is one.
export function chooseByKey(key) {
  const item = menus[openMenu].items.find((it) => it.key === key && it.enabled);
  if (item) {
    command(item.id);
  }
}

// With a menu open: closes it and leaves its title active on the bar.
export function backToBar() {
  activateBar(openMenu);
}
