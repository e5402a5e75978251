// SPDX-License-Identifier: GPL-3.0-or-later
// The board for a screen reader: a grid of its cells laid over the picture, one row for each
// square from the far end down and one cell for each lane, each cell over its cell of the picture
// and named by what it holds ("lane 3, square 5: your runner, can move to square 9"). The grid
// draws nothing and takes no pointer, so the picture and the mouse are as they were. The cell
// under the keyboard's cursor is the grid's one stop of the Tab key and holds the focus while
// the cursor moves, so a screen reader says each cell the cursor reaches; the names are read
// from the game again after every event.

const grid = document.getElementById('grid');
const score = document.getElementById('score'); // the counts beside the board, the grid's description
const canvas = document.getElementById('board');

let board = null; // {lanes(), squares(), cell(lane, square), words(lane, square), score()}
const cells = new Map(); // 'lane,square' -> the cell's element
let current = null; // the cell that takes the focus

const key = (lane, square) => lane + ',' + square;

// Builds the rows and cells over the picture, in percent of it so they follow its scale; a cell's
// activation by a screen reader (a click on it, which no pointer can make) is `activate(lane,
// square)`.
export function buildGrid(cellsOfBoard, activate) {
  board = cellsOfBoard;
  const percent = (part, whole) => (part * 100) / whole + '%';
  for (let square = board.squares(); square >= 1; square--) {
    const first = board.cell(1, square);
    const last = board.cell(board.lanes(), square);
    const row = document.createElement('div');
    row.setAttribute('role', 'row');
    row.className = 'grid-row';
    row.style.left = percent(first.left, canvas.width);
    row.style.top = percent(first.top, canvas.height);
    row.style.width = percent(last.right - first.left, canvas.width);
    row.style.height = percent(first.bottom - first.top, canvas.height);
    for (let lane = 1; lane <= board.lanes(); lane++) {
      const at = board.cell(lane, square);
      const cell = document.createElement('div');
      cell.setAttribute('role', 'gridcell');
      cell.className = 'grid-cell';
      cell.id = `cell-${lane}-${square}`;
      cell.tabIndex = -1;
      cell.style.left = percent(at.left - first.left, last.right - first.left);
      cell.style.width = percent(at.right - at.left, last.right - first.left);
      cell.addEventListener('click', () => activate(lane, square));
      row.appendChild(cell);
      cells.set(key(lane, square), cell);
    }
    grid.appendChild(row);
  }
  refreshGrid();
}

// Reads every cell's words and the counts beside the board from the game again; only a name
// that changed is written, so a screen reader does not say the focused cell again for nothing.
export function refreshGrid() {
  if (!board) {
    return;
  }
  const counts = board.score();
  if (score.textContent !== counts) {
    score.textContent = counts;
  }
  for (const [at, cell] of cells) {
    const [lane, square] = at.split(',').map(Number);
    const words = board.words(lane, square);
    if (cell.getAttribute('aria-label') !== words) {
      cell.setAttribute('aria-label', words);
    }
  }
}

// The cell under the cursor becomes the grid's stop of the Tab key, and takes the focus if the
// focus is on the board already (the grid, the picture or nothing in particular).
export function followCursor(lane, square) {
  const cell = cells.get(key(lane, square));
  if (!cell) {
    return;
  }
  if (current && current !== cell) {
    current.tabIndex = -1;
  }
  cell.tabIndex = 0;
  current = cell;
  if (boardHasFocus()) {
    cell.focus({ preventScroll: true });
  }
}

// The keys go to the board while the focus is on the grid, the picture or nothing in
// particular.
export function boardHasFocus() {
  const focused = document.activeElement;
  return !focused || focused === document.body || focused === canvas || grid.contains(focused);
}

// Gives the board the focus: the cursor's cell, or the picture before the grid is built.
export function focusBoard() {
  (current || canvas).focus({ preventScroll: true });
}
